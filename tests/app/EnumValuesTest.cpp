/*
 * Pins down the numeric value and the text name of the game's enumeration members, in both
 * directions. Chosen members and gaps are tried first through EnumFromName, EnumName and ToInt,
 * and some member lists are also checked for their order through EnumMembers. A hand-written table
 * then holds names and values, and ForEachGameEnum walks the enumerations of the code against it,
 * so that a difference on either side is reported. A last walk needs no table: it looks for names
 * or values repeated within one enumeration. The tests share only that constant table, so they can
 * run in any order.
 */
#include "app/GameEnums.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// One member whose value matters: it breaks a run, sits at an edge, or is used as an index.
struct Row {
    std::string member;
    // The number behind the enumerator as the code declares it, taken directly and not through its
    // name.
    std::int32_t value;
    // The number reached by looking the name up; empty when the lookup finds no such member, which
    // keeps a failed lookup apart from a member whose value is 0.
    std::optional<std::int32_t> byName;
    // Only a view, so the text EnumName hands back must outlive the row.
    std::string_view nameOfValue;
    // Written by hand in the table below, never computed from the enumerator, or the comparison
    // would prove nothing.
    std::int32_t expected;
};

// Takes one member through the three conversions and keeps the results for the test to compare.
// R(L::MENU::Shop, "Shop", 10) should give value 10, byName 10 and nameOfValue "Shop". The
// enumeration is deduced from the first argument, so the name is looked up in that same
// enumeration; this matters for names such as None, which several of them have with different
// values.
template <GameEnum E>
Row R(E e, std::string_view member, std::int32_t expected) {
    const auto byName = EnumFromName<E>(member);
    // The lookup result is unwrapped only when it holds a member. A wrong name therefore leaves
    // byName empty and shows up as a failed row, instead of reading an empty optional while the
    // table is being built.
    return {std::string(member), ToInt(e), byName ? std::optional(ToInt(*byName)) : std::nullopt,
            EnumName(e), expected};
}

using L = EnumList;

TEST(EnumValues, MembersThatBreakRunsKeepTheirValues) {
    // Rows sit mostly where counting up from the previous member would give the wrong number. Shop
    // is 10 and DailyMoney 12, so dropping an explicit value would turn the latter into 11; in
    // ZOMBIETYPE, Hp_3_0 is 4 and the next member, Power_0_5, starts again at 10.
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
        // Adds the member's name to each failure in this pass; without it a report would show two
        // numbers and not say which row they came from.
        SCOPED_TRACE(r.member);
        EXPECT_EQ(r.value, r.expected);
        // An empty optional compares unequal to any number, so a name that was not found fails
        // here without being dereferenced.
        EXPECT_EQ(r.byName, r.expected);
        // The way back, from value to name. It would also fail if another member shared the value
        // and its name were returned instead.
        EXPECT_EQ(r.nameOfValue, r.member);
    }
}

// Numbers between members must stay without a name, and near misses in spelling must not be
// accepted as members. Giving one of these gaps to a new member makes this test fail on purpose.
TEST(EnumValues, GapsNameNoMember) {
    // 11 lies between Shop, 10, and DailyMoney, 12. The cast itself checks nothing, so EnumName
    // has to cope with a value that belongs to no member, and answers with an empty text.
    EXPECT_EQ(EnumName(static_cast<L::MENU>(11)), "");
    // The single gaps 14 and 19 come before Door_Hit_Metal, 15, and Weapon0_Cast, 20; the run 31
    // to 35 lies between HammerAttack, 30, and MoneyMul, 36.
    for (int gap : {14, 19, 31, 32, 33, 34, 35})
        EXPECT_EQ(EnumName(static_cast<SoundEnums::SOUNDMENU>(gap)), "") << gap;
    // EveryDayRateCount is 8 and RecoverHealthTime 11, which leaves these two numbers unused.
    for (int gap : {9, 10}) EXPECT_EQ(EnumName(static_cast<TimeCtrlKey>(gap)), "") << gap;
    // Store is a member, so only the trailing space can make this lookup fail: names are compared
    // exactly, without trimming.
    EXPECT_FALSE(EnumFromName<L::MENU>("Store "));
    // The same member in lower case: the lookup does not fold case either. That matters because
    // some enumerations spell their members in lower case and others with a capital.
    EXPECT_FALSE(EnumFromName<L::MENU>("store"));
}

