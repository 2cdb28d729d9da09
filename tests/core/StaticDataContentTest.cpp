// The authored static data: every record the game indexes loads and has the rows it indexes.
#include "core/CheckTimer.hpp"
#include "app/GameTypes.hpp"
#include "core/Info.hpp"
#include "core/IngameEventList.hpp"
#include "core/ItemInfo.hpp"
#include "core/Manager.hpp"
#include "core/StageLevel.hpp"
#include "core/UnitInfo.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/time/Engine.hpp"
#include "core/Entity_Language.hpp"
#include "core/Stat.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Rows of the zombie table the stages index: trunc(stage x 0.5) for the last stage, plus one.
constexpr int kZombieRows = static_cast<int>((Info::StageMaxCount - 1) * 0.5f) + 1;
// Upgrade levels the item records list.
constexpr int kRecordLevels = 10;

// gtest builds a new fixture for each test, so every test body loads through its own engine,
// registry and library.
class StaticData : public ::testing::Test {
protected:
    // Runs after the members are built and before the test body, so the game's types are
    // registered by the time a test asks for its first record.
    void SetUp() override { RegisterGameTypes(registry); }

    // Members are built in this order and destroyed in reverse, so registry has to stay above
    // library, whose initializer takes it.
    rt::Engine engine;
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry};
};

TEST_F(StaticData, ZombieTableCoversEveryStage) {
    const auto table = library.Load<UnitInfo>("Info/Zombie_Easy");
    ASSERT_TRUE(table);
    // Pins the derived count as well as the table. With the last stage at 40, 40 x 0.5 = 20 and
    // one more for row 0 makes 21; a changed StageMaxCount that needs other rows stops here first.
    ASSERT_EQ(kZombieRows, 21);
    // Both sizes are asserted, not just expected, because the loop below indexes the two lists by
    // row.
    ASSERT_EQ(static_cast<int>(table->Power.size()), kZombieRows);
    ASSERT_EQ(static_cast<int>(table->Hp.size()), kZombieRows);
    for (int row = 0; row < kZombieRows; ++row) {
        EXPECT_LE(table->Power[row].x, table->Power[row].y) << "row " << row;
        EXPECT_GT(table->Hp[row], 0) << "row " << row;
        // Row 0 has no row before it to compare with. The low end of the attack range (x) may stay
        // level from one row to the next, while hit points must strictly grow.
        if (row > 0) {
            EXPECT_GE(table->Power[row].x, table->Power[row - 1].x) << "attack never drops, row " << row;
            EXPECT_GT(table->Hp[row], table->Hp[row - 1]) << "hit points grow, row " << row;
        }
    }
}

TEST_F(StaticData, DifficultyLevelsCoverEveryStageAndTheFirstHasOnlyLevelZero) {
    const auto levels = library.Load<StageLevel>("Info/StageLevel_0");
    ASSERT_TRUE(levels);
    // Pointers avoid copying the four lists, and their order makes k the level number printed on a
    // failure.
    const std::vector<const std::vector<bool>*> lists{&levels->Lv0, &levels->Lv1, &levels->Lv2, &levels->Lv3};
    for (std::size_t k = 0; k < lists.size(); ++k)
        EXPECT_EQ(static_cast<int>(lists[k]->size()), Info::StageMaxCount) << "Lv" << k;
    // Level zero has to be open at every stage. The three checks after the loop look at stage 0
    // alone, where the other levels must be closed; later stages are free to open them or not.
    for (int stage = 0; stage < Info::StageMaxCount; ++stage) EXPECT_TRUE(levels->Lv0[stage]) << stage;
    EXPECT_FALSE(levels->Lv1[0]);
    EXPECT_FALSE(levels->Lv2[0]);
    EXPECT_FALSE(levels->Lv3[0]);
}

