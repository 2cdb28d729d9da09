// The upgrade screen on the real game, driven by a finger on its own buttons: stars spent and
// refunded by the bars, a raise refused for want of stars, equipping, the star reset and its
// countdown, and the progress kept across a restart of the program.
#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/TimeCtrlKey.hpp"
#include "core/csKey.hpp"
#include "meta/up_Inventory.hpp"
#include "meta/up_Manager.hpp"
#include "meta/up_Reset.hpp"
#include "meta/up_UpgreadBar.hpp"
#include "platform/ads/ScriptedAdsSdk.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/TimeController.hpp"
#include "units/UnitPlayer.hpp"

#include "platform/WarningLog.hpp"
#include "support/GameFixture.hpp"
#include "support/PlayerHands.hpp"
#include "support/Program.hpp"
#include "support/RecordBytes.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;

constexpr int kTotalStars = 60;  // stages 0-9 with three stars at two difficulty levels
// Spent before the screen opens: gun 0's power at level 3 (1 + 2 + 3), armor 0's health at
// level 2 (1 + 2), usable item 0's power at level 1 (10).
constexpr int kGunSpent = 6, kArmorSpent = 3, kItemSpent = 10;
constexpr int kAvailable = kTotalStars - kGunSpent - kArmorSpent - kItemSpent;
constexpr int kCash = 50;

class UpgradeScreen : public GameFixture {
protected:
    void SetUp() override {
        AdsModify::SetSdk(&ads);
        ads.QueueLoadReady();
        Save(FileSaveLoad::kBaseInfoName, fmt::format("0/0/0/10/3000/0/0/0/0/{}", kCash));
        for (int lv : {0, 1}) Save(FileSaveLoad::StageStarName(0, lv, 0), "7/7/7/7/7/7/7/7/7/7");
        Save(FileSaveLoad::InventoryName(0, 0, 0), "0/0/3/0/0");
        Save(FileSaveLoad::InventoryName(0, 0, 5), "2/0/0/0/0");
        Save(FileSaveLoad::InventoryName(0, 2, 0), "0/0/2/0/0");
        Save(FileSaveLoad::InventoryName(0, 4, 0), "0/0/1/0/0");
        GameFixture::SetUp();
    }
    void TearDown() override { AdsModify::SetSdk(nullptr); }

