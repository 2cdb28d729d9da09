#pragma once
// The stage table of zombies and NPCs ("Info/Zombie_Easy"): row trunc(stage x 0.5) gives the
// base attack range and hit points before the difficulty adjustment.
#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

struct UnitInfo {
    static void Describe(rt::TypeDescription<UnitInfo>& t);

    std::vector<glm::vec2> Power;  // (min, max)
    std::vector<int> Hp;
    std::vector<float> RunSpeed;   // not read by the game

    // The row of a stage in a column of size rows (not empty): past the table's end the last one
    // serves, said once in the log.
    static std::size_t Row(std::size_t size, int stage);
};
