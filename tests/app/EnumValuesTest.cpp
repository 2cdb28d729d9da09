#include "app/GameEnums.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// One member whose value matters: it breaks a run, sits at an edge, or is used as an index.
struct Row {
    std::string member;
    std::int32_t value;
    std::optional<std::int32_t> byName;
    std::string_view nameOfValue;
    std::int32_t expected;
};

template <GameEnum E>
Row R(E e, std::string_view member, std::int32_t expected) {
    const auto byName = EnumFromName<E>(member);
    return {std::string(member), ToInt(e), byName ? std::optional(ToInt(*byName)) : std::nullopt,
            EnumName(e), expected};
}

using L = EnumList;

TEST(EnumValues, MembersThatBreakRunsKeepTheirValues) {
    const std::vector<Row> rows = {
        R(L::MENU::Map, "Map", 0),
        R(L::MENU::Loading, "Loading", 3),
        R(L::MENU::Shop, "Shop", 10),
        R(L::MENU::DailyMoney, "DailyMoney", 12),
        R(L::EVENTUNIT::Event, "Event", 1),
        R(L::EVENTUNIT::Player, "Player", 3),
        R(L::EVENTLIST::NpcOff, "NpcOff", 7),
        R(L::BASEINFOTYPE::Max_0_Stage, "Max_0_Stage", 3),
        R(L::BASEINFOTYPE::AllStageLv, "AllStageLv", 7),
        R(L::BASEINFOTYPE::CashCount, "CashCount", 9),
        R(L::EQUIPWEAPON::None, "None", 10),
        R(L::EQUIPWEAPON::Gun_0, "Gun_0", 0),
        R(L::EQUIPWEAPON::Item, "Item", 4),
        R(L::ARMORTYPE::AutoReload, "AutoReload", 4),
        R(L::ITEMTYPE::None, "None", 100),
        R(L::TRIGGERITEMKEY::KeyNum, "KeyNum", 3),
        R(L::NPCTYPE::Enemy, "Enemy", 1),
        R(L::NPCTYPE::None, "None", 4),
        R(L::NPCTYPE::All, "All", 5),
        R(L::UNITACTION::death, "death", 6),
        R(L::UNITACTION::climb_start, "climb_start", 14),
        R(L::UNITACTION::OrderMove, "OrderMove", 18),
        R(L::UNITACTION::push, "push", 23),
        R(L::UNITACTION::Event, "Event", 25),
        R(L::UNITYSTATESUB::jump, "jump", 1),
        R(L::UNITYSTATESUB::attack_0, "attack_0", 20),
        R(L::UNITYSTATESUB::attack_2, "attack_2", 22),
        R(L::ZOMBIETYPE::Hp_3_0, "Hp_3_0", 4),
        R(L::ZOMBIETYPE::Power_0_5, "Power_0_5", 10),
        R(L::ZOMBIETYPE::Speed_3_0, "Speed_3_0", 22),
        R(L::ZOMBIETYPE::Sight_4_0, "Sight_4_0", 33),
        R(L::ZOMBIETYPE::WeakPoint_Hammer_1, "WeakPoint_Hammer_1", 41),
        R(L::ZOMBIETYPE::FinshMode_1, "FinshMode_1", 51),
        R(L::DIR::Down, "Down", 4),
        R(L::DIR::Follow, "Follow", 10),
        R(L::COLLTYPE::Zombie, "Zombie", 8),
        R(L::COLLTYPE::BG, "BG", 9),
        R(L::BTNLIST::TriggetItem_Key, "TriggetItem_Key", 13),
        R(L::TALK::Woman, "Woman", 12),
        R(L::TUTOLIST::Review, "Review", 12),
        R(SoundEnums::SOUNDMENU::Damage_Pc, "Damage_Pc", 13),
        R(SoundEnums::SOUNDMENU::Door_Hit_Metal, "Door_Hit_Metal", 15),
        R(SoundEnums::SOUNDMENU::Door_Hit_Auto, "Door_Hit_Auto", 18),
        R(SoundEnums::SOUNDMENU::Weapon0_Cast, "Weapon0_Cast", 20),
        R(SoundEnums::SOUNDMENU::HammerAttack, "HammerAttack", 30),
        R(SoundEnums::SOUNDMENU::MoneyMul, "MoneyMul", 36),
        R(SoundEnums::SOUNDMENU::run_Pc, "run_Pc", 40),
        R(SoundEnums::SOUNDMENU::run_Pc_Water, "run_Pc_Water", 41),
        R(SoundEnums::SOUNDMENU::ui_Count, "ui_Count", 42),
        R(SoundEnums::SOUNDMENU::None, "None", 100),
        R(SoundEnums::BGMLIST::Battle, "Battle", 1),
        R(SoundEnums::BGMLIST::None, "None", 100),
        R(IngameLightPosEnums::TYPE::Light_6, "Light_6", 6),
        R(IngameLightPosEnums::TYPE::None, "None", 100),
        R(TimeCtrlKey::DailyVideoMoney, "DailyVideoMoney", 13),
        R(TimeCtrlKey::RecoverHealthTime, "RecoverHealthTime", 11),
        R(TimeCtrlKey::EveryDayRateCount, "EveryDayRateCount", 8),
        R(csKeyEnums::VIDETIMELIST::StartReset, "StartReset", 1),
        R(Trigger_NpcEventEnums::TYPE::Coll, "Coll", 1),
        R(Menu_MeshStageNumEnums::STATE::Cutscene, "Cutscene", 3),
        R(up_DummyEnums::POSELIST::Item, "Item", 4),
        R(ManagerEnums::POSLIST::btn_Item, "btn_Item", 0),
        R(SHOWPLAY_STATE::End, "End", 2),
        R(UsePlatform::Ios, "Ios", 1),
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.member);
        EXPECT_EQ(r.value, r.expected);
        EXPECT_EQ(r.byName, r.expected);
        EXPECT_EQ(r.nameOfValue, r.member);
    }
}

