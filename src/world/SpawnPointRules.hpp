#pragma once
// What the zombie and NPC points share: whether a point is near enough to the hero to send its
// unit, the pool a unit number names, and the star that rides on the unit sent.
#include <string>
#include <string_view>

namespace rt {
class GameObject;
}
class Star;

class SpawnPointRules {
public:
    // A point at x sends its unit only when it lies at most one 8-unit chunk right of the hero's.
    static bool InReach(float x);
    // The prefix followed by the number with at least three digits: ("Zombie_", 7) is "Zombie_007".
    static std::string PoolName(std::string_view prefix, int num);
    // The star a point carries (its own or one below it), or null.
    static Star* CarriedStar(const rt::GameObject& point);
    // A copy of the riding star made at `at`, riding on `unit` as star `starNum`; null when the
    // game has no riding star to copy.
    static rt::GameObject* SpawnStar(const rt::GameObject& at, int starNum, rt::GameObject& unit);
    // As SpawnStar, and the unit holds the star so that it goes with the unit.
    static void CarryStar(const rt::GameObject& at, int starNum, rt::GameObject& unit);
};
