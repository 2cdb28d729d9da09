/*
 * Turns small numbers into the game's working values: heights into floors, levels into statistics,
 * star codes into flags, item types into resource names and texts. Apart from three layer masks
 * cached on first use, nothing is kept between calls. Out-of-range levels, types and codes get a
 * fallback value instead of an error, and that fallback differs from function to function. Item
 * records and sprite names start from one shared table of prefixes, while upgrade stats choose
 * theirs by switch.
 */
#include "core/Info.hpp"

#include "core/ItemInfo.hpp"
#include "platform/content/Resources.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/DateTime.hpp"
#include "core/ui_Text_Localization.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// 0 until the layer's mask is first asked for.
int MaskOf(int& cache, std::string_view layer) {
    // Zero doubles as the "not asked yet" mark, so a layer whose mask comes back as 0 is looked up
    // again on each call.
    if (cache == 0) cache = rt::LayerMask::GetMask(layer);
    return cache;
}

int collBg = 0;
int collZombie = 0;
int collIgnoreRay = 0;

// Element lv of a per-level table; `other` for levels the table does not have.
template <std::size_t N>
int ByLevel(int lv, const std::array<int, N>& table, int other) {
    // The lower bound is tested too, because a negative lv would index before the table. With four
    // entries, lv 3 reads the last one and lv 4 or -1 gives other.
    return lv >= 0 && lv < static_cast<int>(N) ? table[lv] : other;
}

}  // namespace

int Info::CollType_Bg() { return MaskOf(collBg, "BG"); }
int Info::CollType_Zombie() { return MaskOf(collZombie, "Zombie"); }
int Info::CollType_IgnoreRay() { return MaskOf(collIgnoreRay, "Ignore Raycast"); }

// The cast drops the fraction: x = 17 gives 2.125 and so stretch 2, while x = -5 gives -0.625 and
// so stretch 0.
int Info::GetChunkNum(float x) { return static_cast<int>(x * (1.0f / ChunkWidth)); }

int Info::GetFloorNum(float y) {
    // Upper bound (exclusive) of floors -1 to 4.
    static constexpr std::array<float, 6> kFloorTop{-0.2f, 1.2f, 2.6f, 4.2f, 5.6f, 7.2f};
    // The counter runs in step with the table, starting at the floor below ground. For y = 1.3 the
    // bounds -0.2 and 1.2 are passed, raising it to 1, and 1.3 < 2.6 returns floor 1. Passing all
    // six bounds leaves 5. The bounds must stay in ascending order, since the first one above y
    // decides.
    int floor = -1;
    for (float top : kFloorTop) {
        if (y < top) return floor;
        ++floor;
    }
    return floor;
}

// Power grows by fixed steps, not by factors: a value of 10 gives 10, 22, 33 and 51 for levels 0
// to 3.
int Info::GetZombieLvPower(int lv, int value) {
    return ByLevel(lv, std::array{value, value + 12, value + 23, value + 41}, 0);
}

// Hit points multiply instead, so 10 becomes 10, 30, 100 and 200. The whole table is built before
// lv picks from it, so value * 20 has to fit an int even at level 0.
int Info::GetZombieLvHp(int lv, int value) {
    return ByLevel(lv, std::array{value, value * 3, value * 10, value * 20}, 0);
}

int Info::GetNpcLvDef(int lv, int stage) {
    return ByLevel(lv, std::array{stage, stage * 3, stage * 7, stage * 15}, 0);
}

// An unknown level falls back to 5, not 0, so the minimum damage stays positive.
int Info::GetDamageMin(int lv) { return ByLevel(lv, std::array{3, 4, 5, 5, 7}, 5); }

// An unknown type also answers 3, so the result cannot be used to tell whether a type exists.
int Info::GetInvenItemCount(int type) { return ByLevel(type, std::array{7, 7, 5, 5, 3}, 3); }