// What each inventory type's records list, against the formulas the game plays with.
void ExpectRecordMatchesStat(const ItemInfo& record, int type, int item) {
    // Checks the length of one per-level list, then calls check for levels 0 to 9. The ASSERT
    // returns from this lambda only: a list of nine entries is reported under its field name and
    // its levels are skipped, so nothing reads past its end, and the remaining fields are still
    // compared.
    const auto sameLevels = [&](const char* field, std::size_t size, const std::function<void(int)>& check) {
        ASSERT_EQ(size, static_cast<std::size_t>(kRecordLevels)) << field;
        for (int lv = 0; lv < kRecordLevels; ++lv) check(lv);
    };
    // Type 1 has no case because the caller compares its records with those of type 0 instead. A
    // type without a case would still get the LvUpgread check after the switch.
    switch (type) {
        case 0:
            sameLevels("Power", record.Power.size(), [&](int lv) { EXPECT_EQ(record.Power[lv], Stat::GetGunPower(item, lv)) << lv; });
            sameLevels("BulletCount", record.BulletCount.size(),
                       [&](int lv) { EXPECT_EQ(record.BulletCount[lv], Stat::GetGunBulletCount(item, lv)) << lv; });
            // The third argument of GetPrice selects the statistic: 0 goes with the first price
            // and 1 with the second, here and in the armor and hammer cases. The last argument
            // stays 0 throughout.
            EXPECT_EQ(record.Power_Price, Stat::GetPrice(type, item, 0, 0));
            EXPECT_EQ(record.BulletPrice, Stat::GetPrice(type, item, 1, 0));
            // Comparing with a one-element vector checks length and value together: a record that
            // lists a speed for each level would fail even if its first entry were right.
            EXPECT_EQ(record.Speed, std::vector<float>{Stat::GetGunSpeed(item)});
            EXPECT_EQ(record.Stun, std::vector<float>{Stat::GetGunStun(item)});
            break;
        case 2:
            sameLevels("Hp", record.Hp.size(), [&](int lv) { EXPECT_EQ(record.Hp[lv], Stat::GetArmorHp(item, lv)) << lv; });
            sameLevels("Def", record.Def.size(), [&](int lv) { EXPECT_EQ(record.Def[lv], Stat::GetArmorDef(item, lv)) << lv; });
            EXPECT_EQ(record.Hp_Price, Stat::GetPrice(type, item, 0, 0));
            EXPECT_EQ(record.DefPrice, Stat::GetPrice(type, item, 1, 0));
            break;
        case 3:
            sameLevels("Power", record.Power.size(), [&](int lv) { EXPECT_EQ(record.Power[lv], Stat::GetHammerPower(item, lv)) << lv; });
            sameLevels("Door", record.Door.size(),
                       [&](int lv) { EXPECT_EQ(record.Door[lv], Stat::GetHammerDoorPower(item, lv)) << lv; });
            EXPECT_EQ(record.Power_Price, Stat::GetPrice(type, item, 0, 0));
            EXPECT_EQ(record.DoorPrice, Stat::GetPrice(type, item, 1, 0));
            EXPECT_EQ(record.Stun, std::vector<float>{Stat::GetHammerStun(item)});
            break;
        case 4:
            // This type has a single list over the levels and a single price, so there is no
            // look-up with 1 as the third argument.
            sameLevels("Power", record.Power.size(), [&](int lv) { EXPECT_EQ(record.Power[lv], Stat::GetItemPower(item, lv)) << lv; });
            EXPECT_EQ(record.Power_Price, Stat::GetPrice(type, item, 0, 0));
            EXPECT_EQ(record.Speed, std::vector<float>{Stat::GetItemTime(item, 0)});
            break;
    }
    // An empty list would let the loop below pass without comparing anything. The loop takes its
    // length from the record itself, so this list is not held to kRecordLevels.
    ASSERT_FALSE(record.LvUpgread.empty());
    for (int lv = 0; lv < static_cast<int>(record.LvUpgread.size()); ++lv)
        EXPECT_EQ(record.LvUpgread[lv], Stat::GetLvExp(type, item, lv)) << "LvUpgread " << lv;
}

TEST_F(StaticData, EveryItemHasARecordThatListsItsStatistics) {
    for (int type = 0; type < Info::InvenTypeCount; ++type) {
        // Both bounds come from Info, so an item added to its counts is checked here without a
        // change to the test.
        for (int item = 0; item < Info::GetInvenItemCount(type); ++item) {
            // The helper's own messages name only a field or a level; this trace adds which item
            // they belong to.
            SCOPED_TRACE("type " + std::to_string(type) + " item " + std::to_string(item));
            const auto record = Info::GetItemInfo(0, type, item);
            ASSERT_TRUE(record);
            if (type == 1) EXPECT_EQ(record, Info::GetItemInfo(0, 0, item)) << "both gun slots read one record";
            else ExpectRecordMatchesStat(*record, type, item);
        }
    }
}

