#pragma once
// The designer's record of one item ("Info/Gun_0", "Info/Armor_2", ...): its statistics per
// upgrade level and the star price of a first step. The game computes every statistic from
// Stat's formulas; the record is what a designer reads and what the progress store loads.
#include <glm/vec2.hpp>

#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

struct ItemInfo {
    static void Describe(rt::TypeDescription<ItemInfo>& t);

    std::vector<glm::vec2> Power;  // (min, max)
    int Power_Price = 0;
    std::vector<float> Speed;
    int Speed_Price = 0;
    std::vector<int> BulletCount;
    int BulletPrice = 0;
    std::vector<float> ShotCount;
    int ShotPrice = 0;
    std::vector<float> Magazine;
    int MagazinePrice = 0;
    std::vector<float> Hp;
    int Hp_Price = 0;
    std::vector<float> Def;
    int DefPrice = 0;
    std::vector<float> Extent;
    int ExtentPrice = 0;
    std::vector<float> Heal;
    int HealPrice = 0;
    std::vector<float> Stun;
    int StunPrice = 0;
    std::vector<float> Door;
    int DoorPrice = 0;
    std::vector<int> LvUpgread;  // experience for the next item level
};
