#include "platform/ui/UiFixture.hpp"

#include "platform/ui/draw/DrawList.hpp"
#include "platform/ui/widgets/Panel.hpp"

#include <algorithm>

namespace {

using testing_ui::UiTest;

rt::ui::Rect VertexBounds(const rt::ui::DrawList& list) {
    rt::ui::Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& b : list.batches())
        for (const auto& v : b.vertices) r = r.Union({v.position.x, v.position.y, v.position.x, v.position.y});
    return r;
}

std::vector<float> Alphas(const rt::ui::DrawList& list) {
    std::vector<float> out;
    for (const auto& b : list.batches())
        for (const auto& v : b.vertices) out.push_back(v.color.a);
    return out;
}

class PanelTest : public UiTest {
protected:
    rt::ui::Panel* MakePanel(const std::string& name, glm::vec2 at, rt::GameObject* parent = nullptr) {
        return Place(name, at, parent)->AddComponent<rt::ui::Panel>();
    }
};

TEST_F(PanelTest, AlphaMultipliesDownThroughPanelsAndWidgets) {
    rt::ui::Panel* panel = MakePanel("Window", {0, 0});
    panel->alpha = 0.5f;
    rt::GameObject* group = Place("Group", {0, 0}, panel->gameObject());
    group->AddComponent<rt::ui::Widget>()->alpha = 0.5f;
    rt::ui::Sprite* icon = AddSprite(Place("Icon", {0, 0}, group), 40, 40);
    icon->color = {1.0f, 1.0f, 1.0f, 0.8f};

    rt::ui::DrawList list;
    ui.Draw(list);
    const auto alphas = Alphas(list);
    ASSERT_FALSE(alphas.empty());
    for (float a : alphas) EXPECT_FLOAT_EQ(a, 0.5f * 0.5f * 0.8f);

    panel->alpha = 0.0f;  // a fully faded window draws nothing
    list.Clear();
    ui.Draw(list);
    EXPECT_EQ(list.triangleCount(), 0u);
}

TEST_F(PanelTest, ClippingCutsDrawingAndHitsToTheWindowOfNestedPanels) {
    // Outer window 400 x 200 around (100, 0); inner window 200 x 400 around (200, 0) inside it:
    // their overlap is UI x 100..300, y -100..100, window pixels x 740..940, y 260..460.
    rt::ui::Panel* outer = MakePanel("Outer", {100, 0});
    outer->clipping = true;
    outer->clipSize = {400, 200};
    rt::ui::Panel* inner = MakePanel("Inner", {100, 0}, outer->gameObject());
    inner->clipping = true;
    inner->clipSize = {200, 400};
    MakeButton("Wide", {0, 0}, 600, 600, inner->gameObject());

    rt::ui::DrawList list;
    ui.Draw(list);
    const rt::ui::Rect drawn = VertexBounds(list);
    EXPECT_NEAR(drawn.xMin, 740, 1e-3);
    EXPECT_NEAR(drawn.xMax, 940, 1e-3);
    EXPECT_NEAR(drawn.yMin, 260, 1e-3);
    EXPECT_NEAR(drawn.yMax, 460, 1e-3);

    EXPECT_NE(ui.HitTest({800, 300}), nullptr);
    EXPECT_EQ(ui.HitTest({720, 300}), nullptr);  // on the button, outside the inner window
    EXPECT_EQ(ui.HitTest({800, 470}), nullptr);  // outside the outer window

    // The clip offset moves the window over the content.
    outer->clipOffset = {1000, 0};
    list.Clear();
    ui.Draw(list);
    EXPECT_EQ(list.triangleCount(), 0u);
}

TEST_F(PanelTest, PanelsDrawByDepthThenWidgetsByDepthAndTheTopmostTakesThePress) {
    rt::ui::Panel* front = MakePanel("Front", {0, 0});
    front->depth = 5;
    rt::ui::Panel* back = MakePanel("Back", {0, 0});
    back->depth = -1;
    MakeButton("InFront", {0, 0}, 100, 100, front->gameObject())->target()->color = {1, 0, 0, 1};
    rt::ui::Button* low = MakeButton("BackLow", {0, 0}, 100, 100, back->gameObject());
    low->target()->color = {0, 1, 0, 1};
    low->target()->depth = -10;
    rt::ui::Button* high = MakeButton("BackHigh", {0, 0}, 100, 100, back->gameObject());
    high->target()->color = {0, 0, 1, 1};
    high->target()->depth = 10;

    rt::ui::DrawList list;
    ui.Draw(list);
    std::vector<rt::Color> order;
    for (const auto& b : list.batches())
        for (std::size_t i = 0; i < b.vertices.size(); i += 4) order.push_back(b.vertices[i].color);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], (rt::Color{0, 1, 0, 1}));
    EXPECT_EQ(order[1], (rt::Color{0, 0, 1, 1}));
    EXPECT_EQ(order[2], (rt::Color{1, 0, 0, 1}));
    EXPECT_EQ(ui.HitTest({640, 360})->name(), "InFront");

    // Roots draw by their order: a root in front of the first one takes the press.
    rt::GameObject* popup = MakeRoot("Popup", 1);
    MakeButton("PopupButton", {0, 0}, 50, 50, popup);
    EXPECT_EQ(ui.HitTest({640, 360})->name(), "PopupButton");
}

TEST_F(PanelTest, AnchoredWidgetsFollowTheScreenCornerAndTheirParentRectangle) {
    rt::GameObject* corner = Place("Pause", {0, 0});
    rt::ui::Sprite* pause = AddSprite(corner, 80, 80);
    pause->anchored = true;
    pause->anchorPoint = rt::ui::Pivot::TopRight;
    pause->anchorOffset = {-60, -60};
    rt::ui::Sprite* badge = AddSprite(Place("Badge", {0, 0}, corner), 20, 20);
    badge->anchored = true;
    badge->anchorPoint = rt::ui::Pivot::BottomLeft;

    rt::ui::DrawList list;
    ui.Draw(list);
    EXPECT_EQ(corner->transform()->localPosition(), glm::vec3(580, 300, 0));
    EXPECT_EQ(badge->transform()->localPosition(), glm::vec3(-40, -40, 0));
    EXPECT_EQ(ui.HitTest({640 + 580, 360 - 300}), nullptr);  // a sprite without a button is no target
}

}  // namespace
