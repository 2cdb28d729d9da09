#pragma once
// The window's size and mode as the settings file keeps them ("window.width", "window.height",
// "window.fullscreen", "window.vsync").
namespace rt {

class Settings;

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;

    static WindowSettings From(const Settings& settings);
    // Sets the values in the player's settings; the caller saves them.
    void StoreIn(Settings& settings) const;
    friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

}  // namespace rt
