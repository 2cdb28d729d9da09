// The desktop window under a private X server: it opens, draws what the offscreen backend
// draws, toggles fullscreen from the keyboard and closes through the engine's quit steps.
#include "XvfbDisplay.hpp"

#include "platform/render/BoxRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Display.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/render/SdlWindow.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/store/Settings.hpp"
#include "platform/time/Engine.hpp"

#include "platform/files/ScratchFolder.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include <fstream>

namespace {

using namespace rt;

// Reports through flags owned by the test, so the outcome can be read after the quit without
// touching the component. Both pointers must be set before either callback can run, because the
// callbacks write through them.
class QuitProbe : public Behaviour {
public:
    bool* quitRan = nullptr;
    bool* disabled = nullptr;

protected:
    void OnApplicationQuit() override { *quitRan = true; }
    void OnDisable() override { *disabled = true; }
};

// Keeps each notice in order, so a repeated pause would show up as an extra entry.
class PauseProbe : public Behaviour {
public:
    std::vector<bool> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // SDL's X11 and D-Bus libraries keep allocations past shutdown that the leak checker
        // reports (and that no suppression can name once the libraries are unloaded).
        GTEST_SKIP() << "window tests do not run under the address sanitizer";
#endif
        if (!xvfb.ok()) GTEST_SKIP() << "no Xvfb: no display can be had";
    }
    // As a fixture member it is built before SetUp runs and destroyed after the test body's
    // locals, so the display outlives the windows a test opens.
    XvfbDisplay xvfb;
};

