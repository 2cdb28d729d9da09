/*
 * Feeds keys, pointer, touches and pad into an Input object and checks what the static queries
 * answer frame by frame. BeginFrame drops what belonged to the previous frame, such as presses,
 * releases and movement, while held state carries over. Events must therefore come after it and
 * queries after the events. The queries read whichever live Input is newest, so each test makes
 * its own and its state goes away with it. The last test drives the devices through short input
 * scripts instead of direct calls.
 */
#include "platform/input/Input.hpp"
#include "platform/input/ScriptedInput.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using rt::Input;
using rt::KeyCode;

namespace {

// One frame: what happens to the key ('p' press, 'r' release, in order) and what the game then reads.
struct KeyFrame {
    std::string events;
    // Expected answers of GetKeyDown, GetKey and GetKeyUp, in that order, once the events of the
    // frame are in.
    bool down, held, up;
};

}  // namespace

TEST(Input, KeyStatesAcrossFrames) {
    // The frames run on one Input, so a row depends on those before it. In "prp" the key starts up
    // and ends held, and the frame still reports both a press and a release.
    const std::vector<KeyFrame> frames{
        {"", false, false, false},
        {"p", true, true, false},     // down only on the first frame
        {"", false, true, false},     // held in between
        {"p", false, true, false},    // a repeat while held is no new press
        {"r", false, false, true},    // up only on the release frame
        {"", false, false, false},
        {"pr", true, false, true},    // pressed and let go inside one frame
        {"", false, false, false},
        {"r", false, false, false},   // letting go of a key not held
        {"prp", true, true, true},
        {"", false, true, false},
    };
    Input input;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Comes before the events; called after them it would wipe the presses and releases that
        // the queries are about to read.
        input.BeginFrame();
        for (char c : frames[i].events) {
            if (c == 'p') input.keys().Press(KeyCode::Z);
            else input.keys().Release(KeyCode::Z);
        }
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Z), frames[i].down);
        EXPECT_EQ(Input::GetKey(KeyCode::Z), frames[i].held);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Z), frames[i].up);
        // A second key that is never touched shows that the state is kept per key.
        EXPECT_FALSE(Input::GetKey(KeyCode::X) || Input::GetKeyDown(KeyCode::X) || Input::GetKeyUp(KeyCode::X));
    }
}

TEST(Input, QueriesReadTheNewestLiveInputAndNothingWithoutOne) {
    // Holds only while no other Input is alive, so tests must not leave one behind.
    EXPECT_EQ(Input::Current(), nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
    Input outer;
    outer.keys().Press(KeyCode::Space);
    {
        // Takes over as the current input with a state of its own, so Space reads as up. When the
        // block ends, the outer one answers again and its key is still held.
        Input inner;
        EXPECT_EQ(Input::Current(), &inner);
        EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    }
    EXPECT_EQ(Input::Current(), &outer);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST(Input, ReleaseAllLetsGoOfKeysAndButtonsForOneUpFrame) {
    Input input;
    input.keys().Press(KeyCode::LeftArrow);
    input.pointer().Press(0);
    // Ends the frame of the presses, so that both are merely held when ReleaseAll lets go of them.
    input.BeginFrame();
    input.ReleaseAll();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    input.BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftArrow));
}

TEST(Input, PointerDragAndWheelLastOneFrame) {
    Input input;
    rt::Pointer& pointer = input.pointer();
    // Placed before BeginFrame, so that (100, 50) becomes the starting point and this first move
    // does not count into the later delta.
    pointer.MoveTo({100, 50});
    input.BeginFrame();
    pointer.Press(0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    input.BeginFrame();
    pointer.MoveTo({110, 40});
    pointer.MoveTo({130, 20});
    pointer.Scroll({0, 1});
    pointer.Scroll({0, 2});
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(130, 20));
    // Measured from the position at the start of the frame across both moves: (130, 20) - (100,
    // 50) = (30, -30). The scroll steps add up in the same way, 1 + 2 = 3.
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(30, -30));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 3));
    input.BeginFrame();
    pointer.Release(0);
    // Nothing moved since BeginFrame, so both per-frame values are back at zero.
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(0, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, SeveralTouchesKeepTheirIdsThroughTheirPhases) {
    using P = rt::TouchPhase;
    Input input;
    rt::Touches& touches = input.touches();
    // Lists id and phase in index order, so the comparisons also fix the order in which touches
    // are reported.
    auto phases = [&] {
        std::vector<std::pair<std::int64_t, P>> seen;
        for (int i = 0; i < Input::touchCount(); ++i) seen.emplace_back(Input::GetTouch(i).fingerId, Input::GetTouch(i).phase);
        return seen;
    };
    input.BeginFrame();
    touches.Down(7, {10, 10});
    touches.Down(3, {500, 300});
    // Touches are listed in the order they landed, not by id, so 7 comes before 3.
    EXPECT_EQ(phases(), (std::vector<std::pair<std::int64_t, P>>{{7, P::Began}, {3, P::Began}}));

    input.BeginFrame();
    touches.Move(3, {520, 290});
    touches.Move(3, {530, 280});
    EXPECT_EQ(phases(), (std::vector<std::pair<std::int64_t, P>>{{7, P::Stationary}, {3, P::Moved}}));
    // Both moves of the frame count together: (530, 280) - (500, 300) = (30, -20).
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(30, -20));
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(530, 280));

    input.BeginFrame();
    touches.Up(7, {12, 10});
    touches.Down(9, {0, 0});
    // A lifted finger keeps its place for the frame in which it ends, and the new one is added
    // behind the others.
    EXPECT_EQ(phases(), (std::vector<std::pair<std::int64_t, P>>{{7, P::Ended}, {3, P::Stationary}, {9, P::Began}}));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(0, 0));

    input.BeginFrame();
    // The ended touch is gone and the others move up, so finger 3 is now at index 0. Callers must
    // follow a finger by its id and not by its index.
    EXPECT_EQ(phases(), (std::vector<std::pair<std::int64_t, P>>{{3, P::Stationary}, {9, P::Stationary}}));
    EXPECT_THROW(Input::GetTouch(2), std::out_of_range);
}