// A loop over the five equipment slots never meets the unset-slot value.
TEST(EnumValues, EquipmentSlotsZeroToFourExcludeNone) {
    // A set sorts its values, so the comparison below depends only on which slots exist and not on
    // the order in which they are declared.
    std::set<std::int32_t> slots;
    for (const auto& m : EnumMembers<L::EQUIPWEAPON>())
        if (m.name != "None") slots.insert(m.value);
    // The whole set is compared, so a sixth slot fails as surely as a missing one, and so does a
    // None whose value moved into the range 0 to 4.
    EXPECT_EQ(slots, (std::set<std::int32_t>{0, 1, 2, 3, 4}));
    // None has the largest value, 10, yet comes first: EnumMembers keeps an order of its own here
    // and does not sort by number. Code that takes the first member as the lowest slot would get
    // the unset one.
    EXPECT_EQ(EnumMembers<L::EQUIPWEAPON>().front().name, "None");
}

// The names of these two are played and stored as text, in this order.
TEST(EnumValues, AnimationNamesAreConsecutiveFromZero) {
    // The position in this list is the expected value: "None" is 0, "climb_start01" is 8 and
    // "finish01_end" is 42. A name inserted in the middle moves all those after it, so a new
    // animation fits only at the end if the old numbers are to stay.
    const std::vector<std::string_view> expected = {
        "None", "baseAni", "hammer01", "hammer02", "hammer03", "idle_hammer01", "land", "fall",
        "climb_start01", "climb_ing01", "climb_ing02", "climb_end01", "climb_up01", "dangle01",
        "death01", "attack01", "attackback01", "idle_attack01", "idle_attack02", "idle", "run",
        "runLoop", "walk", "walk_back", "run0", "run1", "run2", "damage", "spawn01", "spawn02",
        "spawn03", "spawn04", "spawn05", "push01_idle", "push01_move", "down01", "event0",
        "event1", "event2", "event3", "finish01_start", "finish01_ing", "finish01_end"};
    const auto members = EnumMembers<L::ANIMATIONLIST>();
    // Has to be an assertion that ends the test: the loop runs over members but also indexes
    // expected, and a longer member list would read past its end.
    ASSERT_EQ(members.size(), expected.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].name, expected[i]);
        // Comparing with the index proves both things at once, that the values start at 0 and that
        // none is skipped.
        EXPECT_EQ(members[i].value, static_cast<std::int32_t>(i));
    }
    // The loop reads names out of the member list; this asks for one by its enumerator, the other
    // way a caller can get the text.
    EXPECT_EQ(EnumName(L::ANIMATIONLIST::climb_start01), "climb_start01");
}

// Names, values and order of the timer keys together. Unlike the animations they are not
// consecutive, so each name carries its own number.
TEST(EnumValues, TimerKeyNames) {
    // Positions and values agree up to EveryDayRateCount, 8. The next entry, at position 9, is
    // RecoverHealthTime with 11, which is why the loop below compares with the written number and
    // not with the index.
    const std::vector<std::pair<std::string_view, std::int32_t>> expected = {
        {"ResetStar", 0},          {"VideoGachaCount", 1},     {"VideoMoneyCount", 2},
        {"VideoMoneySeconds", 3},  {"VideoCashCount", 4},      {"VideoCashSeconds", 5},
        {"VideoStarCount", 6},     {"LowerUser", 7},           {"EveryDayRateCount", 8},
        {"RecoverHealthTime", 11}, {"VideoAddHealthCount", 12}, {"DailyVideoMoney", 13}};
    const auto members = EnumMembers<TimeCtrlKey>();
    // Stops the test on a different count, since the loop uses the same index for both lists.
    ASSERT_EQ(members.size(), expected.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].name, expected[i].first);
        EXPECT_EQ(members[i].value, expected[i].second);
    }
}

