/*
 * Runs the input-script parser over single good lines, a small mixed script and a table of
 * mistakes. Good lines are compared field by field with the event they should give, and mistakes
 * by their complete message, including file name and line number. Loading from a path that cannot
 * be read must fail with the same exception type as a bad line.
 */
#include "platform/input/InputScriptParser.hpp"
#include "platform/input/ScriptedInput.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using Kind = rt::ScriptEvent::Kind;

namespace {

// Rows leave out the trailing fields their line does not use. Those keep their defaults and are
// still compared, so an event that sets a field it should not is caught too.
struct GoodLine {
    std::string text;
    double time;
    Kind kind;
    std::string subject;  // key, pad button or pad axis name, when the line has one
    glm::vec2 position{0.0f};
    std::int64_t touchId = 0;
    float value = 0.0f;
};

// Turns the code in the event back into its name, so rows hold the canonical spelling and not the
// one typed: "escape" comes back as "Escape" and "9" as "Alpha9". Pointer, touch and connection
// events have no subject and give an empty string.
std::string Subject(const rt::ScriptEvent& e) {
    switch (e.kind) {
        case Kind::KeyPress:
        case Kind::KeyRelease:
        case Kind::KeyTap: return std::string(rt::KeyCodeName(e.key));
        case Kind::PadPress:
        case Kind::PadRelease: return std::string(rt::PadButtonName(e.button));
        case Kind::PadAxisValue: return std::string(rt::PadAxisName(e.axis));
        default: return "";
    }
}

}  // namespace

TEST(InputScriptParser, ReadsEveryKindOfLine) {
    // Some rows also vary the layout: leading, trailing and repeated spaces, tabs, a carriage
    // return at the end, a trailing comment, and numbers with a sign or an exponent.
    const GoodLine lines[]{
        {"0 press Z", 0.0, Kind::KeyPress, "Z"},
        {"0.5 release UpArrow", 0.5, Kind::KeyRelease, "UpArrow"},
        {"  1   tap   escape  ", 1.0, Kind::KeyTap, "Escape"},
        {"1 tap 9", 1.0, Kind::KeyTap, "Alpha9"},
        {"1 press F11 # fullscreen", 1.0, Kind::KeyPress, "F11"},
        {"2\tpress\tReturn\r", 2.0, Kind::KeyPress, "Return"},
        {"2 pointer down 640 360", 2.0, Kind::PointerDown, "", {640, 360}},
        {"2.25 pointer move -10 7.5", 2.25, Kind::PointerMove, "", {-10, 7.5f}},
        {"2.5 pointer up 1e2 0", 2.5, Kind::PointerUp, "", {100, 0}},
        {"3 touch 4 down 10 20", 3.0, Kind::TouchDown, "", {10, 20}, 4},
        {"3 touch 4 move 11 20", 3.0, Kind::TouchMove, "", {11, 20}, 4},
        {"3 touch 0 up 12 20", 3.0, Kind::TouchUp, "", {12, 20}, 0},
        {"4 pad connect", 4.0, Kind::PadConnect, ""},
        {"4 pad A down", 4.0, Kind::PadPress, "A"},
        {"4 pad dpadleft up", 4.0, Kind::PadRelease, "DPadLeft"},
        {"4 pad LeftX -1", 4.0, Kind::PadAxisValue, "LeftX", {}, 0, -1.0f},
        {"4 pad RightTrigger 0.25", 4.0, Kind::PadAxisValue, "RightTrigger", {}, 0, 0.25f},
        {"5 pad disconnect", 5.0, Kind::PadDisconnect, ""},
    };
    for (const GoodLine& line : lines) {
        SCOPED_TRACE(line.text);
        const auto events = rt::ParseInputScript(line.text, "t.input");
        // Has to stop the test on failure, since events[0] is read next.
        ASSERT_EQ(events.size(), 1u);
        const rt::ScriptEvent& e = events[0];
        EXPECT_EQ(e.time, line.time);
        EXPECT_EQ(e.kind, line.kind);
        EXPECT_EQ(Subject(e), line.subject);
        EXPECT_EQ(e.position, line.position);
        EXPECT_EQ(e.touchId, line.touchId);
        EXPECT_EQ(e.value, line.value);
    }
}

