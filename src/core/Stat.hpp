#pragma once
// The equipment statistics: what a gun, armor, hammer or usable item does at a stat level
// (item level plus that stat's upgrade level, 0-based), the star price of an upgrade step and
// the experience an item needs for its next item level. Unknown item numbers give 0.
#include "core/EnumList.hpp"

#include <glm/vec2.hpp>

class Stat {
public:
    // The highest item level, and the highest upgrade level, that saved records may hold: the
    // game sets no cap, but at twice this stat level every statistic, and the stars spent on
    // every item together, still fit in an int.
    static constexpr int MaxLv = 5000;

    // ---- guns
    static glm::vec2 GetGunPower(int item, int lv);  // (min, max)
    static int GetGunBulletCount(int item, int lv);
    static float GetGunStun(int item);   // seconds
    static float GetGunSpeed(int item);  // seconds between shots
    static float GetGunDist(int gun, EnumList::DIR dir);

    // ---- armor
    static int GetArmorHp(int item, int lv);
    static int GetArmorDef(int item, int lv);
    static int GetArmorEtcPower(int item, int lv);

    // ---- hammers
    static glm::vec2 GetHammerPower(int item, int lv);  // (min, max)
    static int GetHammerDoorPower(int item, int lv);
    static int GetHammerEtcPower(int item, int lv);
    static float GetHammerExtent(int item);
    static float GetHammerStun(int item);
    static float GetHammerDelay(int item);

    // ---- usable items
    static glm::vec2 GetItemPower(int item, int lv);  // (min, max); percent for Heal and Bullet
    static float GetItemTime(int item, int lv);       // cool-down in seconds
    static int GetItemEtc(int item, int lv);

    // Stars for raising stat upgreadType (0 or 1) of an item from upgrade level lv to lv + 1.
    // Guns, armor and hammers never cost more than 9; usable items have no cap.
    static int GetPrice(int invenType, int item, int upgreadType, int lv);
    // Stars for all steps from upgrade level 0 to lv (the prices of levels 0 to lv - 1), in
    // constant time; lv is taken within 0 to MaxLv.
    static int GetPriceTotal(int invenType, int item, int upgreadType, int lv);
    // Experience for the item level after lv; the bar holds one point more.
    static int GetLvExp(int invenType, int item, int lv);
};
