#pragma once
// The hero's two gun buttons: the statistics of the gun in each, its ammunition, automatic aim,
// firing (the shot on the nearest or every enemy of a side, the launcher shell) and the reloads
// that flying bullet icons bring. NPCs fire through the same piece.
#include "core/EnumList.hpp"
#include "core/InGameInfo.hpp"
#include "platform/time/Co.hpp"

#include <glm/vec3.hpp>

#include <array>
#include <string>

class UnitPlayer;
class UnitZombie;
class UnitNpc;

class HeroGuns {
public:
    using DIR = EnumList::DIR;
    using StatArray = InGameInfo::StatArray;

    explicit HeroGuns(UnitPlayer& unit) : unit_(unit) {}

    std::array<int, 2> Power_Min_{0, 0}, Power_Max_{1, 1};  // damage range per button, inclusive
    std::array<int, 2> GunNum{0, 1};
    std::array<float, 2> GunDelay{0.0f, 0.0f};  // seconds between shots
    std::array<float, 2> GunStun{0.0f, 0.0f};   // stop delay a shot inflicts
    std::array<int, 2> BulletCount{0, 0}, CurrentBulletCount{0, 0};
    int Magazine = 1, CurrentMagazine = 1, ShotCount = 1;  // one bullet a shot
    float GunLoad = 1.0f;
    std::array<std::string, 7> ShowFx_attack_w{"fx_weapon0_hit", "fx_weapon0_hit", "fx_weapon0_hit", "fx_weapon0_hit",
                                               "fx_weapon0_hit", "fx_weapon0_hit", "fx_ElectricDamage_01"};
    float EventGunReloadValue = 0.0f;  // share of capacity the next reload events add

    // stat: power min, power max, delay, ammunition, stun.
    void SetGunStat(int button, int gunNum, const StatArray& stat);
    void Attack(int button, DIR dir);
    // Spends count bullets of the button; false (and the button blocked for its delay) when empty.
    bool Bullet_Update(int button, int count);
    // The side with an enemy nearest in reach (Right when neither has one); whether one is within 5.
    bool GetAttackDir(DIR& dir);
    void OneHit(bool found, int count, DIR dir, int button, int gun);
    void ShowLauncher(DIR dir, int button);
    // Adds EventGunReloadValue of button k's capacity, at least one bullet, up to the capacity.
    void Event_GunReload(int k);
    // Sets the share the next reloads add and sends a bullet icon from `from` to each gun number.
    void FlyReload(const glm::vec3& from, float value);

private:
    // The aim's distance to the nearest target on a side, or kNoTarget.
    float AimDistance(DIR side);
    void FireVisuals(int button, DIR dir, bool found);
    void HitZombie(UnitZombie& zombie, int power, int button, int gun);
    void HitNpc(UnitNpc& npc, int power, int gun);
    void HitSpark(int gun, DIR s);
    int Power(int button) const;

    UnitPlayer& unit_;
};
