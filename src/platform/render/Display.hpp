#pragma once
// Picks where frames go for a run: the window, an offscreen image (headless, screenshots), or
// nowhere (pure simulation). Asked for a window where there is no display, it falls back to
// offscreen and says so in one line. The window's size and fullscreen flag are read from the
// settings when it opens and written back, and saved, when it closes.
#include "platform/render/RenderBackend.hpp"

#include <glm/vec2.hpp>

#include <memory>

namespace rt {

class SdlWindow;
class Settings;

enum class DisplayMode { Window, Offscreen, None };

class Display {
public:
    // `settings` may be null (the window then opens at 1280 x 720 and nothing is kept).
    static std::unique_ptr<Display> Open(DisplayMode wanted, Settings* settings, glm::ivec2 offscreenSize = {1280, 720});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    DisplayMode mode() const { return mode_; }
    RenderBackend& backend() { return *backend_; }
    // Null unless the mode is Window.
    SdlWindow* window() { return window_.get(); }

private:
    Display(DisplayMode mode, Settings* settings) : mode_(mode), settings_(settings) {}

    DisplayMode mode_;
    Settings* settings_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<RenderBackend> backend_;
};

}  // namespace rt
