#pragma once
// Turns the frame's mouse and touches into presses, releases, clicks and scroll-view drags of
// UI objects. Every pointer (the mouse, each finger) presses on its own, so several fingers press
// several buttons at once; an object pressed by two pointers gets one press and one release.
// While fingers are on the screen new mouse presses are ignored: SDL also reports each touch as a
// mouse click, and a tap must reach its handler once.
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>

namespace rt {
class Input;
}

namespace rt::ui {

class ScrollView;
class UiRoot;
class UiSystem;

class PointerRouter {
public:
    // A press that moves further than this (UI units) drags its scroll view and clicks nothing.
    static constexpr float kDragThreshold = 10.0f;

    void Process(Input& input, UiSystem& ui);
    int activePresses() const { return static_cast<int>(presses_.size()); }

private:
    struct PointerId {
        bool mouse = false;
        std::int64_t finger = 0;
        bool operator==(const PointerId&) const = default;
    };
    struct PointerIdHash {
        std::size_t operator()(const PointerId& id) const { return std::hash<std::int64_t>{}(id.finger) ^ id.mouse; }
    };
    struct Press {
        PointerId id;
        Ref<GameObject> object;
        Ref<ScrollView> scroll;
        Ref<UiRoot> root;       // whose units the positions are in
        glm::vec2 start{0.0f};  // UI units
        glm::vec2 last{0.0f};
        bool dragging = false;
    };

    void Down(PointerId id, glm::vec2 pixel, UiSystem& ui);
    void Move(PointerId id, glm::vec2 pixel);
    void Up(PointerId id, glm::vec2 pixel, UiSystem& ui);
    Press* Find(PointerId id);
    static glm::vec2 ToUi(const Press& press, glm::vec2 pixel);
    // Whether a press still holds the object.
    bool Held(const GameObject* object) const;

    // Every frame looks up each finger on the screen: by id, however many there are.
    std::unordered_map<PointerId, Press, PointerIdHash> presses_;
};

}  // namespace rt::ui
