/*
 * Plays scripted key, pad and stick events into Input frame by frame and checks what Controls
 * reports for the bound control. Each frame goes the same way: BeginFrame, the scripted events,
 * Engine::Step, then the Down, Held and Up reads. Several inputs bound to one control act as one
 * button, which goes down with the first of them and up with the last.
 */
#include "platform/input/Input.hpp"
#include "platform/time/Engine.hpp"
#include "platform/ui/controls/Controls.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using rt::KeyCode;
using rt::PadAxis;
using rt::PadButton;
using rt::ui::AxisBinding;
using rt::ui::ControlBinding;
using rt::ui::ControlMap;

// What one control reads in one frame: "D" down, "H" held, "U" up, "" nothing.
std::string Read(const rt::ui::Controls& c, const std::string& control) {
    // Letters are joined in the order D, H, U, so a press that is still held reads "DH" and one
    // already over reads "DU".
    return std::string(c.Down(control) ? "D" : "") + (c.Held(control) ? "H" : "") + (c.Up(control) ? "U" : "");
}

struct ControlCase {
    const char* what;
    // Must be as long as expected, since the test walks frames and indexes expected with the same
    // i.
    std::vector<std::function<void(rt::Input&)>> frames;
    std::vector<std::string> expected;  // MoveLeft, frame by frame
};

auto press(KeyCode k) { return [k](rt::Input& in) { in.keys().Press(k); }; }
auto release(KeyCode k) { return [k](rt::Input& in) { in.keys().Release(k); }; }
// Only sets the axis, so the stick cases connect the pad in their first frame.
auto stick(float x) { return [x](rt::Input& in) { in.gamepad().SetAxis(PadAxis::LeftX, x); }; }
void idle(rt::Input&) {}

class ControlsTest : public ::testing::TestWithParam<ControlCase> {
protected:
    rt::Engine engine;
    rt::Input input;
    // Built from engine, so engine has to be declared above it.
    rt::ui::Controls controls{engine, ControlMap{{
                                          ControlBinding{"MoveLeft", {KeyCode::LeftArrow, KeyCode::A}, {PadButton::DPadLeft},
                                                         {AxisBinding{PadAxis::LeftX, -1.0f, 0.5f}}},
                                          ControlBinding{"Jump", {KeyCode::UpArrow}, {PadButton::A}, {}},
                                      }}};
};

const ControlCase kCases[] = {
    {"one key", {press(KeyCode::LeftArrow), idle, release(KeyCode::LeftArrow), idle}, {"DH", "H", "U", ""}},
    {"press and release in one frame",
     {[](rt::Input& in) {
         in.keys().Press(KeyCode::A);
         in.keys().Release(KeyCode::A);
     }, idle},
     {"DU", ""}},
    {"second key of the same control", {press(KeyCode::LeftArrow), press(KeyCode::A), release(KeyCode::LeftArrow), release(KeyCode::A)},
     {"DH", "H", "H", "U"}},
    {"pad button", {[](rt::Input& in) { in.gamepad().Press(PadButton::DPadLeft); }, [](rt::Input& in) { in.gamepad().Release(PadButton::DPadLeft); }},
     {"DH", "U"}},
    {"stick past the threshold",
     {[](rt::Input& in) {
          in.gamepad().SetConnected(true);
          in.gamepad().SetAxis(PadAxis::LeftX, -0.4f);
      },
      stick(-0.9f), stick(-1.0f), stick(-0.3f), stick(0.9f)},
     {"", "DH", "H", "U", ""}},
    // Raw -0.62 and -0.58 read 0.525 and 0.475 past the dead zone: about the threshold, 0.5.
    {"stick wavering at the threshold",
     {[](rt::Input& in) { in.gamepad().SetConnected(true); }, stick(-0.62f), stick(-0.58f), stick(-0.63f), stick(-0.57f),
      stick(-0.4f), stick(-0.1f)},
     {"", "DH", "H", "H", "H", "U", ""}},
    {"stick and key together", {[](rt::Input& in) { in.gamepad().SetConnected(true); }, stick(-1.0f), press(KeyCode::A), stick(0.0f), release(KeyCode::A)},
     {"", "DH", "H", "H", "U"}},
};

TEST_P(ControlsTest, InputsOfOneControlPressItOnceAndLetGoWithTheLast) {
    const ControlCase& c = GetParam();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        input.BeginFrame();
        c.frames[i](input);
        // The step comes after the events and before the reads, so each expectation describes the
        // frame just played.
        engine.Step(1.0 / 60.0);
        EXPECT_EQ(Read(controls, "MoveLeft"), c.expected[i]) << c.what << ", frame " << i;
        EXPECT_EQ(Read(controls, "Jump"), "") << "other controls stay quiet";
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, ControlsTest, ::testing::ValuesIn(kCases));

TEST(ControlsUnknown, AnUnknownControlReadsAsNeverPressed) {
    rt::Engine engine;
    rt::ui::Controls controls(engine, ControlMap{});
    EXPECT_FALSE(controls.Down("Jmup"));
    EXPECT_FALSE(controls.Held("Jmup"));
    // Constructing a Controls also makes it the current one.
    EXPECT_EQ(rt::ui::Controls::Current(), &controls);
}

}  // namespace