// SDL copies the event into its queue, so passing the address of the parameter is enough. It
// returns 1 when the event was queued, 0 when a filter dropped it and a negative number on error,
// hence the exact comparison. The assertion leaves only this helper; the calling test goes on.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// Fills in the key code and the modifiers, the two things by which the fullscreen cases differ.
SDL_Event Key(SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

TEST_F(WindowTest, ClosesThroughTheQuitStepsOnItsCloseEvent) {
    Engine engine;
    SdlWindow window({640, 360, false, false});
    SdlRenderBackend backend(window, false);
    RenderSystem renderer(engine, backend);
    bool quitRan = false, disabled = false;
    auto* probe = GameObject::Create("Probe")->AddComponent<QuitProbe>();
    probe->quitRan = &quitRan;
    probe->disabled = &disabled;
    // The window only reports that it was asked to close; this handler turns that into an engine
    // quit, which in turn brings the probe its callbacks.
    window.SetCloseHandler([&engine] { engine.Quit(); });
    int forwarded = 0;
    window.SetListener([&forwarded](const SDL_Event&) { ++forwarded; });
    // A pushed event waits in SDL's queue until this hook pumps it in the next step, so nothing
    // happens between Push and Step.
    engine.AddHook(FramePhase::Input, [&window] { window.PumpEvents(); });

    // The events of a newly opened window must not be taken for a close.
    engine.Step(1.0 / 60);
    EXPECT_FALSE(engine.hasQuit());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(window.handle());
    Push(close);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_TRUE(quitRan);
    EXPECT_TRUE(disabled);
    EXPECT_GT(forwarded, 0);  // the listener saw the events too
}

TEST_F(WindowTest, MinimisingOrLeavingPausesTheGameAndComingBackResumesIt) {
    Engine engine;
    SdlWindow window({640, 360, false, false});
    engine.AddHook(FramePhase::Input, [&window] { window.PumpEvents(); });
    engine.Step(1.0 / 60);  // the window's own first events
    auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
    // Set after the first step, so the events of opening the window cannot add notices to the
    // probe's list.
    window.SetPauseHandler([&engine](bool paused) { engine.SetApplicationPaused(paused); });
    // Minimising usually takes the focus too: the two events are one pause.
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                               SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        event.window.windowID = SDL_GetWindowID(window.handle());
        Push(event);
        engine.Step(1.0 / 60);
    }
    // Six events give four notices: minimising and losing focus share one true, restoring and
    // gaining focus share one false, and the last loss and gain add one of each.
    EXPECT_EQ(probe->heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(WindowTest, DrawsTheSamePixelsAsTheOffscreenBackend) {
    Engine engine;
    SdlWindow window({320, 240, false, false});
    SdlRenderBackend backend(window, false);
    RenderSystem renderer(engine, backend);
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    cam->orthographicSize = 1;
    cam->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    auto* box = GameObject::Create("Box")->AddComponent<BoxRenderer>();
    box->color = {1, 0, 0, 1};
    engine.Step(1.0 / 60);
    // The step has already drawn and presented this frame. It is drawn again by hand so that
    // Capture can run between Draw and Present, since SDL does not define what a back buffer holds
    // once it has been presented.
    glm::ivec2 size = backend.BeginFrame();
    ASSERT_EQ(size, glm::ivec2(320, 240));
    backend.Draw(renderer.frame());
    Image shot = backend.Capture();
    backend.Present();
    // A 16:9 picture 320 pixels wide is 180 high, which leaves (240 - 180) / 2 = 30 rows of bar at
    // the top: row 10 is bar and row 40 is sky. The sky's blue is 0.6 * 255 = 153.
    EXPECT_EQ(shot.At(160, 10), (Rgba8{0, 0, 0, 255}));  // bar
    EXPECT_NEAR(shot.At(160, 40).b, 153, 2);            // sky
    EXPECT_EQ(shot.At(160, 120).r, 255);                // box
    EXPECT_LT(shot.At(160, 120).g, 3);
}

TEST_F(WindowTest, FullscreenTogglesFromTheKeyboardAndKeepsTheWindowedSize) {
    SdlWindow window({640, 360, false, false});
    // The presses run in order on one window, so each expected state builds on the one before it.
    // Reordering or dropping a row changes what the later rows must expect.
    const struct {
        SDL_Event key;
        bool fullscreenAfter;
    } presses[] = {
        {Key(SDLK_F11, KMOD_NONE), true},
        {Key(SDLK_F11, KMOD_NONE), false},
        {Key(SDLK_RETURN, KMOD_LALT), true},
        {Key(SDLK_RETURN, KMOD_NONE), true},  // Enter alone does nothing
        {Key(SDLK_KP_ENTER, KMOD_RALT), false},
    };
    for (const auto& p : presses) {
        Push(p.key);
        window.PumpEvents();
        EXPECT_EQ(window.fullscreen(), p.fullscreenAfter);
    }
    // After two trips to fullscreen and back, the settings must still hold the windowed size and
    // not that of the screen.
    EXPECT_EQ(window.settings().width, 640);
    EXPECT_EQ(window.settings().height, 360);
}

TEST_F(WindowTest, DisplayKeepsTheWindowInTheSettings) {
    ScratchFolder dir;
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Settings reads it. The user's file overrides the defaults value by value: 800 x 450 wins
    // over 1280 x 720, while fullscreen, which it does not name, stays false.
    std::ofstream(dir / "defaults.json") << R"({"window": {"width": 1280, "height": 720, "fullscreen": false}})";
    std::ofstream(dir / "settings.json") << R"({"window": {"width": 800, "height": 450}})";
    {
        // Declared before the display and so destroyed after it, which lets the display still use
        // the settings while it closes. The change to fullscreen has to be on disk when this scope
        // ends.
        Settings settings(dir / "defaults.json", dir / "settings.json");
        auto display = Display::Open(DisplayMode::Window, &settings);
        ASSERT_EQ(display->mode(), DisplayMode::Window);
        EXPECT_EQ(display->window()->size(), glm::ivec2(800, 450));
        display->window()->SetFullscreen(true);
    }
    // A fresh object reads only what reached the files: the new fullscreen state, with the
    // windowed width still 800.
    Settings reread(dir / "defaults.json", dir / "settings.json");
    EXPECT_TRUE(reread.GetBool("window.fullscreen", false));
    EXPECT_EQ(reread.GetInt("window.width", 0), 800);
}

TEST(DisplayFallback, NoDisplayMeansOffscreen) {
#ifdef __SANITIZE_ADDRESS__
    // Trying X11 loads SDL's D-Bus helper, whose allocations outlive shutdown (see WindowTest).
    GTEST_SKIP() << "the display fallback does not run under the address sanitizer";
#endif
    // Names the X11 driver and a display that cannot be opened, so no window can be had.
    // Environment changes outlast a test, so the next one has to clear the driver name itself.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", ":no-such-display", 1);
    auto display = Display::Open(DisplayMode::Window, nullptr, {64, 36});
    EXPECT_EQ(display->mode(), DisplayMode::Offscreen);
    EXPECT_EQ(display->window(), nullptr);
    // The size given to Open becomes the size of the offscreen frame.
    EXPECT_EQ(display->backend().BeginFrame(), glm::ivec2(64, 36));
}

TEST(DisplayFallback, ADriverThatDrawsNowhereMeansOffscreen) {
    // With no driver named, SDL works through its own list and may start one that has no screen;
    // that must count as having no window too.
    unsetenv("SDL_VIDEODRIVER");
    setenv("DISPLAY", ":no-such-display", 1);
    unsetenv("WAYLAND_DISPLAY");
    auto display = Display::Open(DisplayMode::Window, nullptr, {64, 36});
    EXPECT_EQ(display->mode(), DisplayMode::Offscreen);
    EXPECT_EQ(display->window(), nullptr);
}

}  // namespace
