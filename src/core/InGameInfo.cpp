/*
 * Turns saved texts into arrays that the game reads and changes in memory, and writes them back
 * piece by piece. Character 0's statistics are computed from the inventory records when equipment
 * is set, so Load_Inventory has to run before Load_EquipItem. A stage run goes from
 * CurrentStar_Init through AddStar to Save_StageStar, which share StageTmpStar. Extra stars,
 * health and the leaving time work differently: each is built from the secure store on first use
 * and writes itself back through a subscription.
 */
#include "core/InGameInfo.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/csKey.hpp"
#include "platform/store/Prefs.hpp"
#include "core/Stat.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kStagesPerBlock = 10;
constexpr double kFullBarSteps = 1.0 / Info::RecoverHealthCount + 1.0;
// Inventory types whose records are their own (type 1 reads and writes the gun records of 0).
constexpr std::array<int, 4> kOwnInventoryTypes{0, 2, 3, 4};

// A negative number becomes a huge index, so at() throws and a size check fails instead of
// reaching memory before the array.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Stat levels of a record: item level plus the stat's upgrade level.
int StatLevel(const InGameInfo::InventoryRecord& record, int stat) { return record[0] + record[2 + stat]; }

}  // namespace

// ---------------------------------------------------------------- base information

void InGameInfo::Load_BaseInfo() { BaseInfo = Info::GetStringToArray(FileSaveLoad::Load_ChrBaseInfo()); }

void InGameInfo::Save_BaseInfo() { FileSaveLoad::Save_ChrBaseInfo(Info::GetArrayToString(BaseInfo)); }

int InGameInfo::GetBaseInfo(BASEINFOTYPE type) const {
    const auto i = Index(ToInt(type));
    return i < BaseInfo.size() ? BaseInfo[i] : 0;
}

void InGameInfo::SetBaseInfo(BASEINFOTYPE type, int value, bool add) {
    const auto i = Index(ToInt(type));
    // With four numbers loaded, setting index 6 grows the record to seven; the new entries are 0,
    // so adding to a number that was absent starts from 0.
    if (i >= BaseInfo.size()) BaseInfo.resize(i + 1, 0);
    BaseInfo[i] = add ? BaseInfo[i] + value : value;
}

int InGameInfo::GetMaxStageNum(int chr) const {
    if (chr == 0) return GetBaseInfo(BASEINFOTYPE::Max_0_Stage);
    if (chr == 1) return GetBaseInfo(BASEINFOTYPE::Max_1_Stage);
    return 0;
}

// ---------------------------------------------------------------- stage stars

void InGameInfo::SetStageBlockStar(int chr, int lv, int block, const std::vector<int>& codes) {
    auto& slots = Stage_Chr.at(Index(chr)).at(Index(lv));
    // Block 2 starts at slot 20. Fewer than ten codes leave the remaining slots of the block as
    // they were.
    std::copy(codes.begin(), codes.end(), slots.begin() + block * kStagesPerBlock);
}

void InGameInfo::Load_StageStar() {
    for (int chr = 0; chr < Info::ChrCount; ++chr)
        for (int block = 0; block < Info::StageBlockCount; ++block)
            for (int lv = 0; lv < Info::StageLvCount; ++lv)
                SetStageBlockStar(chr, lv, block, Info::GetStringToArray(FileSaveLoad::Load_StageStar(chr, lv, block)));
}

int InGameInfo::GetStageStar(int chr, int lv, int stage) const {
    return Stage_Chr.at(Index(chr)).at(Index(lv)).at(Index(std::max(stage, 0)));
}

void InGameInfo::Save_StageStar(int chr, int lv, int stage, int code) {
    auto& slots = Stage_Chr.at(Index(chr)).at(Index(lv));
    slots.at(Index(stage)) = code;
    // Ten stages share one saved text, so changing stage 23 writes slots 20 to 29 again as block
    // 2. The other nine codes come from memory, which must therefore be loaded before the first
    // save.
    const int block = stage / kStagesPerBlock;
    const std::span<const int> codes(slots.begin() + block * kStagesPerBlock, kStagesPerBlock);
    FileSaveLoad::Save_StageStar(chr, lv, block, Info::GetArrayToString(codes));
}

void InGameInfo::Save_StageStar(int chr, int lv, int stage) {
    // Code 8 means the level bonus is paid; a replay must not turn it back into a plain 7.
    if (GetStageStar(chr, lv, stage) == 8) return;
    // StageTmpStar began as the stored result, so stars won in earlier runs survive a poorer
    // replay. This holds only if CurrentStar_Init ran for the same character, level and stage.
    Save_StageStar(chr, lv, stage, Info::GetStar_Int(StageTmpStar));
}