    void Save(std::string_view name, const std::string& text) {
        std::filesystem::create_directories(data.saves());
        record_bytes::WriteFile(data.saves() / (std::string(name) + ".dat"), record_bytes::Encode(text));
    }
    std::string Saved(std::string_view name) const {
        return record_bytes::Decode(record_bytes::ReadFile(data.saves() / (std::string(name) + ".dat"))).value_or("?");
    }
    std::string SavedItem(int type, int item) const { return Saved(FileSaveLoad::InventoryName(0, type, item)); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // The shown object of that name: under `root` when given, else anywhere.
    rt::GameObject& Shown(std::string_view name, rt::Transform* root = nullptr) {
        rt::Transform* tm = root ? Info::GetFindTm(name, root) : nullptr;
        rt::GameObject* go = root ? (tm ? tm->gameObject() : nullptr) : rt::GameObject::Find(std::string(name));
        if (!go || !go->activeInHierarchy()) throw std::runtime_error("no " + std::string(name) + " is shown");
        return *go;
    }
    void Touch(const rt::GameObject& go, const char* phase) {
        const glm::vec2 p = PlayerHands::PixelOf(go);
        hands.Next(fmt::format("touch 2 {} {} {}", phase, p.x, p.y));
        Frames(1);
    }
    // A finger's tap at the middle of a shown object, which must be what takes it.
    void Tap(rt::GameObject& go) {
        ASSERT_EQ(hands.ui().HitTest(PlayerHands::PixelOf(go)), &go) << go.name() << " takes the tap";
        Touch(go, "down");
        Touch(go, "up");
    }
    void Tap(std::string_view name, rt::Transform* root = nullptr) { Tap(Shown(name, root)); }

    void Open() {
        ToMap();
        OpenFromMap();
    }
    void OpenFromMap() {
        Tap("go_btn_upgrade");
        WaitForTheScreen();
    }
    // The map's shield entry: the upgrade screen on the armor.
    void OpenFromTheShield() {
        rt::FindObjectOfType<Menu>()->btn_shield();
        WaitForTheScreen();
    }
    void WaitForTheScreen() {
        ASSERT_TRUE(RunUntil([&] { return SceneName() == "2_Upgread"; }));
        Frames(2);
        screen = rt::FindObjectOfType<up_Manager>();
        ASSERT_NE(screen, nullptr);
    }
    // A type's slot button, then (when given) an item of its row; the bars show 0.2 s later.
    void Choose(int type, int item = -1) {
        Tap(fmt::format("btn_UpgreadType@{}", type));
        if (item >= 0) Tap(fmt::format("btn_Item@{}", item));
        Frames(15);
    }
    rt::Transform* Bar(int type, int stat) {
        const auto& bars = type == 0 ? screen->sc_UpgreadBar_Gun : type == 2 ? screen->sc_UpgreadBar_Armor
                           : type == 3 ? screen->sc_UpgreadBar_Hammer : screen->sc_UpgreadBar_Item;
        return bars.at(static_cast<std::size_t>(stat))->transform();
    }
    std::string Counter() { return screen->Label_StarCount->text; }
    up_Reset& Popup() { return *screen->sc_up_Reset; }
    rt::Transform* PopupRoot() { return Popup().transform(); }
    // The popup opened and the groups ticked.
    void Tick(std::initializer_list<int> groups) {
        Tap("btn_StarReset");
        for (int g : groups) Tap(fmt::format("btn_Check@{}", g), PopupRoot());
    }
    std::vector<bool> HintsShown() {
        std::vector<bool> shown;
        for (const auto& hint : screen->Tuto_Upgread) shown.push_back(hint->activeInHierarchy());
        return shown;
    }
    int ResetCountdown() { return TimeController::Instance()->GetCountdown(TimeCtrlKey::ResetStar).Value(); }

    rt::ScriptedAdsSdk ads;
    PlayerHands hands{engine};
    up_Manager* screen = nullptr;
};

TEST_F(UpgradeScreen, RaisingAStatSpendsItsPriceAndLoweringItRefundsTheSame) {
    struct Case {
        const char* name;
        int type, item, stat;
        std::string before, raised;  // the item's record
        int price;
    };
    const Case cases[] = {
        // An ordinary stat's step n costs n stars; gun 5's ammunition costs 9 from the first
        // step; a usable item's step n costs 10 n.
        {"gun 0's power, its fourth step", 0, 0, 0, "0/0/3/0/0", "0/0/4/0/0", 4},
        {"gun 5's ammunition, its first step", 0, 5, 1, "2/0/0/0/0", "2/0/0/1/0", 9},
        {"usable item 0's power, its second step", 4, 0, 0, "0/0/1/0/0", "0/0/2/0/0", 20},
    };
    Open();
    EXPECT_EQ(Counter(), fmt::format("{} / {}", kAvailable, kTotalStars));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.type, c.item);
        ASSERT_EQ(SavedItem(c.type, c.item), c.before);
        Tap("btn_Up", Bar(c.type, c.stat));
        EXPECT_EQ(SavedItem(c.type, c.item), c.raised);
        EXPECT_EQ(screen->GetAvailableStar(), kAvailable - c.price);
        EXPECT_EQ(Counter(), fmt::format("{} / {}", kAvailable - c.price, kTotalStars));
        Frames(15);
        Tap("btn_Down", Bar(c.type, c.stat));
        EXPECT_EQ(SavedItem(c.type, c.item), c.before);
        EXPECT_EQ(Counter(), fmt::format("{} / {}", kAvailable, kTotalStars));
        Frames(15);
    }
}

TEST_F(UpgradeScreen, ARaiseWithTooFewStarsIsRefusedAndADoubleTapRaisesOnce) {
    Open();
    Choose(4);
    // Two taps a frame apart: the bars are drawn anew after the first, so one step is taken.
    rt::GameObject& up = Shown("btn_Up", Bar(4, 0));
    Tap(up);
    Touch(up, "down");
    Touch(up, "up");
    ASSERT_EQ(SavedItem(4, 0), "0/0/2/0/0");
    ASSERT_EQ(screen->GetAvailableStar(), kAvailable - 20);
    // The next step costs 30, more than is left.
    Frames(15);
    Tap("btn_Up", Bar(4, 0));
    EXPECT_EQ(SavedItem(4, 0), "0/0/2/0/0");
    EXPECT_EQ(screen->GetAvailableStar(), kAvailable - 20);
    EXPECT_TRUE(screen->sc_ObjectShake.bCameraShake) << "the star counter shakes";
}

TEST_F(UpgradeScreen, OpeningFromTheShieldOpensTheArmorClearsTheAlarmAndCountsTheExtraStars) {
    ToMap();
    csKey::SetInt(csKey::ALRAM_UPGREAD, 1);
    manager->GetExtStar().SetValue(5);
    OpenFromTheShield();
    EXPECT_EQ(screen->SelectType(), 2);
    EXPECT_EQ(screen->sc_up_Inventroy->InvenType, 2);
    EXPECT_TRUE(screen->sc_up_Inventroy->gameObject()->activeInHierarchy());
    EXPECT_EQ(csKey::GetInt(csKey::PP_SHIELD), 0) << "once only";
    EXPECT_EQ(csKey::GetInt(csKey::ALRAM_UPGREAD), 0) << "the map's alarm is seen";
    EXPECT_EQ(Counter(), fmt::format("{} / {}(5)", kAvailable + 5, kTotalStars + 5));
}

