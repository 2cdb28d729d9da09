#pragma once
// The player's progress in memory: base information, the star result of every stage at every
// difficulty level, the inventory and equipment with the statistics computed from them, the
// stars of the stage being played, the keys picked up in it, and three values of the
// tamper-resistant store (extra stars, health, the time the game was last left). It loads from
// and saves to the save files; the manager offers it to the rest of the game.
#include "core/EnumList.hpp"
#include "core/Info.hpp"
#include "core/up_ItemLvInfo.hpp"
#include "platform/reactive/Reactive.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/time/DateTime.hpp"

#include <array>
#include <memory>
#include <vector>

class InGameInfo : public rt::Behaviour {
public:
    using BASEINFOTYPE = EnumList::BASEINFOTYPE;
    using StatArray = up_ItemLvInfo::StatArray;

    static constexpr int ItemInfoCount = 5;  // numbers per inventory record
    static constexpr int kStageSlots = Info::StageBlockCount * 10;
    static constexpr int kItemSlots = 10;  // room per inventory type
    static constexpr int kStarCount = 3;

    // Item level, experience, the upgrade levels of stat 0 and 1, and a spare number.
    using InventoryRecord = std::array<int, ItemInfoCount>;
    using EquipArray = std::array<int, Info::EquipCount>;
    using StarFlags = std::array<bool, kStarCount>;

    // Tamper-resistant keys and what an absent value reads as.
    static constexpr std::string_view kExtStarCountKey = "ExtStarCount";
    static constexpr std::string_view kHealthCountKey = "HealthCount";
    static constexpr std::string_view kOfflineTimeKey = "OfflineTime";
    static constexpr float kHealthDefault = 1.0f;

    // ---- base information
    std::vector<int> BaseInfo = std::vector<int>(10, 0);
    void Load_BaseInfo();
    void Save_BaseInfo();
    // An index the loaded record has no number for reads 0.
    int GetBaseInfo(BASEINFOTYPE type) const;
    // Memory only; saving is the caller's step. A record loaded short grows to hold the index.
    void SetBaseInfo(BASEINFOTYPE type, int value, bool add = false);
    // Max_0_Stage for character 0, Max_1_Stage for character 1, 0 otherwise.
    int GetMaxStageNum(int chr) const;

    // ---- stage stars: [character][difficulty level][stage slot] star codes
    std::array<std::array<std::array<int, kStageSlots>, Info::StageLvCount>, Info::ChrCount> Stage_Chr{};
    StarFlags StageTmpStar{};    // the stored result plus the stars picked up in this run
    StarFlags StageObtainStar{};  // stars picked up in this run that the stored result lacked
    bool bGetObtainStar = false;
    void Load_StageStar();
    // A negative stage reads slot 0.
    int GetStageStar(int chr, int lv, int stage) const;
    // Stores the code and writes the ten codes of the stage's block to its file.
    void Save_StageStar(int chr, int lv, int stage, int code);
    // Stores the run's stars, unless the result is 8 (bonus already paid).
    void Save_StageStar(int chr, int lv, int stage);
    void CurrentStar_Init(int chr, int lv, int stage);
    // Returns the code of the run's stars; a star number outside 0-2 changes nothing.
    int AddStar(int chr, int lv, int stage, int star);
    bool GetStageTmpStar(int star) const { return StageTmpStar.at(star); }
    // Stars of every level of the unlocked stages, plus the extra stars.
    int GetStageStar_Total(int chr);
    void ObtainStar_Init();
    bool GetObtainStar() const { return bGetObtainStar; }
    void SetObtainStar(bool state) { bGetObtainStar = state; }
    const StarFlags& GetObtainStarInfo() const { return StageObtainStar; }

    // ---- inventory and equipment (inventory type 1 is the gun inventory of type 0)
    std::array<std::array<std::array<InventoryRecord, kItemSlots>, Info::InvenTypeCount>, Info::ChrCount> Inventory{};
    EquipArray Chr0_itemEquipInfo{};
    EquipArray Chr1_itemEquipInfo{};
    void Load_Inventory();
    // Each character's equipment from its save file.
    void Load_EquipItem();
    // The second gun slot keeps its records with the first: the inventory type a slot reads.
    static int GunShared(int type) { return type == 1 ? 0 : type; }
    // A copy; a negative item reads item 0; either gun slot reads the guns' records.
    InventoryRecord GetInventory(int chr, int type, int item) const;
    void Save_Inventory(int chr, int type, int item);
    void Save_Inventory_All();
    void SetExpInventoryItem(int chr, int type, int item, int lv, int exp);
    // Stars spent on an item's upgrades, read from its save file.
    int GetUseStarCount(int chr, int type, int item) const;
    int GetUseStarCount_Total(int chr) const;
    // The live equipment of a character: writes into it change the equipment at once.
    EquipArray& GetItemEquipInfo(int chr);
    int GetItemEquipInfo(int chr, int slot);
    // Replaces a character's equipment; for character 0 the statistics are computed again.
    void SetItemEquipInfo(int chr, const EquipArray& equip);

    // ---- statistics of character 0's equipment
    StatArray Chr0_Gun0Stat{}, Chr0_Gun1Stat{}, Chr0_HammerStat{}, Chr0_ArmorStat{}, Chr0_ItemStat{};
    void Stat_Update(int chr);
    const StatArray& GetChr0_GunStat(int slot) const { return slot == 0 ? Chr0_Gun0Stat : Chr0_Gun1Stat; }
    const StatArray& GetChr0_HammerStat() const { return Chr0_HammerStat; }
    const StatArray& GetChr0_ArmorStat() const { return Chr0_ArmorStat; }
    const StatArray& GetChr0_ItemStat() const { return Chr0_ItemStat; }
    // The statistics any item would have with its current record.
    StatArray GetChr0_GunStat(int gunType, int gun) const;
    StatArray GetChr0_HammerStat(int hammer) const;
    StatArray GetChr0_ArmorStat(int armor) const;
    StatArray GetChr0_ItemStat(int item) const;

    // ---- keys picked up in the stage, by TRIGGERITEMKEY
    std::array<int, 5> ItemKeyList{};
    void AddItemKey(EnumList::TRIGGERITEMKEY key, int n) { ItemKeyList.at(ToIndex(key)) += n; }
    int GetItemKey(EnumList::TRIGGERITEMKEY key) const { return ItemKeyList.at(ToIndex(key)); }
    void ItemKey_Init() { ItemKeyList.fill(0); }

    // ---- tamper-resistant values, made from their keys on first use and stored on every change
    rt::Reactive<int>& ExtStarCount();
    // Kept within 0-1: every read after the first puts a value outside back in range.
    rt::Reactive<float>& HealthCount();
    rt::Reactive<rt::DateTime>& OfflineTime();

    // ---- health recovery
    // Health earned while away: one recovery step per whole period since OfflineTime. A clock
    // that went backwards earns nothing.
    void RecoverOfflineHealth(double periodSeconds, const rt::DateTime& now);
    void AddRecoverHealth(int steps);

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static std::size_t ToIndex(EnumList::TRIGGERITEMKEY key) { return static_cast<std::size_t>(ToInt(key)); }
    const InventoryRecord& Record(int chr, int type, int item) const;
    InventoryRecord& Record(int chr, int type, int item);
    void SetStageBlockStar(int chr, int lv, int block, const std::vector<int>& codes);
    void LeaveNow();

    std::unique_ptr<rt::Reactive<int>> extStarCount_;
    std::unique_ptr<rt::Reactive<float>> healthCount_;
    std::unique_ptr<rt::Reactive<rt::DateTime>> offlineTime_;
};
