/*
 * Steers the focus through menu screens with keys, pad and stick, and checks which button holds it
 * and which presses reach the buttons. Input events pass through the control map to named menu
 * controls; the navigator of the UiSystem follows these, moves within the newest active FocusScope
 * and presses buttons as a click does. The first push only makes the focus visible, so many tests
 * spend one push before the one that moves. PressLog entries in the shared log are the evidence
 * for what was pressed, and TakeLog empties it between checks.
 */
#include "platform/ui/UiFixture.hpp"
#include "platform/ads/AdEvents.hpp"
#include "platform/ads/SimulatedAdsSdk.hpp"
#include "platform/ui/ads/RewardVideoOverlay.hpp"
#include "platform/WarningLog.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "platform/ui/focus/FocusScope.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/ScrollView.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using rt::KeyCode;
using rt::PadAxis;
using rt::PadButton;
using rt::ui::AxisBinding;
using rt::ui::ControlBinding;
using rt::ui::ControlMap;
using testing_ui::PressLog;

// The stick is bound to left and right alone, so the stick tests work on a horizontal row. With a
// threshold of 0.5, a full push counts and a centred stick does not.
ControlMap MenuMap() {
    return {{
        ControlBinding{"MenuUp", {KeyCode::UpArrow}, {PadButton::DPadUp}, {}},
        ControlBinding{"MenuDown", {KeyCode::DownArrow}, {PadButton::DPadDown}, {}},
        ControlBinding{"MenuLeft", {KeyCode::LeftArrow}, {PadButton::DPadLeft}, {AxisBinding{PadAxis::LeftX, -1.0f, 0.5f}}},
        ControlBinding{"MenuRight", {KeyCode::RightArrow}, {PadButton::DPadRight}, {AxisBinding{PadAxis::LeftX, 1.0f, 0.5f}}},
        ControlBinding{"MenuAccept", {KeyCode::Return}, {PadButton::A}, {}},
        ControlBinding{"MenuBack", {KeyCode::Escape}, {PadButton::B}, {}},
    }};
}

// A screen whose root is a focus scope, driven by a real input through the control table; the
// controls come before the interface, as in the program, so the focus reads the frame's controls.
class FocusTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    FocusTest() { rt::Screen::SetSize(1280, 720); }

    rt::Engine engine;
    rt::Input input;
    rt::ui::Controls controls{engine, MenuMap()};
    rt::ui::UiSystem ui{engine};
    // MakeScreen runs here before log is constructed, so it must not touch log; MakeButton does
    // and can only be called later.
    rt::GameObject* root = MakeScreen("Screen");
    Log log;

    rt::GameObject* MakeScreen(const std::string& name) {
        rt::GameObject* go = rt::GameObject::Create(name);
        go->AddComponent<rt::ui::UiRoot>();
        go->AddComponent<rt::ui::FocusScope>();
        return go;
    }
    rt::ui::FocusScope& Scope(rt::GameObject* go = nullptr) { return *(go ? go : root)->GetComponent<rt::ui::FocusScope>(); }

    // Parented first and placed second, so the position is relative to the parent. The 100 by 60
    // sprite reaches 50 and 30 units from its centre, numbers that later edge checks build on.
    rt::ui::Button* MakeButton(const std::string& name, glm::vec2 at, rt::GameObject* parent = nullptr) {
        rt::GameObject* go = rt::GameObject::Create(name);
        go->transform()->SetParent((parent ? parent : root)->transform(), false);
        go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        auto* sprite = go->AddComponent<rt::ui::Sprite>();
        sprite->SetSize(100, 60);
        sprite->spriteName = "rect";
        go->AddComponent<PressLog>(log);
        return go->AddComponent<rt::ui::Button>();
    }

    // Events go in between BeginFrame and Step so that the step sees them as this frame's; without
    // events the frame only lets time pass.
    void Frame(const std::function<void(rt::Input&)>& events = {}) {
        input.BeginFrame();
        if (events) events(input);
        engine.Step(kFrame);
    }
    // Takes two frames, so a control goes down in one and up in the next, and a tap on accept
    // gives a complete click.
    void Tap(KeyCode key) {
        Frame([key](rt::Input& in) { in.keys().Press(key); });
        Frame([key](rt::Input& in) { in.keys().Release(key); });
    }
    std::string Focused() {
        rt::ui::Button* b = ui.focus().Focused();
        return b ? b->gameObject()->name() : "";
    }
    Log TakeLog() { return std::exchange(log, {}); }
};

// Two rows:   A   B   C
//             D     E
class GridFocusTest : public FocusTest {
protected:
    void SetUp() override {
        for (const auto& [name, at] : std::vector<std::pair<std::string, glm::vec2>>{
                 {"A", {-200, 100}}, {"B", {0, 100}}, {"C", {200, 100}}, {"D", {-200, -100}}, {"E", {100, -100}}})
            buttons[name] = MakeButton(name, at);
        Frame();
    }
    std::map<std::string, rt::ui::Button*> buttons;
};

