/*
 * Opens dialogs through UiDialogService and checks the popup that appears: which buttons it offers
 * and where, what a press runs, how the title is drawn and where the focus starts. The fixture
 * registers the UI types, builds the content library on them, and puts a wide logging button under
 * the dialog to catch presses that leak through. A press closes the dialog first and runs the
 * callback afterwards, so a callback can show the next one. Buttons are addressed by index: 0
 * positive, 1 negative, 2 neutral.
 */
#include "platform/ui/ShotFile.hpp"
#include "platform/ui/UiFixture.hpp"

#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiTypes.hpp"
#include "platform/ui/dialog/EditorPopup.hpp"
#include "platform/ui/dialog/UiDialogService.hpp"
#include "platform/ui/focus/FocusScope.hpp"
#include "platform/ui/widgets/Label.hpp"

#include <optional>
#include <vector>

namespace {

// The game's own "EditorPopup" template under a UI root holding one screen button.
class EditorPopupTest : public testing_ui::UiTest {
protected:
    // Searches only the direct children of the front popup, so a dialog must be showing; the
    // result is null when no child carries that name.
    rt::GameObject* ChoiceButton(int choice) const {
        rt::Transform* t = Front()->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->name() == "btn_Choice@" + std::to_string(choice)) return t->GetChild(i)->gameObject();
        return nullptr;
    }
    rt::ui::EditorPopup* Front() const { return dialogs.Front(); }

    // Takes a place relative to the screen centre and shifts it by half of 1280 x 720: {0, -140}
    // becomes pixel {640, 220}.
    void Tap(glm::vec2 ui) {
        Frame([ui](rt::Input& in) {
            in.pointer().MoveTo({640 + ui.x, 360 + ui.y});
            in.pointer().Press(0);
            in.pointer().Release(0);
        });
    }

    struct UiRegistry {
        // The wrapper's constructor fills types, so the registry is complete when library,
        // declared after it, is built from it.
        UiRegistry() { rt::ui::RegisterUiTypes(types); }
        rt::TypeRegistry types;
    } registry;
    rt::ContentLibrary library{registry.types};
    // Spans the full width and y from -290 to 10, so it lies behind the places the first test
    // taps, {240, -140} and {500, -250} among them.
    rt::ui::Button* underneath = MakeButton("Underneath", {0, -140}, 1280, 300);
    rt::ui::UiDialogService dialogs{*root};
};

TEST_F(EditorPopupTest, TwoButtonsShowCentredAndAPressClosesThenRunsItsCallbackOnce) {
    int ok = 0, cancel = 0;
    rt::DialogRequest request{"Title", "Text", {}};
    request.buttons[0] = {"OK", [&] { ++ok; }};
    request.buttons[1] = {"Cancel", [&] { ++cancel; }};
    dialogs.Show(std::move(request));
    ASSERT_NE(Front(), nullptr);

    EXPECT_TRUE(ChoiceButton(0)->activeSelf());
    EXPECT_TRUE(ChoiceButton(1)->activeSelf());
    EXPECT_FALSE(ChoiceButton(2)->activeSelf());
    const float left = ChoiceButton(0)->transform()->localPosition().x;
    const float right = ChoiceButton(1)->transform()->localPosition().x;
    EXPECT_LT(left, 0.0f);
    // Equal distances either side of x 0 mean the two are centred as a pair, with no gap left for
    // the hidden third.
    EXPECT_FLOAT_EQ(left, -right);
    EXPECT_EQ(ChoiceButton(1)->GetComponentInChildren<rt::ui::Label>()->text, "Cancel");

    // The hidden third button's place and the dimmed screen take nothing through to the screen below.
    Tap({240, -140});
    Tap({500, -250});
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(ok + cancel, 0);

    // The place is read before the tap because the button is gone once the dialog closes.
    const glm::vec3 at = ChoiceButton(1)->transform()->localPosition();
    Tap({at.x, at.y});
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(rt::GameObject::Find("EditorPopup"), nullptr);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(TakeLog().empty());

    // With the dialog gone the same place reaches the screen again, and runs nothing twice.
    Tap({at.x, at.y});
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Underneath.press", "Underneath.release", "Underneath.click"}));
}

TEST_F(EditorPopupTest, ACallbackMayOpenTheNextDialogInFront) {
    rt::DialogRequest second{"Second", "", {}};
    second.buttons[2] = {"Close", {}};
    rt::DialogRequest first{"First", "", {}};
    // Captures second by reference, so second has to stay alive until this button has been
    // pressed.
    first.buttons[2] = {"Next", [&] { dialogs.Show(second); }};
    dialogs.Show(first);
    // A lone button sits in the middle.
    EXPECT_FLOAT_EQ(ChoiceButton(2)->transform()->localPosition().x, 0.0f);

    Tap({0, -140});
    ASSERT_NE(Front(), nullptr);
    Frame();
    EXPECT_EQ(Front()->title->text, "Second");
    // Counted a frame after the tap, when the first popup must have left the scene and not merely
    // the front.
    EXPECT_EQ(rt::FindObjectsOfType<rt::ui::EditorPopup>().size(), 1u);
}

