#pragma once
// Turns SDL events into input state. The window's event pump hands every event here after
// Input::BeginFrame(); events that are not input are left for others (the return value says).
// Keys are read by their place on the keyboard (a US layout's names), so the bindings stay put
// on other layouts. SDL's window coordinates (y downward) become screen pixels from the
// bottom-left (y upward). Game controllers are opened as they are plugged in and closed when
// they go.
#include "platform/input/Input.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace rt {

class SdlInputTranslator {
public:
    explicit SdlInputTranslator(Input& input);
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // The window's size, which the window sets when it opens (size changes arrive as events):
    // y flips within it, and SDL reports touches from 0 to 1 across it.
    void SetWindowSize(int width, int height);
    // Returns whether the event was an input event (or a window event input cares about).
    bool Translate(const SDL_Event& event);
    int openControllers() const { return static_cast<int>(controllers_.size()); }

private:
    void TranslateKey(const SDL_Event& event);
    void TranslateMouse(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    bool TranslateWindow(const SDL_Event& event);
    void TranslateController(const SDL_Event& event);
    glm::vec2 Screen(float x, float y) const { return glm::vec2(x, windowSize_.y - y); }
    void OpenController(int deviceIndex);
    void CloseController(std::int32_t instanceId);
    bool IsOpen(std::int32_t instanceId) const { return controllers_.contains(instanceId); }

    Input& input_;
    glm::vec2 windowSize_{1280.0f, 720.0f};
    std::map<std::int32_t, _SDL_GameController*> controllers_;  // by joystick instance id
};

}  // namespace rt