TEST_F(GridFocusTest, TheFirstPushShowsTheFocusAndTheNextOnesMoveToTheNeighbourInTheirDirection) {
    EXPECT_EQ(Focused(), "A");
    EXPECT_EQ(ui.focus().Highlighted(), nullptr);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "A");
    EXPECT_NE(ui.focus().Highlighted(), nullptr);
    struct Step {
        KeyCode key;
        const char* to;
    };
    // From C at {200, 100} down goes to E at {100, -100}, as D is 400 units off to the side; from
    // B, E is 100 aside and D 200. At an edge, as with C and right, the focus stays.
    const Step steps[] = {{KeyCode::RightArrow, "B"}, {KeyCode::RightArrow, "C"}, {KeyCode::RightArrow, "C"},
                          {KeyCode::DownArrow, "E"},  {KeyCode::LeftArrow, "D"},  {KeyCode::UpArrow, "A"},
                          {KeyCode::UpArrow, "A"},    {KeyCode::RightArrow, "B"}, {KeyCode::DownArrow, "E"}};
    for (const Step& step : steps) {
        Tap(step.key);
        EXPECT_EQ(Focused(), step.to) << "after a push toward " << static_cast<int>(step.key);
    }
    EXPECT_EQ(TakeLog(), Log{}) << "moving the focus presses nothing";
}

TEST_F(GridFocusTest, AStatedOrderReplacesTheSpatialRule) {
    auto& scope = Scope();
    // Down steps forward through this list, up and left step back, whatever the positions are; at
    // either end the focus stays. B and E are not listed, so the steps below pass them by.
    scope.order = {buttons["C"]->gameObject(), buttons["D"]->gameObject(), buttons["A"]->gameObject()};
    scope.first = buttons["D"]->gameObject();
    // The new first is taken up when the scope opens, so the screen is switched off for a frame
    // and on again.
    root->SetActive(false);
    Frame();
    root->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "D") << "shown again, the scope starts on its first";
    Tap(KeyCode::DownArrow);  // shows it
    const std::pair<KeyCode, const char*> steps[] = {
        {KeyCode::DownArrow, "A"}, {KeyCode::DownArrow, "A"}, {KeyCode::UpArrow, "D"}, {KeyCode::LeftArrow, "C"}, {KeyCode::UpArrow, "C"}};
    for (const auto& [key, to] : steps) {
        Tap(key);
        EXPECT_EQ(Focused(), to);
    }
}

TEST_F(GridFocusTest, AcceptPressesTheFocusedButtonAsAClickDoesAndOnce) {
    Frame([](rt::Input& in) { in.keys().Press(KeyCode::Return); });
    EXPECT_EQ(TakeLog(), Log{"A.press"});
    EXPECT_TRUE(buttons["A"]->pressed()) << "drawn pressed while held";
    Frame();
    Frame([](rt::Input& in) { in.keys().Release(KeyCode::Return); });
    EXPECT_EQ(TakeLog(), (Log{"A.release", "A.click"}));
    EXPECT_FALSE(buttons["A"]->pressed());
    Frame();
    Frame();
    EXPECT_EQ(TakeLog(), Log{});

    // The pad's A, let go of after the focus moved on: released, not clicked.
    Frame([](rt::Input& in) { in.gamepad().SetConnected(true); });
    Frame([](rt::Input& in) { in.gamepad().Press(PadButton::A); });
    // The focus is already visible by now, so this single push moves it from A to B while A is
    // still the button being held.
    Tap(KeyCode::RightArrow);
    Frame([](rt::Input& in) { in.gamepad().Release(PadButton::A); });
    EXPECT_EQ(TakeLog(), (Log{"A.press", "A.release"}));
    EXPECT_EQ(Focused(), "B");
}

TEST_F(GridFocusTest, BackClicksTheScopesBackButtonOnlyWhenItHasOne) {
    Tap(KeyCode::Escape);
    EXPECT_EQ(TakeLog(), Log{});
    Scope().back = buttons["E"]->gameObject();
    Tap(KeyCode::Escape);
    EXPECT_EQ(TakeLog(), (Log{"E.press", "E.release", "E.click"}));
    EXPECT_EQ(Focused(), "A") << "back leaves the focus where it is";
}