TEST_F(EditorPopupTest, TwoButtonsLetGoInOneFrameRunOneCallback) {
    int runs = 0;
    rt::DialogRequest request{"Title", "", {}};
    request.buttons[0] = {"Yes", [&] { ++runs; }};
    request.buttons[1] = {"No", [&] { ++runs; }};
    dialogs.Show(std::move(request));
    const glm::vec2 yes = glm::vec2(ChoiceButton(0)->transform()->localPosition()) + glm::vec2(640, 360);
    const glm::vec2 no = glm::vec2(ChoiceButton(1)->transform()->localPosition()) + glm::vec2(640, 360);
    // Separate touch ids hold both buttons at once, so the second release arrives when the first
    // has already closed the dialog.
    Frame([&](rt::Input& in) {
        in.touches().Down(1, yes);
        in.touches().Down(2, no);
    });
    Frame([&](rt::Input& in) {
        in.touches().Up(1, yes);
        in.touches().Up(2, no);
    });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Front(), nullptr);
}

TEST_F(EditorPopupTest, TheCjkTitleIsDrawnInsideItsRectangle) {
    if (!ui.fonts().Default()) GTEST_SKIP() << "no UI font installed";
    rt::DialogRequest request{"提示 Notice 알림", "网络连接失败，请检查网络设置后重试。 The connection failed: check the network and try again.", {}};
    request.buttons[0] = {"确定", {}};
    request.buttons[1] = {"取消", {}};
    dialogs.Show(std::move(request));
    Frame();
    const rt::Image shot = Render();
    testing_ui::KeepShot(shot, "EditorPopup");

    // The title is pale yellow on the dark box: count such pixels in and around its rectangle.
    const rt::ui::Label& title = *Front()->title;
    const glm::vec2 centre = glm::vec2(title.transform()->localPosition());
    // Samples one point per unit over a half-open rectangle. White text fails the blue limit and
    // the dark box the red one, which leaves the title's pixels.
    auto yellow = [&](glm::vec2 from, glm::vec2 to) {
        int n = 0;
        for (float y = from.y; y < to.y; ++y)
            for (float x = from.x; x < to.x; ++x) {
                const rt::Rgba8 p = At(shot, {x, y});
                n += p.r > 150 && p.g > 120 && p.b < 110;
            }
        return n;
    };
    const glm::vec2 half{title.width / 2.0f, title.height / 2.0f};
    EXPECT_GT(yellow(centre - half, centre + half), 300);
    EXPECT_EQ(yellow({-380, -210}, {380, centre.y - half.y}), 0);  // nothing of it spills below
}

// Keys and the pad start on the request's focused button (the positive one unless it names
// another); back presses the negative one, and nothing when the dialog offers none.
TEST_F(EditorPopupTest, TheFocusStartsOnTheRequestsButtonAndBackIsTheNegativeOne) {
    struct Case {
        std::vector<const char*> texts;  // positive, negative, neutral
        std::optional<rt::DialogChoice> focused;
        int first;
        int back;  // -1: none
    };
    const Case cases[] = {
        {{"OK", "Cancel", ""}, std::nullopt, 0, 1},
        {{"Quit", "Cancel", ""}, rt::DialogChoice::Negative, 1, 1},
        {{"OK", "", "Later"}, rt::DialogChoice::Neutral, 2, -1},
        {{"OK", "", ""}, rt::DialogChoice::Negative, 0, -1},  // not offered: the first offered
    };
    for (const Case& c : cases) {
        rt::DialogRequest request{"Title", "Text", {}};
        for (std::size_t i = 0; i < 3; ++i) request.buttons[i].text = c.texts[i];
        // Left untouched, focused keeps the request's own default, which the first row expects to
        // be button 0.
        if (c.focused) request.focused = *c.focused;
        dialogs.Show(std::move(request));
        const auto* scope = Front()->GetComponent<rt::ui::FocusScope>();
        ASSERT_NE(scope, nullptr);
        ASSERT_NE(scope->Opening(), nullptr);
        EXPECT_EQ(scope->Opening()->gameObject(), ChoiceButton(c.first)) << c.texts[0] << c.first;
        EXPECT_EQ(scope->Back() ? scope->Back()->gameObject() : nullptr, c.back < 0 ? nullptr : ChoiceButton(c.back));
        // Clears this case's popup, so Front() in the next round is the new one.
        rt::Destroy(Front()->gameObject());
        Frame();
    }
}

}  // namespace
