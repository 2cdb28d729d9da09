#pragma once
// Test support for the UI: an engine with an input source and a UI system over a 1280 x 720
// screen, a root, and helpers that place widgets, feed one frame of pointer events and render
// the UI offscreen. Pointer positions are screen pixels from the bottom-left, y up; at 1280 x 720
// UI point (x, y) is screen pixel (640 + x, 360 + y) and image pixel (640 + x, 360 - y).
#include "platform/input/Input.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SoftwareRasterizer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "platform/ui/widgets/UiRoot.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_ui {

// Writes "<object>.press", ".release" and ".click" for every press it is given.
class PressLog : public rt::Behaviour, public rt::ui::PointerHandler {
public:
    explicit PressLog(std::vector<std::string>& log) : log_(log) {}
    void OnPress(bool pressed) override { log_.push_back(gameObject()->name() + (pressed ? ".press" : ".release")); }
    void OnClick() override { log_.push_back(gameObject()->name() + ".click"); }

private:
    std::vector<std::string>& log_;
};

class UiTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    UiTest() { rt::Screen::SetSize(1280, 720); }

    rt::Engine engine;
    rt::Input input;
    rt::ui::UiSystem ui{engine};
    rt::GameObject* root = MakeRoot("UiRoot");
    std::vector<std::string> log;

    static rt::GameObject* MakeRoot(const std::string& name, int order = 0) {
        rt::GameObject* go = rt::GameObject::Create(name);
        go->AddComponent<rt::ui::UiRoot>()->sortingOrder = order;
        return go;
    }

    // A child object at a UI position, under `parent` (the root by default).
    rt::GameObject* Place(const std::string& name, glm::vec2 at, rt::GameObject* parent = nullptr) {
        rt::GameObject* go = rt::GameObject::Create(name);
        go->transform()->SetParent((parent ? parent : root)->transform(), false);
        go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        return go;
    }

    rt::ui::Sprite* AddSprite(rt::GameObject* go, int w, int h, const std::string& sprite = "rect") {
        auto* s = go->AddComponent<rt::ui::Sprite>();
        s->SetSize(w, h);
        s->spriteName = sprite;
        return s;
    }

    // A pressable sprite with a press log.
    rt::ui::Button* MakeButton(const std::string& name, glm::vec2 at, int w = 100, int h = 60,
                               rt::GameObject* parent = nullptr) {
        rt::GameObject* go = Place(name, at, parent);
        AddSprite(go, w, h);
        go->AddComponent<PressLog>(log);
        return go->AddComponent<rt::ui::Button>();
    }

    // One frame: the events go in after the input's frame start, as a window would feed them.
    void Frame(const std::function<void(rt::Input&)>& events = {}) {
        input.BeginFrame();
        if (events) events(input);
        engine.Step(kFrame);
    }

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // The UI drawn over a plain background at the screen's size.
    rt::Image Render(rt::Rgba8 background = {0, 0, 0, 255}) {
        rt::Image image(rt::Screen::width(), rt::Screen::height(), background);
        rt::DrawList list(rt::Screen::size());
        ui.Draw(list);
        rt::SoftwareRasterizer(image).Draw(list);
        return image;
    }
    // The image pixel at a UI point of a 1280 x 720 screen.
    static rt::Rgba8 At(const rt::Image& image, glm::vec2 ui) {
        return image.At(static_cast<int>(640.0f + ui.x), static_cast<int>(360.0f - ui.y));
    }
};

}  // namespace testing_ui