void InGameInfo::CurrentStar_Init(int chr, int lv, int stage) {
    csKey::SetInt(csKey::STARNUM, 0);
    // Must come before the first AddStar of a run, or stars of the stage played before would be
    // counted for this one.
    StageTmpStar = Info::GetStar_bool(GetStageStar(chr, lv, stage));
    StageObtainStar.fill(false);
    bGetObtainStar = true;
}

int InGameInfo::AddStar(int chr, int lv, int stage, int star) {
    if (star >= kStarCount) spdlog::error("Error AddStar Count : {}", star);
    if (star >= 0 && star < kStarCount) {
        StageTmpStar[Index(star)] = true;
        // The comparison is with the stored result, which stays unchanged until the save. If star
        // 0 is stored and the run picks up 0 and 2, only star 2 is marked as new, however often
        // either is added.
        if (!Info::GetStar_bool(GetStageStar(chr, lv, stage))[Index(star)]) StageObtainStar[Index(star)] = true;
    }
    return Info::GetStar_Int(StageTmpStar);
}

int InGameInfo::GetStageStar_Total(int chr) {
    // The maximum is an exclusive bound: at 5, stages 0 to 4 are counted. A character other than 0
    // or 1 has a maximum of 0 and gets the extra stars alone.
    const int stages = std::min(Info::StageMaxCount, GetMaxStageNum(chr));
    int total = 0;
    for (int stage = 0; stage < stages; ++stage)
        for (int lv = 0; lv < Info::StageLvCount; ++lv) total += Info::GetStar_int_Count(GetStageStar(chr, lv, stage));
    return total + ExtStarCount().Value();
}

void InGameInfo::ObtainStar_Init() {
    StageObtainStar.fill(false);
    bGetObtainStar = false;
}

// ---------------------------------------------------------------- inventory and equipment

const InGameInfo::InventoryRecord& InGameInfo::Record(int chr, int type, int item) const {
    // GunShared comes first so that both gun slots reach the same record. Only the item is raised
    // to 0, which lets the -1 of an empty slot be looked up; a wrong character or type throws.
    return Inventory.at(Index(chr)).at(Index(GunShared(type))).at(Index(std::max(item, 0)));
}

InGameInfo::InventoryRecord& InGameInfo::Record(int chr, int type, int item) {
    // Casting const away is allowed because this overload runs on a non-const object; it keeps the
    // index rules in one place.
    return const_cast<InventoryRecord&>(std::as_const(*this).Record(chr, type, item));
}

void InGameInfo::Load_Inventory() {
    for (int chr = 0; chr < Info::ChrCount; ++chr)
        for (int type : kOwnInventoryTypes)
            for (int item = 0; item < Info::GetInvenItemCount(type); ++item) {
                const std::vector<int> numbers = Info::GetStringToArray(FileSaveLoad::Load_Inventory(chr, type, item));
                std::copy(numbers.begin(), numbers.end(), Record(chr, type, item).begin());
            }
}

void InGameInfo::Load_EquipItem() {
    for (int chr = 0; chr < Info::ChrCount; ++chr) {
        const std::vector<int> numbers = Info::GetStringToArray(FileSaveLoad::Load_EquipInfo(chr));
        EquipArray equip{};
        // Surplus numbers are dropped and missing ones stay 0. That 0 means item 0, not an empty
        // slot, which is -1.
        std::copy_n(numbers.begin(), std::min(numbers.size(), equip.size()), equip.begin());
        SetItemEquipInfo(chr, equip);
    }
}

InGameInfo::InventoryRecord InGameInfo::GetInventory(int chr, int type, int item) const {
    return Record(chr, type, item);
}

void InGameInfo::Save_Inventory(int chr, int type, int item) {
    FileSaveLoad::Save_Inventory(chr, GunShared(type), item, Info::GetArrayToString(Record(chr, type, item)));
}

void InGameInfo::Save_Inventory_All() {
    for (int chr = 0; chr < Info::ChrCount; ++chr)
        for (int type : kOwnInventoryTypes)
            for (int item = 0; item < Info::GetInvenItemCount(type); ++item) Save_Inventory(chr, type, item);
}

void InGameInfo::SetExpInventoryItem(int chr, int type, int item, int lv, int exp) {
    InventoryRecord& record = Record(chr, type, item);
    record[0] = lv;
    record[1] = exp;
    // The record is saved at once, but the computed statistics keep the old level until
    // Stat_Update runs again.
    Save_Inventory(chr, type, item);
}