TEST_F(UpgradeScreen, TheFirstVisitsHintsLeadToAnUpgradeAndDoNotComeAgain) {
    // A new player two stages in: six stars, nothing spent.
    Save(FileSaveLoad::kBaseInfoName, "0/0/0/2/3000/0/0/0/0/0");
    Save(FileSaveLoad::StageStarName(0, 1, 0), "0/0/0/0/0/0/0/0/0/0");
    for (int type : {0, 2, 4}) Save(FileSaveLoad::InventoryName(0, type, 0), type == 4 ? "-1/0/0/0/0" : "0/0/0/0/0");
    Open();
    EXPECT_EQ(HintsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(FileSaveLoad::GetTuto(EnumList::TUTOLIST::Upgread_End)) << "the hints run on the first visit only";
    EXPECT_TRUE(FileSaveLoad::GetTuto(EnumList::TUTOLIST::Upgread_Start)) << "no further than stage 2";
    Tap("Tuto_Upgread_0");
    Frames(15);
    EXPECT_EQ(screen->SelectType(), 0) << "the guns open";
    EXPECT_EQ(HintsShown(), (std::vector<bool>{false, true, false}));
    Tap("Tuto_Upgread_1");
    EXPECT_EQ(SavedItem(0, 0), "0/0/1/0/0") << "the hint raises the gun's power";
    EXPECT_EQ(Counter(), "5 / 6");
    EXPECT_EQ(HintsShown(), (std::vector<bool>{false, false, true}));

    Tap("btn_GoMenu");
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == EnumList::MENU::Map; }));
    OpenFromMap();
    EXPECT_EQ(HintsShown(), (std::vector<bool>{false, false, false}));
}

TEST_F(UpgradeScreen, EquippingAGunIsTheGunTheStageUses) {
    Open();
    Choose(0, 5);
    EXPECT_EQ(Saved(FileSaveLoad::EquipInfoName(0)), "5/-1/0/0/0") << "usable item 0 was equipped on opening";
    Tap("btn_GoMenu");
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == EnumList::MENU::Map; }));
    EnterStage0();
    EXPECT_EQ(manager->sc_Player->Guns().GunNum[0], 5);
    EXPECT_EQ(manager->GetInGameInfo().GetChr0_GunStat(0), manager->GetInGameInfo().GetChr0_GunStat(0, 5));
}

TEST_F(UpgradeScreen, AResetByVideoReturnsTheTickedGroupsStarsAndStartsItsCountdown) {
    Open();
    Tick({0, 3});
    EXPECT_EQ(Popup().Label_UseStarList.at(0)->text, std::to_string(kGunSpent));
    EXPECT_EQ(Popup().Label_UseStarList.at(3)->text, std::to_string(kItemSpent));
    ads.QueueShowCompleted(2);
    Tap("btn_Reset@0", PopupRoot());
    ads.Tick();
    ads.Tick();
    ASSERT_TRUE(RunUntil([&] { return !Popup().gameObject()->activeSelf(); }, 1.0)) << "closed after the video";
    EXPECT_EQ(SavedItem(0, 0), "0/0/0/0/0");
    EXPECT_EQ(SavedItem(0, 5), "2/0/0/0/0") << "the item level stays";
    EXPECT_EQ(SavedItem(4, 0), "0/0/0/0/0");
    EXPECT_EQ(SavedItem(2, 0), "0/0/2/0/0") << "armor was not ticked";
    EXPECT_EQ(screen->GetAvailableStar(), kTotalStars - kArmorSpent);
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::CashCount), kCash) << "the video button is free";
    ASSERT_TRUE(RunUntil([&] { return ResetCountdown() > 0; }, 2.0));

    // While the countdown runs, another reset does nothing.
    Tick({1});
    Tap("btn_Reset@1", PopupRoot());
    Frames(10);
    EXPECT_EQ(SavedItem(2, 0), "0/0/2/0/0");
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::CashCount), kCash);
}

TEST_F(UpgradeScreen, AResetForCashTakesItsPriceOnceTogetherWithTheLevels) {
    Open();
    Tick({1});
    ASSERT_EQ(Popup().Label_Price->text, "20") << "the least price";
    ads.QueueShowCompleted(2);
    // A double tap on the cash button: one video, one price.
    rt::GameObject& cash = Shown("btn_Reset@1", PopupRoot());
    Tap(cash);
    Tap(cash);
    ads.Tick();
    ads.Tick();
    ASSERT_TRUE(RunUntil([&] { return !Popup().gameObject()->activeSelf(); }, 1.0));
    Frames(10);
    EXPECT_EQ(SavedItem(2, 0), "0/0/0/0/0");
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::CashCount), kCash - 20);
    EXPECT_EQ(Saved(FileSaveLoad::kBaseInfoName), fmt::format("0/0/0/10/3000/0/0/0/0/{}", kCash - 20));
    EXPECT_FALSE(std::filesystem::exists(data.saves() / (std::string(FileSaveLoad::kTogetherName) + ".dat")));
}

