#include "platform/input/ScriptedInput.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

using rt::Input;
using rt::KeyCode;

namespace {

// Plays a script over headless frames of 1/60 s: the clock at the start of frame n is n / 60.
struct Player {
    explicit Player(rt::ScriptedInput s) : script(std::move(s)) {}
    void Frame() {
        input.BeginFrame();
        script.Play(input, clock);
        clock += 1.0 / 60.0;
        ++frame;
    }
    void RunTo(int lastFrame) {
        while (frame <= lastFrame) Frame();
    }

    Input input;
    rt::ScriptedInput script;
    double clock = 0.0;
    int frame = 0;
};

}  // namespace

TEST(ScriptedInput, PlaysEventsAtTheirFramesOnTheFrameClock) {
    Player p(rt::ScriptedInput::Parse("0 press RightArrow\n"
                                      "1 tap Alpha1\n"          // frame 60, even after 60 additions of 1/60
                                      "1.01 release RightArrow\n"  // frame 61 (clock 1.0167)
                                      "2 press Z\n2 release Z\n",  // frame 120: down and up at once
                                      "play.input"));
    std::set<int> rightHeld, oneDown, oneUp, zDown;
    while (p.frame <= 125) {
        p.Frame();
        const int f = p.frame - 1;
        if (Input::GetKey(KeyCode::RightArrow)) rightHeld.insert(f);
        if (Input::GetKeyDown(KeyCode::Alpha1)) oneDown.insert(f);
        if (Input::GetKeyUp(KeyCode::Alpha1)) oneUp.insert(f);
        if (Input::GetKeyDown(KeyCode::Z) && Input::GetKeyUp(KeyCode::Z)) zDown.insert(f);
    }
    EXPECT_EQ(rightHeld.size(), 61u);
    EXPECT_EQ(*rightHeld.begin(), 0);
    EXPECT_EQ(*rightHeld.rbegin(), 60);
    EXPECT_EQ(oneDown, std::set<int>{60});
    EXPECT_EQ(oneUp, std::set<int>{61});
    EXPECT_EQ(zDown, std::set<int>{120});
    EXPECT_TRUE(p.script.finished());
}

TEST(ScriptedInput, PointerTouchAndPadLinesDriveTheSameState) {
    Player p(rt::ScriptedInput::Parse("0.1 pointer down 100 200\n"
                                      "0.2 pointer move 150 180\n"
                                      "0.3 pointer up 160 180\n"
                                      "0.5 touch 1 down 10 10\n"
                                      "0.5 touch 2 down 50 50\n"
                                      "0.6 touch 2 move 70 40\n"
                                      "0.7 pad B down\n"
                                      "0.7 pad LeftX 0.6\n",
                                      "mixed.input"));
    p.RunTo(6);  // clock 0.1
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
    p.RunTo(12);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(50, -20));
    p.RunTo(18);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    p.RunTo(30);
    EXPECT_EQ(Input::touchCount(), 2);
    p.RunTo(36);
    EXPECT_EQ(Input::GetTouch(1).phase, rt::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(20, -10));
    EXPECT_FALSE(Input::padConnected());
    p.RunTo(42);
    EXPECT_TRUE(Input::padConnected());
    EXPECT_TRUE(Input::GetPadButtonDown(rt::PadButton::B));
    EXPECT_FLOAT_EQ(Input::GetPadAxis(rt::PadAxis::LeftX), 0.5f);
}

TEST(ScriptedInput, LoadsAFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("kestrune-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "demo.input";
    std::ofstream(file) << "# demo\n0 press Space\n0.5 release Space\n";
    const auto script = rt::ScriptedInput::Load(file);
    EXPECT_EQ(script.eventCount(), 2u);
    std::ofstream(file) << "0 press Space\n0.5 releese Space\n";
    try {
        rt::ScriptedInput::Load(file);
        ADD_FAILURE() << "accepted a misspelt verb";
    } catch (const rt::InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ":2: unknown verb 'releese' (expected press, release, tap, "
                                                          "pointer, touch or pad)");
    }
    std::filesystem::remove_all(dir);
}