TEST_F(GridFocusTest, AHiddenOrDisabledFocusGoesToTheNearestButtonAtOnce) {
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    ASSERT_EQ(Focused(), "B");
    // No frame runs between these steps: Focused() has to give the replacement at once. From B, A
    // and C are both 200 away; from A, D is 200, E about 361 and C 400; from D only C and E
    // remain, at about 447 and 300.
    buttons["B"]->SetIsEnabled(false);
    EXPECT_EQ(Focused(), "A") << "A and C are as near; A comes first";
    buttons["A"]->gameObject()->SetActive(false);
    EXPECT_EQ(Focused(), "D") << "nearest to A";
    buttons["D"]->SetEnabled(false);
    EXPECT_EQ(Focused(), "E");
    // The highlight drawn this frame already frames the new focus.
    const rt::Image image = [&] {
        rt::Image out(1280, 720, {0, 0, 0, 255});
        rt::DrawList list(rt::Screen::size());
        ui.Draw(list);
        rt::SoftwareRasterizer(out).Draw(list);
        return out;
    }();
    // Yellow on the frame just below E's bottom edge (y -130), black where B was.
    const auto yellow = [](rt::Rgba8 c) { return c.r > 200 && c.g > 150 && c.b < 100; };
    // Image rows count downward: E's lower edge at y -130 is row 490, and row 493 is 3 pixels
    // beyond it. The second sample, row 227, lies 3 pixels above B's upper edge.
    EXPECT_TRUE(yellow(image.At(640 + 100, 360 + 133)));
    EXPECT_FALSE(yellow(image.At(640, 360 - 100 - 33)));
}

TEST_F(GridFocusTest, ThePointerHidesTheHighlightAndTheNextPushShowsItAgainWhereItWas) {
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    ASSERT_NE(ui.focus().Highlighted(), nullptr);
    Frame([](rt::Input& in) { in.pointer().MoveTo({10, 10}); });
    EXPECT_EQ(ui.focus().Highlighted(), nullptr);
    EXPECT_FALSE(ui.focus().highlightShown());
    // Spent on showing the highlight; a push that moved would have gone from B to E.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "B");
    EXPECT_NE(ui.focus().Highlighted(), nullptr);
}

TEST_F(GridFocusTest, ANewerScopeTakesTheFocusAndHandsItBackOnTheButtonItHad) {
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    ASSERT_EQ(Focused(), "B");
    // A dialog under the screen: its buttons are its own.
    rt::GameObject* dialog = rt::GameObject::Create("Dialog");
    dialog->transform()->SetParent(root->transform(), false);
    dialog->AddComponent<rt::ui::FocusScope>();
    MakeButton("Yes", {-100, 0}, dialog);
    MakeButton("No", {100, 0}, dialog);
    // Children keep the order they were made in, so child 1 is No. It is set before the dialog's
    // first frame, when its scope takes the focus.
    Scope(dialog).first = dialog->transform()->GetChild(1)->gameObject();
    Frame();
    EXPECT_EQ(Focused(), "No");
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "Yes");
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Yes") << "the screen's buttons are not the dialog's";
    dialog->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusTest, AScreenWithNothingToFocusIgnoresTheMenuKeysQuietly) {
    MakeButton("Off", {0, 0})->SetIsEnabled(false);
    Frame();
    WarningLog warnings;
    for (KeyCode key : {KeyCode::RightArrow, KeyCode::Return, KeyCode::Escape, KeyCode::DownArrow, KeyCode::RightArrow})
        Tap(key);
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(warnings.Lines(), 0) << warnings.Text();
}

TEST_F(FocusTest, WithoutAScopeTheMenuKeysPressNothing) {
    // The button itself stays enabled; only the scope is off, and then the navigator must not
    // claim the input.
    root->GetComponent<rt::ui::FocusScope>()->SetEnabled(false);
    MakeButton("Jump", {0, 0});
    for (KeyCode key : {KeyCode::Return, KeyCode::RightArrow, KeyCode::Escape}) Tap(key);
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(ui.focus().tookInput());
    EXPECT_EQ(TakeLog(), Log{});
}

// A row of buttons 120 units apart.
class RowFocusTest : public FocusTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 20; ++i) row.push_back(MakeButton("R" + std::to_string(i), {-600.0f + 120.0f * i, 0}));
        Frame([](rt::Input& in) { in.gamepad().SetConnected(true); });
        Tap(KeyCode::LeftArrow);  // shows the focus on R0
    }
    int Index() {
        const std::string name = Focused();
        return name.empty() ? -1 : std::stoi(name.substr(1));
    }
    void HoldStick(float x, int frames) {
        for (int i = 0; i < frames; ++i) Frame([x](rt::Input& in) { in.gamepad().SetAxis(PadAxis::LeftX, x); });
    }
    std::vector<rt::ui::Button*> row;
};

