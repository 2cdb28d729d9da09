#include "platform/ui/UiFixture.hpp"

#include "platform/ui/widgets/Panel.hpp"

namespace {

using testing_ui::UiTest;

constexpr rt::Rgba8 kBlack{0, 0, 0, 255};
constexpr rt::Rgba8 kRed{255, 0, 0, 255};
constexpr rt::Rgba8 kGreen{0, 255, 0, 255};
constexpr rt::Rgba8 kBlue{0, 0, 255, 255};

class PanelTest : public UiTest {
protected:
    rt::ui::Panel* MakePanel(const std::string& name, glm::vec2 at, rt::GameObject* parent = nullptr) {
        return Place(name, at, parent)->AddComponent<rt::ui::Panel>();
    }
    rt::ui::Sprite* Square(const std::string& name, glm::vec2 at, rt::Color color, int depth, rt::GameObject* parent) {
        rt::ui::Sprite* s = AddSprite(Place(name, at, parent), 100, 100);
        s->color = color;
        s->depth = depth;
        return s;
    }
};

TEST_F(PanelTest, AlphaMultipliesDownThroughPanelsAndWidgets) {
    rt::ui::Panel* panel = MakePanel("Window", {0, 0});
    panel->alpha = 0.5f;
    rt::GameObject* group = Place("Group", {0, 0}, panel->gameObject());
    group->AddComponent<rt::ui::Widget>()->alpha = 0.5f;
    AddSprite(Place("Icon", {0, 0}, group), 40, 40)->color = {1.0f, 1.0f, 1.0f, 0.8f};

    const rt::Rgba8 lit = At(Render(), {0, 0});
    EXPECT_NEAR(lit.r, 0.5f * 0.5f * 0.8f * 255.0f, 2.0f);
    EXPECT_EQ(lit.g, lit.r);

    panel->alpha = 0.0f;  // a fully faded window draws nothing
    EXPECT_EQ(At(Render(), {0, 0}), kBlack);
}

TEST_F(PanelTest, ClippingCutsDrawingAndHitsToTheWindowOfNestedPanels) {
    // Outer window 400 x 200 around (100, 0); inner window 200 x 400 around (200, 0) inside it:
    // their overlap is UI x 100..300, y -100..100.
    rt::ui::Panel* outer = MakePanel("Outer", {100, 0});
    outer->clipping = true;
    outer->clipSize = {400, 200};
    rt::ui::Panel* inner = MakePanel("Inner", {100, 0}, outer->gameObject());
    inner->clipping = true;
    inner->clipSize = {200, 400};
    MakeButton("Wide", {0, 0}, 600, 600, inner->gameObject())->target()->color = {1, 0, 0, 1};

    const rt::Image image = Render();
    const struct {
        glm::vec2 ui;
        rt::Rgba8 expected;
    } probes[] = {
        {{105, 0}, kRed}, {{295, 95}, kRed}, {{200, -95}, kRed},       // inside the overlap
        {{95, 0}, kBlack}, {{305, 0}, kBlack},                          // beside it, on the button
        {{200, 105}, kBlack}, {{200, -105}, kBlack},                    // above and below
    };
    for (const auto& p : probes) EXPECT_EQ(At(image, p.ui), p.expected) << p.ui.x << "," << p.ui.y;

    EXPECT_NE(ui.HitTest({640 + 160, 360 - 60}), nullptr);
    EXPECT_EQ(ui.HitTest({640 + 80, 360 - 60}), nullptr);   // on the button, outside the inner window
    EXPECT_EQ(ui.HitTest({640 + 160, 360 + 110}), nullptr);  // outside the outer window

    // The clip offset moves the window off the content.
    outer->clipOffset = {1000, 0};
    EXPECT_EQ(At(Render(), {200, 0}), kBlack);
}

TEST_F(PanelTest, PanelsDrawByDepthThenWidgetsByDepthAndTheTopmostTakesThePress) {
    // Created front panel first and the high widget before the low one: depth decides, not order.
    rt::ui::Panel* front = MakePanel("Front", {0, 0});
    front->depth = 5;
    rt::ui::Panel* back = MakePanel("Back", {0, 0});
    back->depth = -1;
    Square("Red", {60, 0}, {1, 0, 0, 1}, -100, front->gameObject())->gameObject()->AddComponent<rt::ui::Button>();
    Square("High", {30, 0}, {0, 0, 1, 1}, 10, back->gameObject());
    Square("Low", {0, 0}, {0, 1, 0, 1}, -10, back->gameObject());

    const rt::Image image = Render();
    EXPECT_EQ(At(image, {-40, 0}), kGreen);  // Low alone
    EXPECT_EQ(At(image, {0, 0}), kBlue);     // High over Low
    EXPECT_EQ(At(image, {40, 0}), kRed);     // the front panel over both
    EXPECT_EQ(ui.HitTest({640 + 40, 360})->name(), "Red");

    // Roots draw by their order: a root in front of the first one takes the press.
    rt::GameObject* popup = MakeRoot("Popup", 1);
    MakeButton("PopupButton", {40, 0}, 50, 50, popup);
    EXPECT_EQ(ui.HitTest({640 + 40, 360})->name(), "PopupButton");
}

TEST_F(PanelTest, AnchoredWidgetsFollowTheScreenCornerAndTheirParentRectangle) {
    rt::GameObject* corner = Place("Pause", {0, 0});
    rt::ui::Sprite* pause = AddSprite(corner, 80, 80);
    pause->anchored = true;
    pause->anchorPoint = rt::ui::Pivot::TopRight;
    pause->anchorOffset = {-60, -60};
    corner->AddComponent<rt::ui::Button>();
    rt::ui::Sprite* badge = AddSprite(Place("Badge", {0, 0}, corner), 20, 20);
    badge->anchored = true;
    badge->anchorPoint = rt::ui::Pivot::BottomLeft;

    EXPECT_EQ(ui.HitTest({640 + 580, 360 + 300})->name(), "Pause");
    EXPECT_EQ(corner->transform()->localPosition(), glm::vec3(580, 300, 0));
    EXPECT_EQ(badge->transform()->localPosition(), glm::vec3(-40, -40, 0));
}

}  // namespace
