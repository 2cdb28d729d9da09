#pragma once
// Makes tweens on the current engine. They start playing in the next tween phase, with the
// default ease (quadratic ease-out) on scaled time, unless set otherwise first.
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenSequence.hpp"

#include <glm/vec3.hpp>

#include <functional>

namespace rt {

class Transform;

class Tweens {
public:
    // World position. A null transform gives an inactive handle.
    static Tween Move(Transform* transform, const glm::vec3& to, float seconds);
    static Tween MoveLocal(Transform* transform, const glm::vec3& to, float seconds);
    static Tween Scale(Transform* transform, const glm::vec3& to, float seconds);
    static Tween Scale(Transform* transform, float to, float seconds) {
        return Scale(transform, glm::vec3(to), seconds);
    }
    // Calls onStep with each new integer from `from` to `to`.
    static Tween Count(int from, int to, float seconds, std::function<void(int)> onStep);
    static TweenSequence Sequence();
};

}  // namespace rt
