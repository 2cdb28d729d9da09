#pragma once
// A grenade or a mine going off: every zombie of its floor and block within reach takes a hit
// drawn from the damage range, the blast shows from its pool and the camera shakes hard.
#include <glm/vec3.hpp>

#include <string>

class ItemBlast {
public:
    static constexpr float kStopDelay = 0.3f;  // how long a hit zombie stands stunned

    // Damage is drawn from [powerMin, powerMax); equal bounds give that value.
    static void Explode(const glm::vec3& at, int floorNum, int blockNum, float reach, int powerMin, int powerMax,
                        const std::string& fx);

private:
    static void HurtZombies(const glm::vec3& at, int floorNum, int blockNum, float reach, int powerMin, int powerMax);
};