int InGameInfo::GetUseStarCount(int chr, int type, int item) const {
    type = GunShared(type);
    if (type < 0 || type >= Info::InvenTypeCount) return 0;
    // Reading the saved text means upgrades changed only in memory are not counted yet. Numbers 2
    // and 3 are the upgrade levels of stat 0 and stat 1; at() throws if the text holds fewer than
    // four.
    const std::vector<int> record = Info::GetStringToArray(FileSaveLoad::Load_Inventory(chr, type, item));
    return Stat::GetPriceTotal(type, item, 0, record.at(2)) + Stat::GetPriceTotal(type, item, 1, record.at(3));
}

int InGameInfo::GetUseStarCount_Total(int chr) const {
    int stars = 0;
    // Type 1 is left out of the list, so stars spent on guns are counted once and not once per gun
    // slot.
    for (int type : kOwnInventoryTypes)
        for (int item = 0; item < Info::GetInvenItemCount(type); ++item) stars += GetUseStarCount(chr, type, item);
    return stars;
}

InGameInfo::EquipArray& InGameInfo::GetItemEquipInfo(int chr) { return chr == 1 ? Chr1_itemEquipInfo : Chr0_itemEquipInfo; }

int InGameInfo::GetItemEquipInfo(int chr, int slot) { return GetItemEquipInfo(chr).at(Index(slot)); }

void InGameInfo::SetItemEquipInfo(int chr, const EquipArray& equip) {
    // GetItemEquipInfo hands out character 0's equipment for any number but 1, so without this
    // check an unknown character would overwrite it.
    if (chr != 0 && chr != 1) return;
    GetItemEquipInfo(chr) = equip;
    // Writing through the reference from GetItemEquipInfo skips this step; such a caller has to
    // call Stat_Update itself.
    if (chr == 0) Stat_Update(0);
}

// ---------------------------------------------------------------- statistics

void InGameInfo::Stat_Update(int chr) {
    if (chr != 0) return;
    using SLOT = EnumList::EQUIPWEAPON;
    const auto slot = [this](SLOT s) { return Chr0_itemEquipInfo[Index(ToInt(s))]; };
    Chr0_Gun0Stat = GetChr0_GunStat(0, slot(SLOT::Gun_0));
    // Without a second gun its last statistics stay.
    if (slot(SLOT::Gun_1) != -1) Chr0_Gun1Stat = GetChr0_GunStat(1, slot(SLOT::Gun_1));
    Chr0_HammerStat = GetChr0_HammerStat(slot(SLOT::Hammer));
    Chr0_ArmorStat = GetChr0_ArmorStat(slot(SLOT::Armor));
    Chr0_ItemStat = GetChr0_ItemStat(slot(SLOT::Item));
}

InGameInfo::StatArray InGameInfo::GetChr0_GunStat(int gunType, int gun) const {
    const InventoryRecord record = GetInventory(0, 0, gun);
    // Item level 3 with two upgrades gives stat level 5. A negative sum is raised to 0 before the
    // tables are asked.
    const int powerLv = std::max(StatLevel(record, 0), 0);
    const int bulletLv = std::max(StatLevel(record, 1), 0);
    const glm::vec2 power = Stat::GetGunPower(gun, powerLv);
    StatArray stat{power.x, power.y, Stat::GetGunSpeed(gun), static_cast<float>(Stat::GetGunBulletCount(gun, bulletLv)),
                   Stat::GetGunStun(gun)};
    // The record is the shared one of type 0, but gunType still tells the two slots apart here.
    // The item level, already part of both stat levels, is passed once more by itself.
    return up_ItemLvInfo::GetBaseStatToItemLvStat(gunType, gun, record[0], stat);
}

InGameInfo::StatArray InGameInfo::GetChr0_HammerStat(int hammer) const {
    const InventoryRecord record = GetInventory(0, 3, hammer);
    const glm::vec2 power = Stat::GetHammerPower(hammer, StatLevel(record, 0));
    // The level of stat 1 drives two entries, the third and the door power in the fifth.
    StatArray stat{power.x, power.y, static_cast<float>(Stat::GetHammerEtcPower(hammer, StatLevel(record, 1))),
                   Stat::GetHammerStun(hammer), static_cast<float>(Stat::GetHammerDoorPower(hammer, StatLevel(record, 1)))};
    return up_ItemLvInfo::GetBaseStatToItemLvStat(3, hammer, record[0], stat);
}

