/*
 * Opens the desktop window, pumps SDL's events and turns the window's own ones into close, pause,
 * resize and fullscreen handling. PumpEvents lets Handle react first and then passes the same
 * event to the listener, so the listener sees the window's state already updated. settings_ holds
 * the windowed size and the fullscreen flag, which Handle and SetFullscreen keep in step.
 */
#include "platform/render/SdlWindow.hpp"

#include "platform/Log.hpp"

#include <SDL.h>

#include <string>

namespace rt {

namespace {
bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
    // Holding the key down sends repeats, which would flip the mode back and forth.
    if (key.repeat) return false;
    if (key.keysym.sym == SDLK_F11) return true;
    return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
}
// With no X or Wayland server SDL falls back to drivers that draw nowhere; a window there would
// be a game nobody sees, so that counts as no display unless the player asked for the driver.
bool IsInvisibleDriver() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}
}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings, const std::string& title) : settings_(settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("SDL video: ") + SDL_GetError());
    if (IsInvisibleDriver()) {
        // The destructor does not run when a constructor throws, so each failure after the init
        // has to undo it by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("no screen to show a window on");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!window_) {
        // Copied first, because shutting SDL's subsystems down may change the error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("the window could not be opened: " + why);
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
        if (listener_) listener_(event);
    }
}

void SdlWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            if (onClose_) onClose_();
            break;
        case SDL_WINDOWEVENT:
            // Events of other SDL windows must not pause or resize this one.
            if (event.window.windowID != SDL_GetWindowID(window_)) break;
            // SDL follows the closing of the last window with SDL_QUIT, so one click can run the
            // close handler twice; it has to bear that.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE && onClose_) onClose_();
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                SetPaused(false);
            // A fullscreen size is not recorded. A 1280 x 720 window that fills a 1920 x 1080
            // desktop keeps 1280 x 720 in settings_, ready for the way back.
            if (event.window.event == SDL_WINDOWEVENT_RESIZED && !settings_.fullscreen) {
                settings_.width = event.window.data1;
                settings_.height = event.window.data2;
            }
            break;
        case SDL_KEYDOWN:
            if (IsFullscreenKey(event.key)) SetFullscreen(!settings_.fullscreen);
            break;
        default: break;
    }
}

void SdlWindow::SetPaused(bool paused) {
    // Minimising usually brings a focus loss as well; the second event stops here.
    if (paused == paused_) return;
    paused_ = paused;
    if (onPause_) onPause_(paused);
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("Fullscreen could not be {}: {}", fullscreen ? "entered" : "left", SDL_GetError());
        return;
    }
    // Changed only after SDL agreed, so a refused switch leaves the flag matching the window.
    settings_.fullscreen = fullscreen;
    if (!fullscreen) SDL_SetWindowSize(window_, settings_.width, settings_.height);
}

glm::ivec2 SdlWindow::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::ShowCursor(bool shown) {
    if (shown == cursorShown_) return;
    cursorShown_ = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace rt
