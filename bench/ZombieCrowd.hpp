#pragma once
// Zombies out of the pools loading made, stood around a spot of the first stage's ground floor
// close enough to notice the hero there, all fighting with their hands (a blast or a cutter's
// blow kills him whatever his invulnerability, and would end the stage). Those killed are sent
// in again between frames, so the count holds.
#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

class PoolManager;
class UnitZombie;

class ZombieCrowd {
public:
    // Every zombie of the pools out of the way (the stage's own points may have sent some), then
    // `count` of them in pool order within `around` of x = `centre`; fewer when the pools are short.
    ZombieCrowd(PoolManager& pools, std::size_t count, float centre, float around);

    const std::vector<UnitZombie*>& zombies() const { return zombies_; }
    // The killed ones back at their spots.
    void SendAgain() const;

private:
    glm::vec3 Spot(std::size_t i, std::size_t n) const;

    float centre_, around_;
    std::vector<UnitZombie*> zombies_;
};