InGameInfo::StatArray InGameInfo::GetChr0_ArmorStat(int armor) const {
    const InventoryRecord record = GetInventory(0, 2, armor);
    // The first two entries follow the upgrades; the third depends on the item level alone, and
    // the last two are unused places of the common array.
    StatArray stat{static_cast<float>(Stat::GetArmorHp(armor, StatLevel(record, 0))),
                   static_cast<float>(Stat::GetArmorDef(armor, StatLevel(record, 1))),
                   static_cast<float>(Stat::GetArmorEtcPower(armor, record[0])), 0.0f, 0.0f};
    return up_ItemLvInfo::GetBaseStatToItemLvStat(2, armor, record[0], stat);
}

InGameInfo::StatArray InGameInfo::GetChr0_ItemStat(int item) const {
    const InventoryRecord record = GetInventory(0, 4, item);
    const glm::vec2 power = Stat::GetItemPower(item, StatLevel(record, 0));
    StatArray stat{power.x, power.y, Stat::GetItemTime(item, StatLevel(record, 1)),
                   static_cast<float>(Stat::GetItemEtc(item, record[0])), 0.0f};
    return up_ItemLvInfo::GetBaseStatToItemLvStat(4, item, record[0], stat);
}

// ---------------------------------------------------------------- tamper-resistant values

rt::Reactive<int>& InGameInfo::ExtStarCount() {
    if (!extStarCount_) {
        extStarCount_ = std::make_unique<rt::Reactive<int>>(rt::Prefs::Secure().GetInt(kExtStarCountKey, 0));
        // Subscribed only after the stored value is in place; from then on callers just set the
        // value, with no save call of their own.
        extStarCount_->Subscribe([](int v) { rt::Prefs::Secure().SetInt(kExtStarCountKey, v); });
    }
    return *extStarCount_;
}

rt::Reactive<float>& InGameInfo::HealthCount() {
    if (!healthCount_) {
        healthCount_ = std::make_unique<rt::Reactive<float>>(rt::Prefs::Secure().GetFloat(kHealthCountKey, kHealthDefault));
        healthCount_->Subscribe([](float v) { rt::Prefs::Secure().SetFloat(kHealthCountKey, v); });
        return *healthCount_;
    }
    // Recovery can overshoot, for example 0.95 plus a step of 0.1. The next call here brings 1.05
    // back to 1, and the subscription stores the corrected value.
    healthCount_->SetValue(std::clamp(healthCount_->Value(), 0.0f, 1.0f));
    return *healthCount_;
}

rt::Reactive<rt::DateTime>& InGameInfo::OfflineTime() {
    if (!offlineTime_) {
        const auto stored = rt::DateTime::ParseG(rt::Prefs::Secure().GetString(kOfflineTimeKey));
        // A time that cannot be parsed is replaced by the present, so no absence is credited for
        // it.
        offlineTime_ = std::make_unique<rt::Reactive<rt::DateTime>>(stored.value_or(rt::DateTime::Now()));
        offlineTime_->Subscribe([](const rt::DateTime& v) { rt::Prefs::Secure().SetString(kOfflineTimeKey, v.FormatG()); });
    }
    return *offlineTime_;
}

// ---------------------------------------------------------------- health recovery

void InGameInfo::RecoverOfflineHealth(double periodSeconds, const rt::DateTime& now) {
    if (periodSeconds <= 0.0) return;
    const auto elapsed = std::max<std::int64_t>(now.SecondsSince(OfflineTime().Value()), 0);
    // Health tops out at 1, so a long absence needs no more steps than a full bar.
    const double steps = std::min(static_cast<double>(elapsed) / periodSeconds, kFullBarSteps);
    // Only whole periods count: 250 seconds at a period of 100 give 2 steps. OfflineTime is not
    // moved here, so a second call before the next leave would credit the same absence again.
    AddRecoverHealth(static_cast<int>(steps));
}

void InGameInfo::AddRecoverHealth(int steps) {
    auto& health = HealthCount();
    health.SetValue(health.Value() + static_cast<float>(steps) * Info::RecoverHealthCount);
}

// ---------------------------------------------------------------- leaving the game

void InGameInfo::LeaveNow() { OfflineTime().SetValue(rt::DateTime::Now()); }

void InGameInfo::OnApplicationPause(bool paused) {
    // Resuming must leave the time alone, since the length of the absence is still to be measured
    // from it.
    if (paused) LeaveNow();
}

void InGameInfo::OnApplicationQuit() { LeaveNow(); }