TEST_F(UpgradeScreen, TheStarsSpentAndTheEquipmentSurviveARestart) {
    Open();
    Choose(0, 5);
    Tap("btn_Up", Bar(0, 0));
    const int spent = kTotalStars - screen->GetAvailableStar();
    ASSERT_EQ(spent, kGunSpent + kArmorSpent + kItemSpent + 5) << "gun 5's first power step costs 2 lv + 5";

    const std::filesystem::path summary = data.path() / "summary.json";
    const ProgramRun run = RunKestrune({"--headless", "--frames", "30", "--data-dir", data.path().string(), "--summary",
                                        summary.string()},
                                       data.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto progress = nlohmann::json::parse(std::ifstream(summary)).at("progress");
    EXPECT_EQ(progress.at("stars"), kTotalStars);
    EXPECT_EQ(progress.at("starsSpent"), spent);
    EXPECT_EQ(progress.at("equipment"), (std::vector<int>{5, -1, 0, 0, 0}));
}

TEST_F(UpgradeScreen, AGroupTickedThroughItsHintIsChargedForLikeOneTickedOnItsRow) {
    // Gun 0's power at level 30: 1 + 2 + ... + 9, then 21 steps of 9, is 234 stars; a fifth of
    // them, 46, is the cash price of their reset.
    Save(FileSaveLoad::InventoryName(0, 0, 0), "0/0/30/0/0");
    // Earned on every stage reached, or the map would take every upgrade level back on the way
    // to the screen.
    Save(FileSaveLoad::kBaseInfoName, fmt::format("0/0/0/40/3000/0/0/0/0/{}", kCash));
    for (int lv = 0; lv < 4; ++lv)
        for (int block = 0; block < 4; ++block) Save(FileSaveLoad::StageStarName(0, lv, block), "7/7/7/7/7/7/7/7/7/7");
    Open();
    Tap("btn_StarReset");
    // The popup's first opening points at each group with stars spent, the guns first.
    Tap("Tuto_Reset@0", PopupRoot());
    EXPECT_TRUE(Popup().GetInvenBgState(0));
    EXPECT_EQ(Popup().Label_Price->text, "46");
    ads.QueueShowCompleted();
    Tap("btn_Reset@1", PopupRoot());
    ASSERT_TRUE(RunUntil([&] { return !Popup().gameObject()->activeSelf(); }, 1.0));
    EXPECT_EQ(SavedItem(0, 0), "0/0/0/0/0");
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::CashCount), kCash - 46);
}

// An item worn but not owned, as a damaged or edited save may have it: the nearest owned one is
// worn instead (the second gun and the usable item may go empty), said once and saved.
struct WornCase {
    const char* name;
    const char* saved, *worn;
};

void PrintTo(const WornCase& c, std::ostream* os) { *os << c.name; }

class WornNotOwned : public UpgradeScreen, public ::testing::WithParamInterface<WornCase> {
protected:
    void SetUp() override {
        Save(FileSaveLoad::EquipInfoName(0), GetParam().saved);
        UpgradeScreen::SetUp();
    }
    long Said(const WarningLog& log) const {
        const std::string text = log.Text();
        long n = 0;
        for (std::size_t at = text.find("is not owned"); at != std::string::npos; at = text.find("is not owned", at + 1)) ++n;
        return n;
    }
};

TEST_P(WornNotOwned, GivesWayToTheNearestOwnedItemOnce) {
    ToMap();
    WarningLog log;
    OpenFromMap();
    EXPECT_EQ(Saved(FileSaveLoad::EquipInfoName(0)), GetParam().worn);
    EXPECT_EQ(Said(log), 1) << log.Text();
    Tap("btn_GoMenu");
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == EnumList::MENU::Map; }));
    OpenFromMap();
    EXPECT_EQ(Said(log), 1) << "said once";
}

// Guns 0 and 5 and usable item 0 are owned; gun 3 is nearer to 5 than to 0.
INSTANTIATE_TEST_SUITE_P(Saves, WornNotOwned,
                         ::testing::Values(WornCase{"gun_3", "3/-1/0/0/0", "5/-1/0/0/0"},
                                           WornCase{"second_gun_4", "0/4/0/0/0", "0/-1/0/0/0"},
                                           WornCase{"usable_item_2", "0/-1/0/0/2", "0/-1/0/0/0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