// The stored contract: every member of every enumeration with its value, written out from the
// game's vocabulary rather than from the declarations, so a renumbered, renamed, missing or
// extra member in the code fails below.
struct Enumeration {
    std::string_view name;  // as ForEachGameEnum names it
    // A list of pairs rather than a map, so that a member entered twice by mistake is still there
    // to be noticed when the table is checked.
    std::vector<std::pair<std::string_view, std::int32_t>> members;
};

// Rows are found by name, so neither their order nor the order of the members inside a row
// matters; EQUIPWEAPON may start with None at 10. The views refer to string literals, which live
// as long as the program. Whoever adds, renames or renumbers a member in the code has to make the
// same change here, and should first consider what has already been stored under the old name or
// number.
const std::vector<Enumeration> kContract = {
    // ---- game flow, screens and scripted events
    {"EnumList.MENU", {{"Map", 0}, {"GamePlay", 1}, {"StageComplete", 2}, {"Loading", 3}, {"YouDie", 4},
                       {"Upgread", 5}, {"Store", 6}, {"Cutscene", 7}, {"Gacha", 8}, {"FreeAsk", 9},
                       {"Shop", 10}, {"DailyMoney", 12}}},
    {"EnumList.MAPSELECTSTATE", {{"Start", 0}, {"Idle", 1}, {"End", 2}}},
    {"EnumList.TUTOLIST", {{"Prologue", 0}, {"Attack_L", 1}, {"Attack_R", 2}, {"Hammer", 3}, {"Jump", 4},
                           {"Reset", 5}, {"Upgread_Start", 6}, {"Upgread_End", 7}, {"Unlock", 8},
                           {"CashBox", 9}, {"StageSelect0", 10}, {"StageSelect1", 11}, {"Review", 12}}},
    {"EnumList.EVENTLIST", {{"None", 0}, {"StageComplete", 1}, {"ItemKey_Heal", 2}, {"ItemKey_Electric", 3},
                            {"ItemKey_Key", 4}, {"CashBox", 5}, {"NpcOn", 6}, {"NpcOff", 7}}},
    {"EnumList.EVENTTRIGGER", {{"Coll", 0}, {"Start", 1}}},
    {"EnumList.EVENTSTATE", {{"Ready", 0}, {"Play", 1}, {"Hit", 2}, {"End", 3}}},
    {"EnumList.EVENTTYPE", {{"Spawn", 0}, {"AnimationPlay", 1}}},
    {"EnumList.EVENTUNIT", {{"Event", 1}, {"Zombie", 2}, {"Player", 3}}},
    {"EnumList.EVENTORDER", {{"None", 0}, {"Spawn", 1}, {"Move", 2}, {"Chase", 3}}},
    {"EnumList.ACHIEVEMENTS", {{"Item_beginner", 0}, {"Item_expert", 1}, {"Star_beginner", 2},
                               {"Star_expert", 3}, {"Zombie_hunter_beginner", 4}, {"Zombie_hunter_expert", 5}}},
    // ---- progress, equipment and items
    {"EnumList.BASEINFOTYPE", {{"Current_1_Stage", 0}, {"Max_1_Stage", 1}, {"Current_0_Stage", 2},
                               {"Max_0_Stage", 3}, {"Money_0", 4}, {"StageLv_0", 5}, {"GachaNum", 6},
                               {"AllStageLv", 7}, {"CtNum_0", 8}, {"CashCount", 9}}},
    {"EnumList.EQUIPWEAPON", {{"None", 10}, {"Gun_0", 0}, {"Gun_1", 1}, {"Armor", 2}, {"Hammer", 3}, {"Item", 4}}},
    {"EnumList.HAMMERTYPE", {{"Base", 0}, {"Fire", 1}, {"Light", 2}, {"Heal", 3}, {"Bullet", 4}}},
    {"EnumList.ARMORTYPE", {{"Base", 0}, {"AutoHeal", 1}, {"AutoReload", 4}}},
    {"EnumList.ITEMTYPE", {{"Heal", 0}, {"Bullet", 1}, {"Boom", 2}, {"None", 100}}},
    {"EnumList.UPGREADTYPE", {{"Hp", 0}, {"Heal", 1}, {"Armor_Def", 2}, {"Gun_Power", 3}, {"Gun_Count", 4},
                              {"Hammer_Power", 5}, {"Hammer_Stun", 6}}},
    {"EnumList.ITEMLIST", {{"siren", 0}}},
    {"EnumList.TRIGGERITEMKEY", {{"Key", 0}, {"Heal", 1}, {"Electric", 2}, {"KeyNum", 3}}},
    // ---- units
    {"EnumList.UNITTYPE", {{"Player", 0}, {"Zombie", 1}, {"Npc", 2}}},
    {"EnumList.NPCTYPE", {{"Human", 0}, {"Enemy", 1}, {"None", 4}, {"All", 5}}},
    {"EnumList.UNITACTION", {{"none", 0}, {"idle", 1}, {"run", 2}, {"runLoop", 3}, {"walk", 4}, {"attack", 5},
                             {"death", 6}, {"fall", 7}, {"down", 8}, {"jump", 9}, {"land", 10}, {"stop", 11},
                             {"damage", 12}, {"dangle", 13}, {"climb_start", 14}, {"climb_ing", 15},
                             {"climb_up", 16}, {"climb_end", 17}, {"OrderMove", 18}, {"front_Hammer", 19},
                             {"down_Hammer", 20}, {"damageMove", 21}, {"damageMoveFall", 22}, {"push", 23},
                             {"AutoMove", 24}, {"Event", 25}}},
    {"EnumList.UNITYSTATESUB", {{"none", 0}, {"jump", 1}, {"attack_0", 20}, {"attack_1", 21}, {"attack_2", 22}}},
    {"EnumList.ANIMATIONLIST",
     {{"None", 0},           {"baseAni", 1},        {"hammer01", 2},      {"hammer02", 3},
      {"hammer03", 4},       {"idle_hammer01", 5},  {"land", 6},          {"fall", 7},
      {"climb_start01", 8},  {"climb_ing01", 9},    {"climb_ing02", 10},  {"climb_end01", 11},
      {"climb_up01", 12},    {"dangle01", 13},      {"death01", 14},      {"attack01", 15},
      {"attackback01", 16},  {"idle_attack01", 17}, {"idle_attack02", 18}, {"idle", 19},
      {"run", 20},           {"runLoop", 21},       {"walk", 22},         {"walk_back", 23},
      {"run0", 24},          {"run1", 25},          {"run2", 26},         {"damage", 27},
      {"spawn01", 28},       {"spawn02", 29},       {"spawn03", 30},      {"spawn04", 31},
      {"spawn05", 32},       {"push01_idle", 33},   {"push01_move", 34},  {"down01", 35},
      {"event0", 36},        {"event1", 37},        {"event2", 38},       {"event3", 39},
      {"finish01_start", 40}, {"finish01_ing", 41}, {"finish01_end", 42}}},
    {"EnumList.GUNATTACKTYPE", {{"Idle", 0}, {"Front", 1}, {"Back", 2}}},
    {"EnumList.ZOMBIEATTACK", {{"Hand", 0}, {"Boom", 1}, {"Run", 2}, {"Jump", 3}, {"JumpCutter", 4}}},
    {"EnumList.ZOMBIETYPE", {{"Hp_0_1", 0}, {"Hp_1_0", 1}, {"Hp_1_5", 2}, {"Hp_2_0", 3}, {"Hp_3_0", 4},
                             {"Power_0_5", 10}, {"Power_1_0", 11}, {"Power_1_5", 12}, {"Power_2_0", 13},
                             {"Power_3_0", 14}, {"Speed_1_0", 20}, {"Speed_2_0", 21}, {"Speed_3_0", 22},
                             {"Sight_1_0", 30}, {"Sight_2_0", 31}, {"Sight_3_0", 32}, {"Sight_4_0", 33},
                             {"WeakPoint_Hammer_0", 40}, {"WeakPoint_Hammer_1", 41},
                             {"FinshMode_0", 50}, {"FinshMode_1", 51}}},
    {"EnumList.UNITRAY", {{"vertF", 0}, {"vertB", 1}, {"foot", 2}, {"knee", 3}, {"chest", 4}, {"head", 5},
                          {"dangle", 6}}},
    {"EnumList.CLIMBCHECK", {{"foot", 0}, {"knee", 1}, {"chest", 2}, {"head", 3}, {"dangle", 4}}},
    {"EnumList.ZOMBIERAY", {{"foot", 0}, {"pelvis", 1}, {"head", 2}}},
    {"EnumList.FLOORSTATE", {{"None", 0}, {"Water", 1}}},
    {"EnumList.DIR", {{"None", 0}, {"Left", 1}, {"Right", 2}, {"Up", 3}, {"Down", 4}, {"Follow", 10}}},
    // ---- world, collision and camera
    {"EnumList.COLLTYPE", {{"Zombie", 8}, {"BG", 9}}},
    {"EnumList.COLLCHECKTPYE", {{"X", 0}, {"Box", 1}}},
    {"EnumList.COMBINETYPE", {{"Wall", 0}, {"Obj", 1}}},
    {"EnumList.LIFEOBJTYPE", {{"Door", 0}, {"MoveBox", 1}, {"HammerFront", 2}, {"HammerDown", 3},
                              {"HammerUp", 4}, {"Key", 5}}},
    {"EnumList.AXIS", {{"X", 0}, {"Y", 1}, {"Z", 2}}},
    {"EnumList.AXISTYPE", {{"Local", 0}, {"World", 1}}},
    {"EnumList.CAMERACTL", {{"Stop", 0}, {"Start", 1}}},
    {"EnumList.CAMERASHAKE", {{"weak", 0}, {"middle", 1}, {"strong", 2}, {"verystrong", 3}}},
    {"EnumList.FOLLOWTYPE", {{"Target", 0}, {"Pos", 1}, {"UiPos", 2}}},
    // ---- controls, icons and speech
    {"EnumList.BTNLIST", {{"btn_attackL", 0}, {"btn_attackR", 1}, {"btn_MoveLeft", 2}, {"btn_MoveRight", 3},
                          {"btn_Attack", 4}, {"btn_Hammer", 5}, {"btn_Jump", 6}, {"btn_Prologue", 7},
                          {"btn_GunAttack0_AutoDir", 8}, {"btn_GunAttack1_AutoDir", 9},
                          {"btn_tuto_GunAttack2", 10}, {"btn_Item", 11}, {"btn_Push", 12},
                          {"TriggetItem_Key", 13}}},
    {"EnumList.SPEECHBUBBLETYPE", {{"Think", 0}, {"Talk", 1}, {"Angry", 2}}},
    {"EnumList.TALK", {{"Daughter", 0}, {"Daddy", 1}, {"Help", 2}, {"Heal", 3}, {"Search", 4},
                       {"Arrow_Left", 5}, {"Hammer", 6}, {"Key", 7}, {"QuestionMark", 8}, {"Food", 9},
                       {"Smile", 10}, {"Arrow_Up", 11}, {"Woman", 12}}},
    // ---- nested in single classes, and the free-standing ones
    {"csKey.VIDETIMELIST", {{"MoneyMul", 0}, {"StartReset", 1}}},
    {"ct_AniPlay.ANITYPE", {{"Legacy", 0}, {"Humanoid", 1}}},
    {"ShowPlay.ANITYPE", {{"Legacy", 0}, {"Humanoid", 1}}},
    {"SHOWPLAY_STATE", {{"Stand", 0}, {"Start", 1}, {"End", 2}}},
    {"IngameLightPos.TYPE", {{"Light_0", 0}, {"Light_1", 1}, {"Light_2", 2}, {"Light_3", 3}, {"Light_4", 4},
                             {"Light_5", 5}, {"Light_6", 6}, {"None", 100}}},
    {"InGamePause.TYPE", {{"Game", 0}, {"Menu", 1}}},
    {"TransformArray.TYPE", {{"My", 0}, {"Child", 1}}},
    {"ui_Text_Localization.TYPE", {{"LoadText", 0}, {"ChangeText", 1}}},
    {"Info.COUNTRY", {{"Etc", 0}, {"Korea", 1}, {"China", 2}}},
    {"ItemAttach.TYPE", {{"Chr", 0}, {"Dummy", 1}}},
    {"Manager.POSLIST", {{"btn_Item", 0}}},
    {"Menu_MeshStageNum.TYPE", {{"Stage", 0}, {"Cutscene", 1}}},
    {"Menu_MeshStageNum.STATE", {{"Select", 0}, {"None", 1}, {"Lock", 2}, {"Cutscene", 3}}},
    {"Menu_TweenPos.TWEENDIR", {{"Start", 0}, {"End", 1}}},
    {"MoveMoney.TYPE", {{"Money", 0}, {"Cash", 1}, {"Bullet", 2}}},
    {"Sound.TYPE", {{"Weapon", 0}, {"Etc", 1}}},
    {"Sound.BGMLIST", {{"Map", 0}, {"Battle", 1}, {"None", 100}}},
    {"Trigger_Damage.TYPE", {{"Electric", 0}}},
    {"Trigger_NpcEvent.TYPE", {{"Start", 0}, {"Coll", 1}}},
    {"UsePlatform", {{"Android", 0}, {"Ios", 1}}},
    {"up_DamagePlotter.IMGTYPE", {{"Bullet", 0}, {"Heal", 1}}},
    {"up_Dummy.POSELIST", {{"Idle", 0}, {"Gun", 1}, {"Armor", 2}, {"Hammer", 3}, {"Item", 4}}},
    {"Kx_FastBloom.Resolution", {{"Low", 0}, {"High", 1}}},
    {"Sound.SOUNDMENU", {{"Btn_Samll", 0}, {"Btn_Middle", 1}, {"GachaOpen", 2}, {"ItemGet", 3}, {"ItemLvUp", 4},
                         {"Upgread", 5}, {"GetMoney_0", 6}, {"GetStar_0", 7}, {"MoneyDeath", 8},
                         {"SpeechBubbleOpen", 9}, {"Jump", 10}, {"Death_Pc", 11}, {"Death_Zombie_0", 12},
                         {"Damage_Pc", 13}, {"Door_Hit_Metal", 15}, {"Door_Hit_Tree", 16},
                         {"Door_Hit_Stone", 17}, {"Door_Hit_Auto", 18}, {"Weapon0_Cast", 20},
                         {"Weapon1_Cast", 21}, {"Weapon2_Cast", 22}, {"Weapon3_Cast", 23},
                         {"Weapon4_Cast", 24}, {"Weapon5_Cast", 25}, {"Weapon6_Cast", 26},
                         {"ZombieSpawn_Door", 27}, {"ZombieSpawn_Window", 28}, {"ZombieSpawn_Water", 29},
                         {"HammerAttack", 30}, {"MoneyMul", 36}, {"UnLock", 37}, {"AddBullet", 38},
                         {"Heal", 39}, {"run_Pc", 40}, {"run_Pc_Water", 41}, {"ui_Count", 42}, {"None", 100}}},
    {"TimeCtrlKey", {{"ResetStar", 0}, {"VideoGachaCount", 1}, {"VideoMoneyCount", 2}, {"VideoMoneySeconds", 3},
                     {"VideoCashCount", 4}, {"VideoCashSeconds", 5}, {"VideoStarCount", 6}, {"LowerUser", 7},
                     {"EveryDayRateCount", 8}, {"RecoverHealthTime", 11}, {"VideoAddHealthCount", 12},
                     {"DailyVideoMoney", 13}}},
};

