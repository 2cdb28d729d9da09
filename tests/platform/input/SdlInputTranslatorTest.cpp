#include "platform/input/SdlInputTranslator.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using rt::Input;
using rt::KeyCode;

namespace {

SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

struct Translated : ::testing::Test {
    Input input;
    rt::SdlInputTranslator translator{input};
};

}  // namespace

TEST_F(Translated, KeysAreReadByTheirPlaceOnTheKeyboard) {
    const std::pair<SDL_Scancode, KeyCode> cases[]{
        {SDL_SCANCODE_A, KeyCode::A},          {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},     {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},     {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow}, {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape}, {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_SPACE, KeyCode::Space},  {SDL_SCANCODE_F11, KeyCode::F11},
        {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    };
    for (const auto& [scancode, key] : cases) {
        input.BeginFrame();
        EXPECT_TRUE(translator.Translate(Key(SDL_KEYDOWN, scancode)));
        EXPECT_TRUE(Input::GetKeyDown(key)) << rt::KeyCodeName(key);
        translator.Translate(Key(SDL_KEYUP, scancode));
        EXPECT_TRUE(Input::GetKeyUp(key)) << rt::KeyCodeName(key);
    }
    EXPECT_TRUE(translator.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_5)));  // a key the game has no name for
}

TEST_F(Translated, HeldKeyRepeatsAreNoNewPresses) {
    translator.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
    input.BeginFrame();
    translator.Translate(Key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
    translator.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, 1));  // a late repeat must not re-press
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::RightArrow));
}

TEST_F(Translated, MouseButtonsPositionAndWheel) {
    translator.SetWindowSize(1280, 720);
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 100));
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 100));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(2));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(200, 620));  // from the bottom, y upward

    input.BeginFrame();
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 260;
    motion.motion.y = 90;
    translator.Translate(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    translator.Translate(wheel);
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(60, 10));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, -1));

    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 270, 90));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(Translated, FingersArePlacedInScreenPixels) {
    translator.Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    translator.Translate(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f));
    translator.Translate(Finger(SDL_FINGERDOWN, 12, 0.0f, 1.0f));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 11);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(400, 450));
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(0, 0));
    input.BeginFrame();
    translator.Translate(Finger(SDL_FINGERMOTION, 11, 0.75f, 0.5f));  // down the glass
    translator.Translate(Finger(SDL_FINGERUP, 12, 0.0f, 1.0f));
    EXPECT_EQ(Input::GetTouch(0).phase, rt::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(200, -150));
    EXPECT_EQ(Input::GetTouch(1).phase, rt::TouchPhase::Ended);
}

TEST_F(Translated, LosingTheFocusLetsGoOfHeldKeys) {
    translator.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    input.BeginFrame();
    EXPECT_TRUE(translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(translator.Translate(Window(SDL_WINDOWEVENT_MOVED)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(translator.Translate(quit));
}

// A real SDL game controller: a virtual pad, which needs no device and no display.
struct VirtualPad : ::testing::Test {
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        Pump();
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    }
    void TearDown() override { SDL_Quit(); }
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) translator.Translate(e);
    }

    Input input;
    rt::SdlInputTranslator translator{input};
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualPad, ConnectsReadsButtonsAndSticksAndDisconnects) {
    ASSERT_NE(joystick, nullptr);
    EXPECT_TRUE(Input::padConnected());
    EXPECT_EQ(translator.openControllers(), 1);

    input.BeginFrame();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed fully up
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 3000);   // inside the dead zone
    Pump();
    EXPECT_TRUE(Input::GetPadButtonDown(rt::PadButton::A));
    EXPECT_TRUE(Input::GetPadButton(rt::PadButton::DPadLeft));
    EXPECT_FALSE(Input::GetPadButton(rt::PadButton::B));
    EXPECT_FLOAT_EQ(Input::GetPadAxis(rt::PadAxis::LeftY), 1.0f);
    EXPECT_EQ(Input::GetPadAxis(rt::PadAxis::RightX), 0.0f);

    input.BeginFrame();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    Pump();
    EXPECT_TRUE(Input::GetPadButtonUp(rt::PadButton::A));

    input.BeginFrame();
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    Pump();
    EXPECT_FALSE(Input::padConnected());
    EXPECT_TRUE(input.gamepad().disconnectedThisFrame());
    EXPECT_TRUE(Input::GetPadButtonUp(rt::PadButton::DPadLeft));
    EXPECT_EQ(translator.openControllers(), 0);
}
