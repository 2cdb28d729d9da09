/*
 * Opens the window or one of the windowless backends, and stores the window's settings when the
 * display goes away. A WindowError while opening, from the window or its renderer, turns the run
 * into an offscreen one, and window_ then stays null, so closing saves nothing.
 */
#include "platform/render/Display.hpp"

#include "platform/Log.hpp"
#include "platform/render/NullBackend.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/render/SdlWindow.hpp"
#include "platform/store/Settings.hpp"

namespace rt {

std::unique_ptr<Display> Display::Open(DisplayMode wanted, Settings* settings, glm::ivec2 offscreenSize) {
    std::unique_ptr<Display> display(new Display(wanted, settings));
    if (wanted == DisplayMode::Window) {
        WindowSettings ws = settings ? WindowSettings::From(*settings) : WindowSettings{};
        try {
            auto window = std::make_unique<SdlWindow>(ws);
            display->backend_ = std::make_unique<SdlRenderBackend>(*window, ws.vsync);
            display->window_ = std::move(window);
            return display;
        } catch (const WindowError& e) {
            spdlog::info("No display ({}): running headless", e.what());
            display->mode_ = DisplayMode::Offscreen;
        }
    }
    // Tests mode_ rather than wanted, because a failed window has just changed it to Offscreen.
    if (display->mode_ == DisplayMode::None) display->backend_ = std::make_unique<NullBackend>(offscreenSize);
    else display->backend_ = std::make_unique<OffscreenBackend>(offscreenSize);
    return display;
}

Display::~Display() {
    // The backend was built on the window, so it goes first.
    backend_.reset();
    if (!window_ || !settings_) return;
    window_->settings().StoreIn(*settings_);
    // An exception leaving a destructor would end the program, so a failed save is only logged.
    try {
        settings_->Save();
    } catch (const std::exception& e) {
        spdlog::warn("Window settings not saved: {}", e.what());
    }
}

}  // namespace rt
