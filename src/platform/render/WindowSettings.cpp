#include "platform/render/WindowSettings.hpp"

#include "platform/store/Settings.hpp"

#include <algorithm>

namespace rt {

namespace {
// Smaller windows cannot show the 1280 x 720 layout legibly; larger ones are the desktop's call.
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;
}  // namespace

WindowSettings WindowSettings::From(const Settings& settings) {
    WindowSettings w;
    w.width = std::max(kMinWidth, settings.GetInt("window.width", w.width));
    w.height = std::max(kMinHeight, settings.GetInt("window.height", w.height));
    w.fullscreen = settings.GetBool("window.fullscreen", w.fullscreen);
    w.vsync = settings.GetBool("window.vsync", w.vsync);
    return w;
}

void WindowSettings::StoreIn(Settings& settings) const {
    settings.Set("window.width", width);
    settings.Set("window.height", height);
    settings.Set("window.fullscreen", fullscreen);
}

}  // namespace rt