TEST(InputScriptParser, CommentsBlankLinesAndEqualTimes) {
    // Mixes both line endings and leaves the last line without one. Two events share time 0, which
    // is allowed because times may repeat but not go backwards.
    const auto events = rt::ParseInputScript("# a demo\n\n   \n0 press A\r\n# pause\n0 release A\n1 tap B", "demo.input");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, Kind::KeyRelease);
    EXPECT_EQ(events[2].time, 1.0);
}

// Fingers 0 .. count-1 touch down at once, one a line.
std::string FingersDown(int count) {
    std::string text;
    for (int finger = 0; finger < count; ++finger) text += "1 touch " + std::to_string(finger) + " down 0 0\n";
    return text;
}

TEST(InputScriptParser, TenFingersMayBeDownAtOnce) {
    // The largest number still accepted; the table of mistakes below goes one further.
    EXPECT_EQ(rt::ParseInputScript(FingersDown(10), "run.input").size(), 10u);
}

TEST(InputScriptParser, MistakesNameTheFileAndLine) {
    const std::pair<std::string, std::string> cases[]{
        {"0 press Foo", "run.input:1: unknown key 'Foo'"},
        {"0 jump Z", "run.input:1: unknown verb 'jump' (expected press, release, tap, pointer, touch or pad)"},
        {"0", "run.input:1: missing verb after the time (expected press, release, tap, pointer, touch or pad)"},
        {"abc press Z", "run.input:1: bad time 'abc' (seconds from the start, 0 or more)"},
        {"-1 press Z", "run.input:1: bad time '-1' (seconds from the start, 0 or more)"},
        {"1s press Z", "run.input:1: bad time '1s' (seconds from the start, 0 or more)"},
        {"inf press Z", "run.input:1: bad time 'inf' (seconds from the start, 0 or more)"},
        {"0 press", "run.input:1: expected '<seconds> press|release|tap <Key>'"},
        {"0 tap Z X", "run.input:1: expected '<seconds> press|release|tap <Key>'"},
        {"0 pointer down 10", "run.input:1: expected '<seconds> pointer down|up|move <x> <y>'"},
        {"0 pointer drag 1 2", "run.input:1: unknown pointer action 'drag' (expected down, up or move)"},
        {"0 pointer move 1 y", "run.input:1: bad number 'y'"},
        {"0 touch -1 down 1 2", "run.input:1: bad touch id '-1' (a whole number, 0 or more)"},
        {"0 touch 1 hold 1 2", "run.input:1: unknown touch action 'hold' (expected down, up or move)"},
        {"0 pad Q down", "run.input:1: unknown pad button or axis 'Q'"},
        {"0 pad A hold", "run.input:1: unknown pad button action 'hold' (expected down or up)"},
        {"0 pad LeftX 2", "run.input:1: pad axis value '2' is outside -1..1"},
        {"0 pad A", "run.input:1: expected '<seconds> pad <Button> down|up, <seconds> pad <Axis> <value> or "
                    "<seconds> pad connect|disconnect'"},
        {"# intro\n1 press Z\n\n0.5 press X", "run.input:4: time '0.5' is earlier than the previous event's '1'"},
        {FingersDown(11), "run.input:11: more than 10 fingers down at once"},
        {FingersDown(10) + "1 touch 0 up 0 0\n1 touch 0 down 0 0\n1 touch 99 down 0 0\n",
         "run.input:13: more than 10 fingers down at once"},
    };
    for (const auto& [text, message] : cases) {
        try {
            rt::ParseInputScript(text, "run.input");
            // Records the failure without stopping, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const rt::InputScriptError& e) {
            // The message is a std::string, so this compares the characters and not two pointers.
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(InputScriptParser, UnreadableFileIsAnError) {
    const auto missing = std::filesystem::temp_directory_path() / "kestrune-no-such-dir" / "none.input";
    EXPECT_THROW(rt::ScriptedInput::Load(missing), rt::InputScriptError);
    // On Linux opening a folder for reading can succeed while the read itself fails, so both steps
    // have to be reported.
    EXPECT_THROW(rt::ScriptedInput::Load(std::filesystem::temp_directory_path()), rt::InputScriptError);
}