TEST(EnumValues, GapsNameNoMember) {
    EXPECT_EQ(EnumName(static_cast<L::MENU>(11)), "");
    for (int gap : {14, 19, 31, 32, 33, 34, 35})
        EXPECT_EQ(EnumName(static_cast<SoundEnums::SOUNDMENU>(gap)), "") << gap;
    for (int gap : {9, 10}) EXPECT_EQ(EnumName(static_cast<TimeCtrlKey>(gap)), "") << gap;
    EXPECT_FALSE(EnumFromName<L::MENU>("Store "));
    EXPECT_FALSE(EnumFromName<L::MENU>("store"));
}

// A loop over the five equipment slots never meets the unset-slot value.
TEST(EnumValues, EquipmentSlotsZeroToFourExcludeNone) {
    std::set<std::int32_t> slots;
    for (const auto& m : EnumMembers<L::EQUIPWEAPON>())
        if (m.name != "None") slots.insert(m.value);
    EXPECT_EQ(slots, (std::set<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(EnumMembers<L::EQUIPWEAPON>().front().name, "None");
}

// The names of these two are played and stored as text, in this order.
TEST(EnumValues, AnimationNamesAreConsecutiveFromZero) {
    const std::vector<std::string_view> expected = {
        "None", "baseAni", "hammer01", "hammer02", "hammer03", "idle_hammer01", "land", "fall",
        "climb_start01", "climb_ing01", "climb_ing02", "climb_end01", "climb_up01", "dangle01",
        "death01", "attack01", "attackback01", "idle_attack01", "idle_attack02", "idle", "run",
        "runLoop", "walk", "walk_back", "run0", "run1", "run2", "damage", "spawn01", "spawn02",
        "spawn03", "spawn04", "spawn05", "push01_idle", "push01_move", "down01", "event0",
        "event1", "event2", "event3", "finish01_start", "finish01_ing", "finish01_end"};
    const auto members = EnumMembers<L::ANIMATIONLIST>();
    ASSERT_EQ(members.size(), expected.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].name, expected[i]);
        EXPECT_EQ(members[i].value, static_cast<std::int32_t>(i));
    }
    EXPECT_EQ(EnumName(L::ANIMATIONLIST::climb_start01), "climb_start01");
}

TEST(EnumValues, TimerKeyNames) {
    const std::vector<std::pair<std::string_view, std::int32_t>> expected = {
        {"ResetStar", 0},          {"VideoGachaCount", 1},     {"VideoMoneyCount", 2},
        {"VideoMoneySeconds", 3},  {"VideoCashCount", 4},      {"VideoCashSeconds", 5},
        {"VideoStarCount", 6},     {"LowerUser", 7},           {"EveryDayRateCount", 8},
        {"RecoverHealthTime", 11}, {"VideoAddHealthCount", 12}, {"DailyVideoMoney", 13}};
    const auto members = EnumMembers<TimeCtrlKey>();
    ASSERT_EQ(members.size(), expected.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].name, expected[i].first);
        EXPECT_EQ(members[i].value, expected[i].second);
    }
}

// A transcription slip (a repeated value or name) would make a save or a content file ambiguous.
TEST(EnumValues, EveryEnumerationHasDistinctNamesAndValues) {
    std::set<std::string> seen;
    ForEachGameEnum([&]<class E>(std::string_view qualified) {
        SCOPED_TRACE(std::string(qualified));
        EXPECT_TRUE(seen.insert(std::string(qualified)).second) << "listed twice";
        static_assert(sizeof(E) == 4);
        std::set<std::int32_t> values;
        std::set<std::string_view> names;
        for (const auto& m : EnumMembers<E>()) {
            EXPECT_TRUE(values.insert(m.value).second) << m.name;
            EXPECT_TRUE(names.insert(m.name).second) << m.name;
        }
        EXPECT_FALSE(names.empty());
    });
}

}  // namespace
