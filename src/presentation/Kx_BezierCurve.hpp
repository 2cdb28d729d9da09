#pragma once
// The curve a flying icon follows: towards a control point that itself slides to the end.
#include <glm/vec3.hpp>

class Kx_BezierCurve {
public:
    static glm::vec3 StartBezier(const glm::vec3& pos0, const glm::vec3& pos0_1, const glm::vec3& pos1, float time) {
        return (1.0f - time) * GetLerp(pos0, pos0_1, time) + time * pos1;
    }
    static glm::vec3 GetLerp(const glm::vec3& pos0, const glm::vec3& pos1, float time) {
        return (1.0f - time) * pos0 + time * pos1;
    }
};