// Each facing is a turn about the y axis: Right is the identity, Left a half turn, Up and Down
// quarter turns in opposite senses.
glm::quat Info::GetRotationDir(DIR dir) {
    // glm takes (w, x, y, z).
    switch (dir) {
        case DIR::Left: return {0.0f, 0.0f, 1.0f, 0.0f};
        case DIR::Right: return {1.0f, 0.0f, 0.0f, 0.0f};
        case DIR::Up: return {0.7f, 0.0f, -0.7f, 0.0f};
        case DIR::Down: return {0.7f, 0.0f, 0.7f, 0.0f};
        default: return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
}

int Info::GetRaydirInt(DIR dir, bool reverse) {
    const int sign = dir == DIR::Left ? -1 : dir == DIR::Right ? 1 : 0;
    return reverse ? -sign : sign;
}

float Info::Distance(float x, float y) { return std::abs(x - y); }

// The sum of the axis differences is at least the straight distance: an offset of (3, 4, 0) gives
// 7, not 5. Limits compared with it must be chosen for that measure.
float Info::FastDistance(const glm::vec3& p, const glm::vec3& q) {
    return std::abs(q.x - p.x) + std::abs(q.y - p.y) + std::abs(q.z - p.z);
}

// Two boxes are apart when one ends before the other begins on either axis. This needs a0 and b0
// to be the lower corners on both axes; corners given the other way round break the comparisons.
bool Info::GetBoxColl(const glm::vec2& a0, const glm::vec2& a1, const glm::vec2& b0, const glm::vec2& b1) {
    return !(a0.x > b1.x || a1.x < b0.x || a0.y > b1.y || a1.y < b0.y);
}

rt::Color Info::GetColor(float r, float g, float b) {
    // Just under 1/255, so a channel of 255 becomes about 0.9999978. Channels are not clamped, and
    // alpha is fixed at 1.
    constexpr float kPerStep = 0.00392156f;
    return {r * kPerStep, g * kPerStep, b * kPerStep, 1.0f};
}

rt::Color Info::GetItemColor(int itemNum) {
    static constexpr std::array<rt::Color, 7> kColors{{
        {1.0f, 0.0f, 0.0f, 1.0f},
        {0.9529391f, 0.45882252f, 0.22745048f, 1.0f},
        {1.0f, 0.92156863f, 0.015686275f, 1.0f},
        {0.0f, 1.0f, 0.0f, 1.0f},
        {0.0f, 0.0f, 1.0f, 1.0f},
        {0.16470551f, 0.21176425f, 0.36078352f, 1.0f},
        {0.3725482f, 0.0f, 0.9999978f, 1.0f},
    }};
    if (itemNum >= 0 && itemNum < static_cast<int>(kColors.size())) return kColors[itemNum];
    return {0.5294106f, 0.5294106f, 0.5294106f, 1.0f};
}

namespace {
// Star flags of codes 0-7; code 8 holds the same stars as 7.
constexpr std::array<std::array<bool, 3>, 8> kStarFlags{{
    {false, false, false},
    {true, false, false},
    {false, true, false},
    {false, false, true},
    {true, true, false},
    {false, true, true},
    {true, false, true},
    {true, true, true},
}};
}  // namespace

std::array<bool, 3> Info::GetStar_bool(int code) {
    // Code 8 has no row of its own, so it is mapped before the range check, which would otherwise
    // turn it into no stars.
    if (code == 8) return kStarFlags[7];
    if (code < 1 || code > 7) return kStarFlags[0];
    return kStarFlags[code];
}

// The row index is the code, so reordering the table changes the meaning of stored codes. All
// eight combinations are present, so the search finds a match: first and third star give 6. Flags
// taken from code 8 come back as 7.
int Info::GetStar_Int(const std::array<bool, 3>& flags) {
    const auto found = std::find(kStarFlags.begin(), kStarFlags.end(), flags);
    return static_cast<int>(found - kStarFlags.begin());
}

int Info::GetStar_int_Count(int code) {
    if (code >= 1 && code <= 3) return 1;
    if (code >= 4 && code <= 6) return 2;
    if (code == 7 || code == 8) return 3;
    return 0;
}

std::vector<int> Info::GetStringToArray(std::string_view text) {
    std::vector<int> values;
    if (text.empty()) return values;
    for (std::size_t start = 0;;) {
        // Without a further slash, find gives npos, and the minimum turns that into the end of the
        // text, which marks the last piece.
        const std::size_t slash = std::min(text.find('/', start), text.size());
        const std::string_view piece = text.substr(start, slash - start);
        int value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be consumed, so "5x" is refused, as are a number too large for int
        // and the empty piece after a trailing slash: "3/" gives just 3.
        if (ec != std::errc{} || end != piece.data() + piece.size() || piece.empty()) {
            spdlog::warn("number list '{}': piece {} ('{}') is not a number", text, values.size(), piece);
            return values;
        }
        values.push_back(value);
        if (slash == text.size()) return values;
        start = slash + 1;
    }
}

// An empty list becomes an empty string, which GetStringToArray reads back as an empty list
// without a warning.
std::string Info::GetArrayToString(std::span<const int> values) { return fmt::format("{}", fmt::join(values, "/")); }

namespace {
// Resource name prefix of an inventory type's item records, and of its item sprites.
struct ItemNames {
    std::string_view record;
    std::string_view sprite;
    std::string_view typeSprite;
};

// Types 0 and 1 share the gun names. The pointer leads into a static table, so it stays valid;
// callers must check it for null, the answer for unknown types.
const ItemNames* NamesOf(int type) {
    static constexpr std::array<ItemNames, 5> kNames{{
        {"Gun_", "img_gun", "item_gun"},
        {"Gun_", "img_gun", "item_gun"},
        {"Armor_", "img_armor", "item_armor"},
        {"Hammer_", "img_hammer", "item_hammer"},
        {"Item_", "img_item", "item_etc"},
    }};
    return type >= 0 && type < static_cast<int>(kNames.size()) ? &kNames[type] : nullptr;
}
}  // namespace

std::shared_ptr<ItemInfo> Info::GetItemInfo(int chr, int type, int item) {
    const ItemNames* names = NamesOf(type);
    if (chr != 0 || !names) return nullptr;
    return rt::Resources::Load<ItemInfo>(fmt::format("Info/{}{}", names->record, item));
}

std::string Info::GetItemTypeImgName(int type) {
    const ItemNames* names = NamesOf(type);
    return names ? std::string(names->typeSprite) : std::string();
}

std::string Info::GetItemImgName(int type, int num) {
    const ItemNames* names = NamesOf(type);
    return names ? fmt::format("{}{}", names->sprite, num) : std::string();
}

// For types 0 to 3, upgreadType 0 picks the first stat and any other value the second, with
// itemNum ignored. Type 4 does the reverse and goes by itemNum alone.
std::string Info::GetItemTypeImgName(int type, int upgreadType, int itemNum) {
    const bool first = upgreadType == 0;
    switch (type) {
        case 0:
        case 1: return first ? "img_up_attack0" : "img_up_bullet";
        case 2: return first ? "img_up_hp" : "img_up_def";
        case 3: return first ? "img_up_attack1" : "common_25_exit";
        case 4: {
            static constexpr std::array<std::string_view, 4> kItemSprites{"79", "img_up_bullet", "img_up_attack1", "item_gun"};
            return std::string(itemNum >= 0 && itemNum < 4 ? kItemSprites[itemNum] : std::string_view());
        }
        default: return {};
    }
}

std::string Info::GetItemTypeName(int type, int upgreadType, int itemNum) {
    const bool first = upgreadType == 0;
    // Stays at -1 where no text applies, which skips the localization lookup. The cases mirror
    // those of the stat sprites, so a change to one switch usually needs the other.
    int textNum = -1;
    switch (type) {
        case 0:
        case 1: textNum = first ? 12 : 16; break;
        case 2: textNum = first ? 17 : 13; break;
        case 3: textNum = first ? 12 : 18; break;
        case 4: textNum = ByLevel(itemNum, std::array{19, 20, 12, 12}, -1); break;
        default: break;
    }
    return textNum < 0 ? std::string() : ui_Text_Localization::GetLocalizationText(textNum);
}

std::string Info::GetDate() { return GetDate(rt::DateTime::Now()); }

std::string Info::GetDate(const rt::DateTime& day) {
    return fmt::format("{} - {} - {}", day.Year(), day.Month(), day.Day());
}

// The root's own name is not compared, only those below it. With duplicate names the first one met
// wins.
rt::Transform* Info::GetFindTm(std::string_view name, rt::Transform* root) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        rt::Transform* child = root->GetChild(i);
        if (child->name() == name) return child;
        if (rt::Transform* below = GetFindTm(name, child)) return below;
    }
    return nullptr;
}

void Info::TransformLocalReset(rt::Transform* tm) {
    if (!tm) return;
    tm->SetLocalPosition(glm::vec3(0.0f));
    tm->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    tm->SetLocalScale(glm::vec3(1.0f));
}