// Each enumeration of the code against its row of the table, both ways.
TEST(EnumValues, EveryMemberOfEveryEnumerationHasItsStoredValue) {
    // Points into kContract instead of copying the rows. That holds because the table is constant,
    // so its elements never move.
    std::map<std::string_view, const Enumeration*> table;
    // Does not overwrite an existing key: for a name written twice the first row stays and the
    // flag comes back false, which the check reports.
    for (const auto& e : kContract) EXPECT_TRUE(table.emplace(e.name, &e).second) << e.name << " written twice";
    // Filled during the walk and read after it, for the check in the opposite direction at the
    // end.
    std::set<std::string_view> declared;
    // Runs once for each enumeration that is handed over. E appears in no parameter, so it cannot
    // be deduced, and the caller has to name it explicitly in the call.
    ForEachGameEnum([&]<class E>(std::string_view qualified) {
        SCOPED_TRACE(std::string(qualified));
        // Recorded before the row is looked up, so that an enumeration is counted as declared even
        // when the table lacks it.
        declared.insert(qualified);
        const auto row = table.find(qualified);
        if (row == table.end()) {
            ADD_FAILURE() << "the code declares an enumeration the table lacks";
            // Leaves only this call of the lambda. The walk goes on, and one run reports the
            // problems of the remaining enumerations as well.
            return;
        }
        // Building the map drops a repeated member name, so two equal names in a row of five
        // members would leave four entries, and the size check that follows notices it.
        std::map<std::string_view, std::int32_t> expected(row->second->members.begin(), row->second->members.end());
        EXPECT_EQ(expected.size(), row->second->members.size()) << "a member written twice";
        // First direction, from table to code: each written member must exist and have its number.
        // MENU's DailyMoney, for one, has to be found by name and give 12.
        for (const auto& [member, value] : expected) {
            const auto inCode = EnumFromName<E>(member);
            if (!inCode) {
                ADD_FAILURE() << member << " = " << value << " is missing from the code";
                // There is no value to compare, and unwrapping the empty result would be undefined
                // behaviour; the other members are still checked.
                continue;
            }
            EXPECT_EQ(ToInt(*inCode), value) << member;
        }
        // Second direction, from code to table: finds members that were added to the code alone.
        // Names are enough here, because the values of the names both sides know were compared
        // just above.
        for (const auto& m : EnumMembers<E>())
            EXPECT_TRUE(expected.contains(m.name)) << m.name << " = " << m.value << " is not in the table";
    });
    // A row whose enumeration was removed or renamed in the code is never looked up during the
    // walk, so it can be noticed only here, afterwards.
    for (const auto& e : kContract) EXPECT_TRUE(declared.contains(e.name)) << e.name << " is not declared in the code";
}

