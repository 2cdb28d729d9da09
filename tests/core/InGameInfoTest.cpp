// The progress store on real save files and a real tamper-resistant store.
#include "core/FileSaveLoad.hpp"
#include "core/InGameInfo.hpp"
#include "core/csKey.hpp"
#include "platform/WarningLog.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/time/Engine.hpp"
#include "core/Stat.hpp"

#include "support/RecordBytes.hpp"
#include "support/TempDataFolder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using F = FileSaveLoad;
using BASEINFOTYPE = EnumList::BASEINFOTYPE;
using Record = InGameInfo::InventoryRecord;

// Every test starts with one store on an empty temporary data folder. The folder is declared
// first, so it is built before the engine and outlives it. The helpers read and write record files
// directly, which lets a test tell what is on disk from what the store holds in memory.
class Progress : public ::testing::Test {
protected:
    void SetUp() override { info = NewStore(); }

    // Each call makes another game object with its own store while earlier ones stay alive. All of
    // them share the same data folder and preferences, so a second store stands for a later start
    // of the game: it sees only what the first one persisted.
    InGameInfo* NewStore() { return rt::GameObject::Create("InGameInfo")->AddComponent<InGameInfo>(); }
    // Returns the decoded text as an optional. An empty optional compares unequal to a string, so
    // an EXPECT_EQ on Text fails where there is nothing to decode.
    std::optional<std::string> Text(const std::string& name) const {
        return record_bytes::Decode(record_bytes::ReadFile(data.saves() / (name + ".dat")));
    }
    // The save folder is created first because a test may plant a record before the store has
    // saved anything.
    void Put(const std::string& name, const std::string& text) const {
        F::CreateSaveDir();
        record_bytes::WriteFile(data.saves() / (name + ".dat"), record_bytes::Encode(text));
    }
    // Flips one bit of a sealed tamper-resistant value in the database file.
    void TamperSecure(const std::string& key) const {
        // Opens the database beside the running store and edits the row behind its back. The key
        // must already be stored: the ASSERT leaves only this helper when the row is absent, and
        // the calling test goes on.
        rt::PrefsDatabase db(data.path() / "prefs.sqlite");
        auto select = db.Prepare("SELECT sealed FROM secure_prefs WHERE key = ?1");
        select.BindText(1, key);
        ASSERT_TRUE(select.Step()) << key;
        std::vector<std::uint8_t> sealed = select.ColumnBlob(0);
        // XOR with 1 always changes the last byte, while the length of the value and its key stay
        // as they were. Only the content check can notice it.
        sealed.back() ^= 1;
        db.Prepare("UPDATE secure_prefs SET sealed = ?2 WHERE key = ?1").BindText(1, key).BindBlob(2, sealed).Run();
    }

    TempDataFolder data;
    rt::Engine engine;
    InGameInfo* info = nullptr;
};

// ---------------------------------------------------------------- base information