// Character, type and item index are pushed out of range in turn. The look-up has to answer with
// an empty result in each case, and a negative index counts as out of range too.
TEST_F(StaticData, ItemRecordLookUpsOutsideTheTablesGiveNone) {
    EXPECT_FALSE(Info::GetItemInfo(1, 0, 0)) << "another character";
    EXPECT_FALSE(Info::GetItemInfo(0, 5, 0)) << "another type";
    EXPECT_FALSE(Info::GetItemInfo(0, 10, 0)) << "EQUIPWEAPON.None";
    EXPECT_FALSE(Info::GetItemInfo(0, 4, 3)) << "no such usable item";
    EXPECT_FALSE(Info::GetItemInfo(0, 0, -1));
}

TEST_F(StaticData, EventListsHaveAStepForEveryDelayAndBlastsAShakeForEveryGap) {
    // Counts the Event_ files found, so that a folder without any fails at the end instead of
    // passing with nothing checked.
    int lists = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KESTRUNE_CONTENT_DIR) / "Info")) {
        const std::string file = entry.path().filename().string();
        // Cuts the name at its first dot, since Load takes paths without an extension: a file
        // named Event_3.x.y would be loaded as Info/Event_3.
        const std::string path = "Info/" + file.substr(0, file.find('.'));
        if (file.starts_with("Event_")) {
            const auto list = library.Load<IngameEventList>(path);
            ASSERT_TRUE(list) << path;
            EXPECT_FALSE(list->HitTime.empty()) << path;
            // Steps beyond the last delay are allowed; a delay without a step is not.
            EXPECT_GE(list->EventList.size(), list->HitTime.size()) << path;
            ++lists;
        } else if (file.starts_with("CheckTimer_")) {
            const auto timer = library.Load<CheckTimer>(path);
            ASSERT_TRUE(timer) << path;
            EXPECT_FALSE(timer->TimeList.empty()) << path;
            // Times and strengths are parallel lists, so their lengths must match exactly, and
            // both may be empty.
            EXPECT_EQ(timer->CameraShakeTimeList.size(), timer->CameraShakePower.size()) << path;
        }
    }
    EXPECT_GT(lists, 0);
}

TEST_F(StaticData, TextTableHasEveryRowTheGameReadsInAllFiveLanguages) {
    const auto table = library.Load<Entity_Language>("Info/Language");
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->sheets.empty());
    const auto& rows = table->sheets[0].list;
    // Text numbers run two ahead of row indexes, as the failure message below shows. Text 46, the
    // highest read here, is therefore row 44 and needs at least 45 rows.
    EXPECT_GE(rows.size(), 45u);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (const std::string* text : {&rows[row].English, &rows[row].Korea, &rows[row].ChineseSimplified,
                                        &rows[row].ChineseTraditional, &rows[row].Japan})
            EXPECT_FALSE(text->empty()) << "text number " << row + 2;
    // Six language numbers are tried against five text columns, so not every number has a column
    // of its own; each must still give a usable text.
    for (int language = 0; language <= 5; ++language) {
        // The placeholders may stand anywhere in the sentence, as word order differs between
        // languages, but a translation that lost one would have no place for its value.
        const std::string counter = table->GetText(44, language);
        EXPECT_NE(counter.find("{0}"), std::string::npos) << language;
        EXPECT_NE(counter.find("{1}"), std::string::npos) << language;
        EXPECT_NE(table->GetText(46, language).find("{0}"), std::string::npos) << language;
    }
}

TEST_F(StaticData, TheLoadingScenesManagerHoldsTheTextTable) {
    // Has to come before the scene load: the last line compares the manager's table with the one
    // this same library returns.
    library.UseForSceneLoads();
    engine.LoadSceneNow("0_Loading");
    const Manager* manager = Manager::Find();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Text_Language, library.Load<Entity_Language>("Info/Language"));
}

}  // namespace