// A transcription slip (a repeated value or name) would make a save or a content file ambiguous.
TEST(EnumValues, EveryEnumerationHasDistinctNamesAndValues) {
    // Lives outside the lambda and so spans all its calls: it catches two enumerations listed
    // under one qualified name, which would be checked against the same row of the table.
    std::set<std::string> seen;
    ForEachGameEnum([&]<class E>(std::string_view qualified) {
        SCOPED_TRACE(std::string(qualified));
        EXPECT_TRUE(seen.insert(std::string(qualified)).second) << "listed twice";
        // Checked when compiling, for each enumeration: the members are handled as 32-bit numbers
        // in these tests, and one declared with another width stops the build.
        static_assert(sizeof(E) == 4);
        // Both sets are new for each enumeration. The same number or name in two different ones,
        // such as a None in each, is no clash.
        std::set<std::int32_t> values;
        std::set<std::string_view> names;
        for (const auto& m : EnumMembers<E>()) {
            // Two members with one value compile without complaint, but a stored number could then
            // no longer be turned back into one definite name.
            EXPECT_TRUE(values.insert(m.value).second) << m.name;
            EXPECT_TRUE(names.insert(m.name).second) << m.name;
        }
        // With no members the loop above would check nothing and pass, so an empty list has to be
        // refused separately.
        EXPECT_FALSE(names.empty());
    });
}

}  // namespace
