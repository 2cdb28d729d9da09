// The manager's progress operations: where the store comes from, the played character's stage
// numbers, the cut-scene mark, the gacha table from its save file, and the ad clocks.
#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/csKey.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include "support/RecordBytes.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

// Works on the save files from both sides: Put stores a record for the manager to load, and Saved
// decodes what the manager has written, so the tests compare plain text.
class ManagerProgress : public ::testing::Test {
protected:
    using F = FileSaveLoad;

    void SetUp() override {
        F::CreateSaveDir();
        manager = Manager::Instance();
    }
    // An empty result means there is no such record, which the tests use to show that an operation
    // did not save.
    std::optional<std::string> Saved(const std::string& name) const {
        return record_bytes::Decode(record_bytes::ReadFile(data.saves() / (name + ".dat")));
    }
    void Put(const std::string& name, const std::string& text) const {
        record_bytes::WriteFile(data.saves() / (name + ".dat"), record_bytes::Encode(text));
    }

    // Declared before the engine and so destroyed after it: the folder still exists while the
    // engine's objects go.
    TempDataFolder data;
    rt::Engine engine;
    Manager* manager = nullptr;
};

TEST_F(ManagerProgress, TheStoreIsTheDesignersOrOneAddedToTheManager) {
    // With no store assigned, the first request puts one on the manager's own object and later
    // requests return that same one.
    InGameInfo& made = manager->GetInGameInfo();
    EXPECT_EQ(made.gameObject(), manager->gameObject());
    EXPECT_EQ(&manager->GetInGameInfo(), &made);

    auto* child = rt::GameObject::Create("Progress");
    child->transform()->SetParent(manager->transform());
    auto* authored = child->AddComponent<InGameInfo>();
    manager->sc_InGameInfo = authored;
    EXPECT_EQ(&manager->GetInGameInfo(), authored);
}

TEST_F(ManagerProgress, StageNumbersFollowThePlayedCharacter) {
    // The first two entries are the current and highest stage of character 1, the next two those
    // of character 0, and the sixth is the stage level. Switching PlayerNum therefore moves the
    // answers from 2 and 3 to 11 and 12.
    manager->GetInGameInfo().BaseInfo = {11, 12, 2, 3, 0, 1, 0, 0, 4, 0};
    EXPECT_EQ(manager->GetCurrentStageNum(), 2);
    EXPECT_EQ(manager->GetMaxStageNum(), 3);
    EXPECT_EQ(manager->GetStageLv(), 1);
    manager->PlayerNum = 1;
    EXPECT_EQ(manager->GetCurrentStageNum(), 11);
    EXPECT_EQ(manager->GetMaxStageNum(), 12);
    manager->SetCurrentStageNum(15);
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Current_1_Stage), 15);
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Current_0_Stage), 2);
    EXPECT_FALSE(Saved("BaseInfo")) << "setting the stage does not save";
}

TEST_F(ManagerProgress, TheCutsceneMarkOnlyRisesAndIsSavedWhenItDoes) {
    manager->GetInGameInfo().BaseInfo = {0, 0, 0, 0, 0, 0, 0, 0, 4, 0};
    // The ninth entry holds the mark, 4. A 3 is below it and changes nothing, not even the file;
    // the 6 replaces it and writes the whole record.
    manager->SetMaxCutsceneNum(3);
    EXPECT_FALSE(Saved("BaseInfo"));
    manager->SetMaxCutsceneNum(6);
    EXPECT_EQ(manager->GetMaxCutsceneNum(), 6);
    EXPECT_EQ(Saved("BaseInfo"), "0/0/0/0/0/0/0/0/6/0");
}

TEST_F(ManagerProgress, AGachaDrawNeedsThePriceInMoney) {
    for (const auto& [money, affordable] : std::vector<std::pair<int, bool>>{{2999, false}, {3000, true}, {9000, true}}) {
        manager->SetBaseInfo(BASEINFOTYPE::Money_0, money);
        EXPECT_EQ(manager->GetGachaPrice(0), affordable) << money;
    }
}

TEST_F(ManagerProgress, EquipmentLoadsFromItsFileAndGunSlotsReadTheGunRecords) {
    Put("ChrEquipInfo_0", "2/1/0/0/1");
    // The middle number of the file name is 0 while the query below passes 1: the second gun slot
    // reads the records of the first.
    Put("ChrItemInfo_0_0_1", "2/5/1/0/0");
    manager->Load_Inventory();
    EXPECT_EQ(manager->GetItemEquipInfo(0), (InGameInfo::EquipArray{2, 1, 0, 0, 1}));
    EXPECT_EQ(manager->GetItemEquipInfo(EnumList::EQUIPWEAPON::Item), 1);
    EXPECT_EQ(manager->GetInventory(0, 1, 1), (InGameInfo::InventoryRecord{2, 5, 1, 0, 0}));
    EXPECT_EQ(manager->GetInGameInfo().GetChr0_GunStat(1), manager->GetInGameInfo().GetChr0_GunStat(1, 1))
        << "the second gun's statistics were computed on loading";
}

TEST_F(ManagerProgress, AStoredGachaTableTooShortIsUsedOnceAndDrawnAnew) {
    // Fifty entries are too few: they serve for this run, each 21 meaning type 2, item 1, while
    // the file already receives a new table of 100.
    std::vector<int> shortTable(50, 21);
    Put("Gacha", Info::GetArrayToString(shortTable));
    manager->GachaInfo_Init();
    EXPECT_EQ(manager->Gacha().dic_GachaInfo.size(), 50u);
    EXPECT_EQ(manager->GetGachaInfo(49), (GachaPrize{2, 1}));
    EXPECT_EQ(Info::GetStringToArray(*Saved("Gacha")).size(), 100u);

    // Ninety entries are enough, so the table is used and its file stays exactly as it was.
    std::vector<int> fullEnough(90, 32);
    Put("Gacha", Info::GetArrayToString(fullEnough));
    manager->GachaInfo_Init();
    EXPECT_EQ(manager->Gacha().dic_GachaInfo.size(), 90u);
    EXPECT_EQ(Saved("Gacha"), Info::GetArrayToString(fullEnough));
}

TEST_F(ManagerProgress, TheAdClocksGetTheWholeSecondsPlayed) {
    csKey::VideoTime_Init();
    // Only the 3 whole seconds reach the clocks, taking the first two from 900 to 903 and the rest
    // from 0 to 3. The 0.9 is lost, since the counter goes back to 0.
    manager->AddVideoTime = 3.9f;
    manager->SaveAddVideTime();
    EXPECT_EQ(manager->GetAddVideoTime(), 0.0f);
    EXPECT_EQ(csKey::GetString(csKey::PP_VIDEO), "903/903/3/3/3");
}

}  // namespace