TEST(Input, TouchBeganAndEndedInOneFrameShowsBothPhases) {
    Input input;
    input.BeginFrame();
    input.touches().Down(1, {40, 40});
    input.touches().Up(1, {44, 40});
    ASSERT_EQ(Input::touchCount(), 1);
    // The lift is held back for a frame, because a touch can show only one phase at a time and a
    // game reading once per frame would otherwise miss the start or the end. The position is
    // already that of the lift.
    EXPECT_EQ(Input::GetTouch(0).phase, rt::TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(44, 40));
    input.BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, rt::TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, PadAxesHaveADeadZoneAndStillReachFullTilt) {
    struct Case {
        float raw, read;
    };
    // The values fit a dead zone of 0.2 with the rest stretched back to the full range: 0.6 gives
    // (0.6 - 0.2) / 0.8 = 0.5, and 1 stays 1. The sign is kept, and a raw 3 is limited to 1.
    const Case cases[]{{0.0f, 0.0f}, {0.2f, 0.0f}, {-0.15f, 0.0f}, {0.6f, 0.5f},
                       {-0.6f, -0.5f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {3.0f, 1.0f}};
    Input input;
    for (const Case& c : cases) {
        input.gamepad().SetAxis(rt::PadAxis::LeftX, c.raw);
        EXPECT_FLOAT_EQ(Input::GetPadAxis(rt::PadAxis::LeftX), c.read) << "raw " << c.raw;
    }
}

TEST(Input, PadDisconnectReleasesButtonsAndCentresSticks) {
    Input input;
    rt::Gamepad& pad = input.gamepad();
    pad.SetConnected(true);
    EXPECT_TRUE(pad.connectedThisFrame());
    pad.Press(rt::PadButton::A);
    pad.SetAxis(rt::PadAxis::LeftY, 1.0f);
    // After this the button is held and no longer newly pressed, so the release seen below can
    // only come from the disconnect.
    input.BeginFrame();
    EXPECT_FALSE(pad.connectedThisFrame());
    EXPECT_TRUE(Input::GetPadButton(rt::PadButton::A));
    pad.SetConnected(false);
    EXPECT_TRUE(pad.disconnectedThisFrame());
    EXPECT_FALSE(Input::padConnected());
    EXPECT_TRUE(Input::GetPadButtonUp(rt::PadButton::A));
    EXPECT_EQ(Input::GetPadAxis(rt::PadAxis::LeftY), 0.0f);
}

namespace {

// One frame of the last-input-kind table: what the frame feeds (the input-script verbs, no time)
// and the kind read after it.
struct KindFrame {
    // One event per line; the loop below puts the time in front.
    const char* events;
    rt::InputKind kind;
};

}  // namespace

TEST(Input, LastKindIsTouchWhileAFingerIsDownAndFollowsTheLastDeviceUsedAfter) {
    using K = rt::InputKind;
    // Each row builds on the kind left by the rows before it, so rows cannot be reordered freely.
    // The key pressed while a finger is down changes nothing, even after the finger is gone; it
    // takes a new event, the release of D, to switch to Desktop. Likewise a stick at 0.1 leaves
    // Touch in place, while a full tilt does not.
    const std::vector<KindFrame> frames{
        {"", K::Desktop},  // a run starts as a desktop one
        {"touch 1 down 10 10", K::Touch},
        {"press D", K::Touch},  // a key while the finger is down
        {"touch 1 up 10 10", K::Touch},
        {"", K::Touch},  // the finger gone, nothing else used
        {"release D", K::Desktop},
        {"touch 2 down 5 5\npointer down 5 5", K::Touch},  // a touch screen's tap is also a mouse click
        {"touch 2 up 5 5\npointer up 5 5", K::Touch},
        {"", K::Touch},
        {"pointer move 40 40", K::Desktop},
        {"touch 3 down 5 5\ntouch 3 up 5 5", K::Touch},
        {"pad LeftX 0.1", K::Touch},  // a stick inside its dead zone is not a player's move
        {"pad LeftX 1", K::Desktop},
        {"pad LeftX 0", K::Desktop},
        {"touch 4 down 5 5\ntouch 4 up 5 5", K::Touch},
        {"", K::Touch},
        {"pad A down", K::Desktop},
        {"touch 5 down 5 5\ntouch 5 up 5 5", K::Touch},
        {"", K::Touch},
        {"pointer down 40 40", K::Desktop},
    };
    Input input;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i) + ": " + frames[i].events);
        input.BeginFrame();
        std::string script;
        std::istringstream lines(frames[i].events);
        // Every event gets time 0 and is played at 0.0, so the whole row is due in this frame.
        // Each frame parses a new script, so a finger may be lifted in a script that never put it
        // down; what is held lives in the Input object.
        for (std::string line; std::getline(lines, line);) script += "0 " + line + "\n";
        rt::ScriptedInput::Parse(script, "kinds").Play(input, 0.0);
        EXPECT_EQ(input.lastKind(), frames[i].kind);
        // The static query must agree with the member, as this Input is the current one.
        EXPECT_EQ(Input::lastInputKind(), frames[i].kind);
    }
}
