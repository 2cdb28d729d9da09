#pragma once
// Fixed numbers and small stateless helpers of the game: sizes of the progress arrays, prices
// and rewards, health and timing constants, floors, directions, star codes, number lists and
// the names of item images and item records.
#include "core/EnumList.hpp"
#include "core/InfoEnums.hpp"
#include "platform/Color.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DateTime;
class Transform;
}  // namespace rt

struct ItemInfo;

class Info : public InfoEnums {
public:
    using DIR = EnumList::DIR;

    // ---- sizes of the progress
    static constexpr int ChrCount = 1;         // playable characters; outer size of every progress array
    static constexpr int InvenTypeCount = 5;   // inventory types, EQUIPWEAPON 0-4
    static constexpr int StageLvCount = 4;     // difficulty levels per stage
    static constexpr int StageBlockCount = 6;  // star files per level, 10 stages each
    static constexpr int StageMaxCount = 41;   // stages; stars count for stage numbers below it
    static constexpr int EquipCount = 5;       // equipment slots

    // ---- prices and rewards
    static constexpr int BonusMoney = 250;  // level-bonus unit; the map pays ten of them
    static constexpr int Gacha_1_Price = 3000;
    static constexpr int CashBoxValue = 8;  // cash icons of an event list's CashBox step
    static constexpr int Gacha_MaxProgress = 5;
    static constexpr int Shop_FreeMoney = 2000;
    static constexpr int Shop_FreeCash = 20;
    static constexpr int Shop_FreeStar = 3;
    static constexpr int MaxExtStarCount = 30;  // shown as MaxExtStarCount / Shop_FreeStar videos
    static constexpr int StageEndSuperVideoCount = 5;
    static constexpr int StageEndMultiMoney = 3;
    static constexpr int ItemMaxLv = 5;
    static constexpr int HammerGunLoadAmount = 15;  // bullets the Bullet hammer restores

    // ---- health and timing
    static constexpr float ArmorGunLoadTime = 15.0f;  // seconds between AutoReload armor reloads
    static constexpr float AutoHealTime = 2.0f;       // seconds between AutoHeal armor heals
    static constexpr float GameSpendHealthCount = 0.05f;
    static constexpr float RecoverHealthCount = 0.01f;
    static constexpr float AddHealthCount = 0.1f;
    static constexpr int AD_VideoTime_Reset = 900;  // seconds between two free star resets by video
    static constexpr int AD_VideoTimeMinute_Reset = 15;
    static constexpr float FloorHeight = 1.5f;
    static constexpr float ChunkWidth = 8.0f;  // a stage is cut along x into stretches this wide
    static constexpr float ZombieUpdateStopDist = 7.0f;
    static constexpr float ZombieHideDist = 24.0f;  // beyond it units and hit boxes switch off
    static constexpr int ChargeStageLock = 4;       // difficulty buttons the map greys out while locked
    static constexpr COUNTRY Country = COUNTRY::Korea;

    // Automatic play: units, camera and objects drive themselves. Off unless a run asks for it.
    static inline bool AutoMove = false;

    // ---- collision masks of the layers "BG", "Zombie" and "Ignore Raycast", computed on first use
    static int CollType_Bg();
    static int CollType_Zombie();
    static int CollType_IgnoreRay();

    // ---- floors and difficulty levels
    // Floor f stands at height 1.5 f; a unit belongs to a floor from a little below it until
    // a little below the next. Below the ground floor it is -1; everything high up is 5.
    static int GetFloorNum(float y);
    // The 8-unit stretch of stage x lies in, counted from 0 at x = 0 and truncated toward zero
    // (so (-8, 8) is stretch 0). Stage files number their chunk groups 2 higher.
    static int GetChunkNum(float x);
    // A zombie's attack and hit points and an NPC's armor at difficulty lv; 0 for unknown levels.
    static int GetZombieLvPower(int lv, int value);
    static int GetZombieLvHp(int lv, int value);
    static int GetNpcLvDef(int lv, int stage);
    // The least damage one hit does to the hero after his armor, at difficulty lv.
    static int GetDamageMin(int lv);
    // Items of an inventory type.
    static int GetInvenItemCount(int type);

    // ---- directions, distances and boxes
    static glm::quat GetRotationDir(DIR dir);
    // Sign of a ray along x for a facing: Left -1, Right +1, else 0; reversed on request.
    static int GetRaydirInt(DIR dir, bool reverse = false);
    static float Distance(float x, float y);
    // A position on the stage's plane (z = 0), as the unit position queries answer it.
    static glm::vec3 OnPlane(const glm::vec3& p) { return {p.x, p.y, 0.0f}; }
    // Manhattan distance.
    static float FastDistance(const glm::vec3& p, const glm::vec3& q);
    // Boxes from corner a0 to a1 and b0 to b1 overlap; touching edges count as overlapping.
    static bool GetBoxColl(const glm::vec2& a0, const glm::vec2& a1, const glm::vec2& b0, const glm::vec2& b1);

    // ---- colours
    // 0-255 channels to a colour.
    static rt::Color GetColor(float r, float g, float b);
    // Frame colour of an item number; grey for anything unknown, -1 included.
    static rt::Color GetItemColor(int itemNum);

    // ---- star codes: 0 none, 1-3 one star, 4-6 two, 7 three, 8 three with the level bonus paid
    static std::array<bool, 3> GetStar_bool(int code);
    // Never 8: that code is only ever written directly.
    static int GetStar_Int(const std::array<bool, 3>& flags);
    static int GetStar_int_Count(int code);

    // ---- number lists: decimal integers joined by "/"
    // Reading stops, with a warning, at the first piece that is not a number, so a damaged save
    // gives the numbers before it.
    static std::vector<int> GetStringToArray(std::string_view text);
    static std::string GetArrayToString(std::span<const int> values);

    // ---- items
    // The record "Info/Gun_n", "Info/Armor_n", "Info/Hammer_n" or "Info/Item_n"; null for a
    // character other than 0, an unknown type or a missing record.
    static std::shared_ptr<ItemInfo> GetItemInfo(int chr, int type, int item);
    // Sprite of an inventory type; empty for unknown types.
    static std::string GetItemTypeImgName(int type);
    // Sprite of one item; empty for unknown types.
    static std::string GetItemImgName(int type, int num);
    // Sprite of an upgrade stat; empty for unknown types and items.
    static std::string GetItemTypeImgName(int type, int upgreadType, int itemNum);
    // Name of an upgrade stat in the current language; empty for unknown types and items.
    static std::string GetItemTypeName(int type, int upgreadType, int itemNum);

    // ---- dates and transforms
    // Today as "year - month - day", no leading zeros.
    static std::string GetDate();
    static std::string GetDate(const rt::DateTime& day);
    // Depth first below root: each child by name, then its descendants, before the next child.
    static rt::Transform* GetFindTm(std::string_view name, rt::Transform* root);
    // Local position 0, rotation identity, scale 1.
    static void TransformLocalReset(rt::Transform* tm);
};