TEST_F(Progress, BaseInformationTakesTheLengthOfItsRecord) {
    // The third number answers for Current_0_Stage, so that entry is index 2. CashCount lies
    // beyond the record and must read 0 without making the array longer, which the save that
    // follows proves.
    Put("BaseInfo", "1/2/3");
    info->Load_BaseInfo();
    EXPECT_EQ(info->BaseInfo, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(info->GetBaseInfo(BASEINFOTYPE::Current_0_Stage), 3);
    EXPECT_EQ(info->GetBaseInfo(BASEINFOTYPE::CashCount), 0) << "an index the record lacks reads 0";
    info->Save_BaseInfo();
    EXPECT_EQ(Text("BaseInfo"), "1/2/3");
    info->SetBaseInfo(BASEINFOTYPE::CashCount, 5);
    // With true as third argument the 4 is added to the stored 5, giving 9. The first write grew
    // the array from 3 numbers to 10, filling the gap with zeros, so CashCount is index 9.
    info->SetBaseInfo(BASEINFOTYPE::CashCount, 4, true);
    info->Save_BaseInfo();
    EXPECT_EQ(Text("BaseInfo"), "1/2/3/0/0/0/0/0/0/9");

    Put("BaseInfo", "1/2/3/4/5/2/7/8/9/10/11/12");
    info->Load_BaseInfo();
    EXPECT_EQ(info->BaseInfo.size(), 12u);
    info->Save_BaseInfo();
    EXPECT_EQ(Text("BaseInfo"), "1/2/3/4/5/2/7/8/9/10/11/12") << "numbers this game does not know are kept";
}

TEST_F(Progress, HighestStageOfEachCharacter) {
    // The values differ so that each result tells its slot: character 0 gets the 7 at index 3 and
    // character 1 the 9 at index 1, while character 2 gets 0.
    info->BaseInfo = {4, 9, 2, 7, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(info->GetMaxStageNum(0), 7);
    EXPECT_EQ(info->GetMaxStageNum(1), 9);
    EXPECT_EQ(info->GetMaxStageNum(2), 0);
}

// ---------------------------------------------------------------- stage stars

TEST_F(Progress, StageStarsLiveInBlocksOfTenPerLevel) {
    // A stage number splits into block and place: stage 27 is block 2, place 7, which holds 8
    // here. The level is part of the file name, so the same stage on level 0 still reads 0.
    Put("ChrStar_0_lv1_block2", "1/2/3/4/5/6/7/8/0/1");
    info->Load_StageStar();
    EXPECT_EQ(info->GetStageStar(0, 1, 20), 1);
    EXPECT_EQ(info->GetStageStar(0, 1, 27), 8);
    EXPECT_EQ(info->GetStageStar(0, 0, 27), 0);
    EXPECT_EQ(Text("ChrStar_0_lv3_block5"), "0/0/0/0/0/0/0/0/0/0") << "missing star files get their default";

    info->Save_StageStar(0, 2, 0, 6);
    EXPECT_EQ(info->GetStageStar(0, 2, -3), 6) << "a negative stage reads stage 0";

    // Stage 23 is place 3 of block 2, so the 4 there becomes 7. The other nine numbers of the
    // block must come through unchanged, and the block next to it keeps its zeros.
    info->Save_StageStar(0, 1, 23, 7);
    EXPECT_EQ(Text("ChrStar_0_lv1_block2"), "1/2/3/7/5/6/7/8/0/1");
    EXPECT_EQ(Text("ChrStar_0_lv1_block1"), "0/0/0/0/0/0/0/0/0/0");
}

TEST_F(Progress, ARunAddsItsStarsToTheStoredResultAndNeverTouchesCodeEight) {
    struct Case {
        int stored;
        std::vector<int> picked;
        int saved;
        std::array<bool, 3> newlyObtained;
    };
    // Codes 1, 2 and 3 stand for star 0, 1 or 2 alone, 4 for stars 0 and 1, and 7 for all three.
    // Picking star 1 on a stored 1 therefore saves 4. Only stars the stored code lacks count as
    // newly obtained, so picking 0 and 2 on a stored 7 reports none.
    const std::vector<Case> cases = {
        {1, {1}, 4, {false, true, false}},
        {0, {}, 0, {false, false, false}},
        {2, {0}, 4, {true, false, false}},
        {3, {0, 1}, 7, {true, true, false}},
        {5, {}, 5, {false, false, false}},
        {7, {0, 2}, 7, {false, false, false}},
        {8, {0, 1, 2}, 8, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        info->Save_StageStar(0, 3, 12, c.stored);
        // A leftover 9 makes the reset visible: CurrentStar_Init has to bring the count back to 0,
        // whatever the run before left.
        csKey::SetInt(csKey::STARNUM, 9);
        info->CurrentStar_Init(0, 3, 12);
        EXPECT_EQ(csKey::GetInt(csKey::STARNUM), 0);
        EXPECT_TRUE(info->GetObtainStar());
        for (int star : c.picked) info->AddStar(0, 3, 12, star);
        EXPECT_EQ(info->GetObtainStarInfo(), c.newlyObtained);
        const std::string before = record_bytes::ReadFile(data.saves() / "ChrStar_0_lv3_block1.dat");
        // Without a code this overload commits the run, merging the picked stars with the stored
        // result. The overload with a fourth argument, used at the top of the loop, writes the
        // code as given and so can plant any starting state, 8 included.
        info->Save_StageStar(0, 3, 12);
        EXPECT_EQ(info->GetStageStar(0, 3, 12), c.saved);
        // Stage 12 is the third number of block 1, hence index 2. Reading the file as well as the
        // store shows that the result has reached the disk.
        EXPECT_EQ(Info::GetStringToArray(*Text("ChrStar_0_lv3_block1")).at(2), c.saved);
        if (c.stored == 8) {
            EXPECT_EQ(record_bytes::ReadFile(data.saves() / "ChrStar_0_lv3_block1.dat"), before) << "not written";
        }
    }
    info->ObtainStar_Init();
    EXPECT_FALSE(info->GetObtainStar());
    EXPECT_EQ(info->GetObtainStarInfo(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(Progress, AddStarReturnsTheRunsCodeAndRefusesUnknownStars) {
    // The run starts with no stars. Star 2 alone gives code 3 and star 0 on top gives 6, so the
    // result depends on the set of stars and is not a count.
    info->CurrentStar_Init(0, 0, 4);
    EXPECT_EQ(info->AddStar(0, 0, 4, 2), 3);
    EXPECT_EQ(info->AddStar(0, 0, 4, 0), 6);
    WarningLog log;
    // Valid stars are 0 to 2. A number on either side of that range leaves the flags alone and
    // returns the run's code as it stands, still 6.
    EXPECT_EQ(info->AddStar(0, 0, 4, 3), 6);
    EXPECT_THAT(log.Text(), testing::HasSubstr("Error AddStar Count : 3"));
    EXPECT_EQ(info->AddStar(0, 0, 4, -1), 6);
    EXPECT_EQ(info->StageTmpStar, (std::array<bool, 3>{true, false, true}));
}

TEST_F(Progress, StarTotalCountsUnlockedStagesOfEveryLevelAndTheExtraStars) {
    // The stored maximum works as an exclusive bound: 3 unlocks stages 0, 1 and 2. The first total
    // is 1 + 2 + 3 + 3 from the levels plus 5 extra stars, 14 in all.
    info->SetBaseInfo(BASEINFOTYPE::Max_0_Stage, 3);
    info->Save_StageStar(0, 0, 0, 1);   // 1 star
    info->Save_StageStar(0, 1, 0, 4);   // 2
    info->Save_StageStar(0, 3, 2, 8);   // 3: bonus paid still counts three
    info->Save_StageStar(0, 2, 1, 7);   // 3
    info->Save_StageStar(0, 0, 3, 7);   // stage 3 is not unlocked yet
    info->ExtStarCount().SetValue(5);
    EXPECT_EQ(info->GetStageStar_Total(0), 1 + 2 + 3 + 3 + 5);
    // Raising the maximum to 99 brings in stage 3 and its three stars, for 17. Stage 45 adds
    // nothing, because the count also stops at the last stage that exists, however high the stored
    // maximum is.
    info->SetBaseInfo(BASEINFOTYPE::Max_0_Stage, 99);
    info->Save_StageStar(0, 0, 45, 7);  // past the last stage
    EXPECT_EQ(info->GetStageStar_Total(0), 1 + 2 + 3 + 3 + 3 + 5);
}

// ---------------------------------------------------------------- inventory and equipment

TEST_F(Progress, BothGunSlotsShareTheGunInventory) {
    // The two files disagree on purpose. Type 1 must answer with the record of type 0, so the -1
    // in its own file may never show up.
    Put("ChrItemInfo_0_0_2", "3/17/2/1/9");
    Put("ChrItemInfo_0_1_2", "-1/0/0/0/0");
    info->Load_Inventory();
    EXPECT_EQ(info->GetInventory(0, 1, 2), (Record{3, 17, 2, 1, 9}));
    EXPECT_EQ(info->GetInventory(0, 0, 2), (Record{3, 17, 2, 1, 9}));
    EXPECT_EQ(info->GetInventory(0, 0, -4), info->GetInventory(0, 0, 0)) << "a negative item reads item 0";

    // Level and experience are the first two numbers, and they become 4 and 0 while the other
    // three stay. A write through type 1 lands in the file of type 0, and the file of type 1 is
    // left as it was.
    info->SetExpInventoryItem(0, 1, 2, 4, 0);
    EXPECT_EQ(Text("ChrItemInfo_0_0_2"), "4/0/2/1/9");
    EXPECT_EQ(Text("ChrItemInfo_0_1_2"), "-1/0/0/0/0");
}

TEST_F(Progress, SavingEveryRecordWritesEachOwnRecordOnce) {
    info->Load_Inventory();
    // The load fills the memory, then the folder is removed, so every file found below was written
    // by Save_Inventory_All. That call also has to create the folder again, or the directory
    // iterator would throw.
    std::filesystem::remove_all(data.saves());
    info->Save_Inventory_All();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.saves())) {
        ++files;
        // Searching backwards from position 0 can match only at the start of the name, so npos
        // means the name does not begin with this prefix.
        EXPECT_EQ(entry.path().filename().string().rfind("ChrItemInfo_0_1_", 0), std::string::npos)
            << "type 1 is the gun inventory of type 0";
    }
    EXPECT_EQ(files, 7 + 5 + 5 + 3);
    EXPECT_EQ(Text("ChrItemInfo_0_3_0"), "0/0/0/0/0");
}

TEST_F(Progress, StarsSpentAreReadFromTheSaveFile) {
    info->Load_Inventory();  // all at their defaults in memory
    // The record is changed after the load and not loaded again. Memory still holds zeros, so a
    // count taken from there would be 0 instead of 90.
    Put("ChrItemInfo_0_4_0", "0/0/2/3/0");
    // The third and fourth numbers are the two upgrade levels, each paid for step by step. Level 2
    // costs 10 + 20 and level 3 costs 10 + 20 + 30, together 90.
    EXPECT_EQ(info->GetUseStarCount(0, 4, 0), (10 + 20) + (10 + 20 + 30));
    Put("ChrItemInfo_0_0_1", "0/0/1/2/0");
    EXPECT_EQ(info->GetUseStarCount(0, 1, 1), 1 + (2 + 4)) << "type 1 counts the gun record";
    EXPECT_EQ(info->GetUseStarCount(0, 5, 0), 0);
    // The gun record can be asked for under types 0 and 1 but enters the total once: 90 + 7, not
    // 90 + 14.
    EXPECT_EQ(info->GetUseStarCount_Total(0), 90 + 7);
}

// The game sets no cap on item and upgrade levels; a record far beyond anything playable counts
// as the highest level the statistics compute, and costs no more time than that.
TEST_F(Progress, AbsurdLevelsCountAsTheHighestLevel) {
    const std::string cap = std::to_string(Stat::MaxLv);
    const std::string absurd = "2000000000/0/2000000000/2000000000/0";
    // Type 1 is left out because it shares the gun record of type 0.
    for (int type : {0, 2, 3, 4}) {
        SCOPED_TRACE(type);
        const std::string name = F::InventoryName(0, type, 1);
        Put(name, cap + "/0/" + cap + "/" + cap + "/0");
        info->Load_Inventory();
        const int capStars = info->GetUseStarCount(0, type, 1);
        const InGameInfo::StatArray capStats[] = {info->GetChr0_GunStat(0, 1), info->GetChr0_ArmorStat(1),
                                                  info->GetChr0_HammerStat(1), info->GetChr0_ItemStat(1)};
        EXPECT_EQ(capStars, Stat::GetPriceTotal(type, 1, 0, Stat::MaxLv) + Stat::GetPriceTotal(type, 1, 1, Stat::MaxLv));
        Put(name, absurd);
        // The star count reads the file, so it sees the new record at once. The statistics come
        // from memory, which is why the inventory is loaded again before they are computed.
        EXPECT_EQ(info->GetUseStarCount(0, type, 1), capStars);
        info->Load_Inventory();
        const InGameInfo::StatArray stats[] = {info->GetChr0_GunStat(0, 1), info->GetChr0_ArmorStat(1),
                                               info->GetChr0_HammerStat(1), info->GetChr0_ItemStat(1)};
        for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(stats[kind], capStats[kind]) << kind;
    }
}

TEST_F(Progress, EquippingComputesTheStatisticsWithTheItemLevelBonus) {
    // Gun 0 is owned at item level 1. A first number of -1 marks gun 3 as not owned.
    Put("ChrItemInfo_0_0_0", "1/0/0/0/0");
    Put("ChrItemInfo_0_0_3", "-1/0/0/0/0");
    info->Load_Inventory();
    // Gun 0 at item level 1: power 2-4 at stat level 1 plus the first bonus tier (15), 0.1 s
    // between shots, 103 bullets, 0.1 s stun.
    info->SetItemEquipInfo(0, {0, -1, 0, 0, -1});
    EXPECT_EQ(info->GetChr0_GunStat(0), (InGameInfo::StatArray{17, 19, 0.1f, 103, 0.1f}));
    EXPECT_EQ(info->GetChr0_GunStat(1), (InGameInfo::StatArray{})) << "no second gun, nothing computed";
    // Gun 0 moves to the second slot and must give the same figures there, since they depend on
    // the gun and not on the slot.
    info->SetItemEquipInfo(0, {3, 0, 0, 0, -1});
    EXPECT_EQ(info->GetChr0_GunStat(1), (InGameInfo::StatArray{17, 19, 0.1f, 103, 0.1f}));
    info->SetItemEquipInfo(0, {0, -1, 0, 0, -1});
    EXPECT_EQ(info->GetChr0_GunStat(1), (InGameInfo::StatArray{17, 19, 0.1f, 103, 0.1f})) << "the last second gun stays";
    // A gun not owned counts its stat levels as 0 and has no bonus.
    const InGameInfo::StatArray unowned = info->GetChr0_GunStat(0, 3);
    EXPECT_EQ(unowned[3], static_cast<float>(Stat::GetGunBulletCount(3, 0)));
    EXPECT_EQ(unowned[0], Stat::GetGunPower(3, 0).x);

    // The call returns a reference to the stored array, so assigning through it changes the
    // equipment directly. No statistics are asked for after this write.
    info->GetItemEquipInfo(0)[4] = 2;
    EXPECT_EQ(info->GetItemEquipInfo(0, 4), 2) << "the equipment array is live";
    // Character 1 has an array of its own; slot 0 of character 0 must still read 0 afterwards.
    info->SetItemEquipInfo(1, {1, 1, 1, 1, 1});
    EXPECT_EQ(info->Chr1_itemEquipInfo, (InGameInfo::EquipArray{1, 1, 1, 1, 1}));
    EXPECT_EQ(info->GetItemEquipInfo(0, 0), 0);
}

TEST_F(Progress, KeysCountPerKindUntilCleared) {
    using KEY = EnumList::TRIGGERITEMKEY;
    info->AddItemKey(KEY::Heal, 2);
    info->AddItemKey(KEY::Key, 1);
    info->AddItemKey(KEY::Heal, 1);
    EXPECT_EQ(info->GetItemKey(KEY::Heal), 3);
    EXPECT_EQ(info->GetItemKey(KEY::Electric), 0);
    info->ItemKey_Init();
    EXPECT_EQ(info->GetItemKey(KEY::Heal), 0);
}

// ---------------------------------------------------------------- tamper-resistant values

TEST_F(Progress, HealthIsClampedOnEveryReadAfterTheFirstAndStoredBack) {
    struct Case {
        float stored, firstRead, laterRead;
    };
    const std::vector<Case> cases = {{1.3f, 1.3f, 1.0f}, {-0.2f, -0.2f, 0.0f}, {0.55f, 0.55f, 0.55f}, {1.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The value goes straight into the secure preferences before the store is made, so it has
        // not passed through the store's setter and may be out of range.
        rt::Prefs::Secure().SetFloat("HealthCount", c.stored);
        InGameInfo* fresh = NewStore();
        EXPECT_FLOAT_EQ(fresh->HealthCount().Value(), c.firstRead);
        EXPECT_FLOAT_EQ(fresh->HealthCount().Value(), c.laterRead);
        // The second read does more than return the clamped number: it also replaces the stored
        // one, so 1.3 becomes 1.0 in the preferences.
        EXPECT_FLOAT_EQ(rt::Prefs::Secure().GetFloat("HealthCount"), c.laterRead);
    }
    info->HealthCount().SetValue(1.3f);
    EXPECT_FLOAT_EQ(rt::Prefs::Secure().GetFloat("HealthCount"), 1.3f) << "every change is stored";
    // After a SetValue the very next read clamps. The one unclamped read belongs to a value that
    // has just come from the preferences.
    EXPECT_FLOAT_EQ(info->HealthCount().Value(), 1.0f);
    EXPECT_FLOAT_EQ(rt::Prefs::Secure().GetFloat("HealthCount"), 1.0f);
}

TEST_F(Progress, ValuesSurviveTheStoreAndTamperedOnesReadAsAbsent) {
    info->ExtStarCount().SetValue(12);
    info->HealthCount().SetValue(0.25f);
    info->OfflineTime().SetValue(rt::DateTime(2024, 2, 29, 23, 5, 9));
    // The time is stored as text with the month first and a 24-hour clock. The leap day checks
    // that the date survives the way there and back.
    EXPECT_EQ(rt::Prefs::Secure().GetString("OfflineTime"), "02/29/2024 23:05:09");
    InGameInfo* later = NewStore();
    EXPECT_EQ(later->ExtStarCount().Value(), 12);
    EXPECT_FLOAT_EQ(later->HealthCount().Value(), 0.25f);
    EXPECT_EQ(later->OfflineTime().Value(), rt::DateTime(2024, 2, 29, 23, 5, 9));

    WarningLog log;
    TamperSecure("ExtStarCount");
    TamperSecure("HealthCount");
    InGameInfo* tampered = NewStore();
    // A damaged value falls back to its default, 0 for the extra stars and 1.0 for health. Neither
    // equals what was stored before, 12 and 0.25, so an old value slipping through would show.
    EXPECT_EQ(tampered->ExtStarCount().Value(), 0);
    EXPECT_FLOAT_EQ(tampered->HealthCount().Value(), 1.0f);
}

TEST_F(Progress, OfflineTimeIsNowWhenAbsentOrUnreadable) {
    for (const char* stored : {"", "yesterday", "2024-02-29 23:05:09"}) {
        SCOPED_TRACE(stored);
        // An entry is written only when there is text to write; otherwise the key stays absent.
        // The last entry is a real date in another layout, which must be refused like any other
        // unreadable text.
        if (*stored) rt::Prefs::Secure().SetString("OfflineTime", stored);
        const rt::DateTime before = rt::DateTime::Now();
        const rt::DateTime read = NewStore()->OfflineTime().Value();
        // Checked from both sides, because the difference is signed: a time far in the past or far
        // in the future would pass one of the two checks.
        EXPECT_LE(before.SecondsSince(read), 1);
        EXPECT_LE(read.SecondsSince(before), 1);
    }
}

TEST_F(Progress, LeavingTheGameStoresTheTime) {
    // A date years back makes a fresh stamp easy to tell from one that was never written.
    info->OfflineTime().SetValue(rt::DateTime(2020, 1, 1));
    engine.Step(1.0 / 60.0);
    engine.SetApplicationPaused(true);
    const auto stored = rt::DateTime::ParseG(rt::Prefs::Secure().GetString("OfflineTime"));
    ASSERT_TRUE(stored);
    EXPECT_LE(rt::DateTime::Now().SecondsSince(*stored), 1);

    // Planted again while the game is paused, so that the resume alone is tested. It also gives
    // the quit below an old time to replace.
    info->OfflineTime().SetValue(rt::DateTime(2020, 1, 1));
    engine.SetApplicationPaused(false);
    EXPECT_EQ(info->OfflineTime().Value(), rt::DateTime(2020, 1, 1)) << "resuming is not leaving";
    engine.Quit();
    EXPECT_LE(rt::DateTime::Now().SecondsSince(*rt::DateTime::ParseG(rt::Prefs::Secure().GetString("OfflineTime"))), 1);
}

TEST_F(Progress, HealthRecoversOneStepPerWholePeriodAway) {
    const rt::DateTime left(2025, 6, 1, 12, 0, 0);
    struct Case {
        float start;
        std::int64_t awaySeconds;
        double period;
        float health;
    };
    // Each whole period away adds 0.01. 3599 seconds at 360 hold 9 whole periods, so 0.5 becomes
    // 0.59; a full day holds 240, and the result stops at 1. A clock set back takes nothing away,
    // and a period of 0 gives nothing instead of dividing by it.
    const std::vector<Case> cases = {
        {0.5f, 0, 360, 0.5f},        {0.5f, 359, 360, 0.5f},      {0.5f, 360, 360, 0.51f},
        {0.5f, 3599, 360, 0.59f},    {0.2f, 86400, 360, 1.0f},    {0.5f, -7200, 360, 0.5f},
        {0.5f, 10000, 0, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awaySeconds);
        info->HealthCount().SetValue(c.start);
        info->OfflineTime().SetValue(left);
        // The present is passed in, so hours away need no waiting and the result does not depend
        // on the machine's clock.
        const rt::DateTime now = rt::DateTime::FromTicks(left.Ticks() + c.awaySeconds * rt::DateTime::kTicksPerSecond);
        info->RecoverOfflineHealth(c.period, now);
        EXPECT_NEAR(info->HealthCount().Value(), c.health, 1e-5);
    }
    info->HealthCount().SetValue(0.5f);
    info->AddRecoverHealth(1);
    EXPECT_NEAR(info->HealthCount().Value(), 0.51f, 1e-6);
}

}  // namespace
