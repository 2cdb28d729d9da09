#pragma once
// The game's desktop window (SDL2): resizable, fullscreen on F11 or Alt+Enter, closing through
// the close handler. Its event pump answers the window's own events and hands every event on
// to a listener (the input translator).
#include "platform/render/WindowSettings.hpp"

#include <glm/vec2.hpp>

#include <functional>
#include <stdexcept>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace rt {

// No display, or the window could not be made; the message says which.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SdlWindow {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    // Throws WindowError.
    explicit SdlWindow(const WindowSettings& settings, const std::string& title = "Kestrune");
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void SetListener(Listener listener) { listener_ = std::move(listener); }
    // Runs when the window is asked to close (its close button, or the desktop quitting).
    void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }
    // Runs with true when the window is minimised or loses the focus and with false when it is
    // back (restored, or focused again): the desktop's form of the application going to the
    // background and coming back. Each change is told once, however many events make it.
    void SetPauseHandler(std::function<void(bool)> onPause) { onPause_ = std::move(onPause); }
    // Drains SDL's event queue.
    void PumpEvents();

    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return settings_.fullscreen; }
    // The windowed size is kept while fullscreen, so leaving fullscreen restores it.
    const WindowSettings& settings() const { return settings_; }
    glm::ivec2 size() const;
    // The mouse cursor over the window; asks SDL only when the wish changes.
    void ShowCursor(bool shown);
    SDL_Window* handle() const { return window_; }

private:
    void Handle(const SDL_Event& event);
    void SetPaused(bool paused);

    SDL_Window* window_ = nullptr;
    WindowSettings settings_;
    Listener listener_;
    std::function<void()> onClose_;
    std::function<void(bool)> onPause_;
    bool paused_ = false;
    bool cursorShown_ = true;
};

}  // namespace rt
