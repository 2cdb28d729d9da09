#pragma once
// How a grenade or a mine comes down onto the floor under it: the top of the level geometry
// below, looked for from just above the item so one resting on the floor still finds it, and a
// fall that stops on that top instead of sinking through it in one long step.
#include "platform/physics/RaycastHit.hpp"

#include <glm/vec3.hpp>

#include <optional>

class ItemDrop {
public:
    static constexpr float kLandBand = 0.05f;  // an item this close above the floor has landed
    static constexpr float kReach = 10.0f;     // how far down the floor is looked for

    // Height of the floor under pos, if there is one within reach.
    static std::optional<float> FloorBelow(const glm::vec3& pos, rt::RaycastHit& hit);
    static bool Landed(float y, const std::optional<float>& floor) { return floor && y - *floor < kLandBand; }
    // The height after falling `fall` from y, never below the floor.
    static float Fall(float y, float fall, const std::optional<float>& floor);
};