TEST_F(RowFocusTest, AHeldStickStepsOnceAndThenAtTheRepeatRateNotEveryFrame) {
    // 66 frames (1.1 s): the push, then repeats at 0.4, 0.55, 0.7, 0.85 and 1.0 s.
    HoldStick(1.0f, 66);
    EXPECT_EQ(Index(), 6);
    HoldStick(0.0f, 1);
    HoldStick(1.0f, 10);  // a new push steps at once, the repeat waits again
    EXPECT_EQ(Index(), 7);
    HoldStick(0.0f, 5);
    EXPECT_EQ(Index(), 7);
    // Short pushes step once each.
    for (int i = 0; i < 3; ++i) {
        HoldStick(-1.0f, 3);
        HoldStick(0.0f, 3);
    }
    EXPECT_EQ(Index(), 4);
}

TEST_F(RowFocusTest, APadPulledOutMidWayLeavesTheFocusWhereItWasAndClicksNothing) {
    // Half a second covers the push and the repeat at 0.4 s but not the one at 0.55 s, hence R2.
    HoldStick(1.0f, 30);
    ASSERT_EQ(Index(), 2);
    Frame([](rt::Input& in) { in.gamepad().Press(PadButton::A); });
    // Pulling the pad ends the press with a release and no click, so a lost device neither keeps
    // the button down nor activates it.
    Frame([](rt::Input& in) { in.gamepad().SetConnected(false); });
    HoldStick(0.0f, 60);
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(TakeLog(), (Log{"R2.press", "R2.release"}));
}

TEST_F(FocusTest, TheScrollViewAroundTheFocusBringsItIntoTheWindow) {
    rt::GameObject* list = rt::GameObject::Create("List");
    list->transform()->SetParent(root->transform(), false);
    auto* panel = list->AddComponent<rt::ui::Panel>();
    panel->clipping = true;
    // The window spans x -200 to 200 before any scrolling. S0 to S2 fit whole; S3, from 190 to
    // 290, is the first one cut off.
    panel->clipSize = {400, 100};
    list->AddComponent<rt::ui::ScrollView>();
    for (int i = 0; i < 10; ++i) MakeButton("S" + std::to_string(i), {-150.0f + 130.0f * i, 0}, list);
    Frame();
    Tap(KeyCode::RightArrow);
    for (int i = 0; i < 6; ++i) Tap(KeyCode::RightArrow);
    ASSERT_EQ(Focused(), "S6");
    // S6's right edge (its x + 50 within the list) and its highlight lie inside the window now.
    const float margin = rt::ui::FocusNavigator::kHighlightMargin;
    // Without scrolling S6 ends at -150 + 780 + 50 = 680, so the list has to move left by 480 plus
    // the margin to put the highlight's edge at 200.
    const float right = -150.0f + 130.0f * 6 + 50.0f + margin + list->transform()->localPosition().x;
    EXPECT_NEAR(right, 200.0f, 0.01f) << "moved just as far as needed";
    for (int i = 0; i < 6; ++i) Tap(KeyCode::LeftArrow);
    ASSERT_EQ(Focused(), "S0");
    // The list's own spring keeps its first button at the window's edge.
    EXPECT_GE(-150.0f - 50.0f + list->transform()->localPosition().x, -200.0f - 0.01f);
}

// The simulated video over a screen (1.5 s loads, 5 s videos, closable at 2 s): keys reach its
// close button once the countdown shows it, and not the screen's buttons under it.
TEST_F(FocusTest, TheVideosCloseButtonTakesTheFocusWhenItShows) {
    MakeButton("UnderIt", {0, 0});
    rt::SimulatedAdsSdk sdk;
    AdEvents events;
    rt::GameObject* overlayObject = rt::GameObject::Create("Overlay");
    overlayObject->transform()->SetParent(root->transform(), false);
    overlayObject->AddComponent<rt::ui::RewardVideoOverlay>()->Bind(sdk);
    sdk.LoadRewardVideo({}, events.Load());
    // 96 frames are 1.6 s, just over the 1.5 s a load takes.
    for (int i = 0; i < 96; ++i) Frame();
    ASSERT_TRUE(events.kept);
    sdk.SetInteractionListener(*events.kept, events.Interaction());
    sdk.Show(*events.kept);
    Frame();
    // Drops what loading and showing reported, so the check at the end sees only how the video
    // finished.
    events.Take();

    // Neither key may reach UnderIt: the overlay takes the focus over before it has a button to
    // give it to.
    Tap(KeyCode::Return);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "") << "nothing to focus while the countdown runs";
    EXPECT_TRUE(sdk.IsShowing());
    // Two more seconds bring the video past the 2 s mark, where Close appears, and leave it well
    // short of its 5 s end.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(Focused(), "Close");
    Tap(KeyCode::Return);
    Frame();
    EXPECT_FALSE(sdk.IsShowing());
    // The video was closed before its end, so it reports skipped first and closed after it.
    EXPECT_EQ(events.Take(), (Log{"skipped", "closed"}));
    EXPECT_EQ(TakeLog(), Log{}) << "the screen under the video took no press";
    EXPECT_EQ(Focused(), "UnderIt");
}

}  // namespace
