// The stage-select map on the real game: the prologue a fresh save opens on and the starts after
// it, what a new and a returning player see, a cut-scene's bubbles going with it, no hero model
// over the map or its popups, the stars of a won stage flying in, the locks between difficulty
// levels as the star codes set them, the health a start costs and a video gives, dragging the
// map (its panels sliding out of the way) and tapping its markers, the blurs behind popups, the
// star safety reset, the unlock for a video, the tutorial hints, and saves the map cannot use.
#include "core/FileSaveLoad.hpp"
#include "core/Manager.hpp"
#include "core/ScreenBlur.hpp"
#include "meta/Menu.hpp"
#include "meta/Menu_MeshStageNum.hpp"
#include "meta/Menu_TweenPos.hpp"
#include "meta/ShopMenu.hpp"
#include "meta/ct_CutsceneList.hpp"
#include "meta/MapCamera.hpp"
#include "meta/ui_MapInfo.hpp"
#include "units/ChrList.hpp"
#include "units/UnitPlayer.hpp"
#include "platform/ads/ScriptedAdsSdk.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/services/HeadlessDialogService.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "rewards/AdsModify.hpp"
#include "rewards/NativePopupManager.hpp"
#include "rewards/TimeController.hpp"
#include "world/TouchCamera.hpp"

#include "support/GameFixture.hpp"
#include "support/PlayerHands.hpp"
#include "support/RecordBytes.hpp"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using MENU = EnumList::MENU;
using BASE = EnumList::BASEINFOTYPE;
using STATE = Menu_MeshStageNum::STATE;

// Brings the real game to its map with scripted ads, dialogs and fingers. Derived fixtures set
// `savedBaseInfo` and `skipPrologue` before calling this SetUp, which reads them; with an empty
// `savedBaseInfo` no file is written and the game starts as for a new player.
class MapHub : public GameFixture {
protected:
    void SetUp() override {
        if (!savedBaseInfo.empty()) {
            // Written before GameFixture::SetUp, since the game loads its saves as it starts.
            std::filesystem::create_directories(data.saves());
            record_bytes::WriteFile(data.saves() / "BaseInfo.dat", record_bytes::Encode(savedBaseInfo));
        }
        AdsModify::SetSdk(&ads);
        ads.QueueLoadReady();
        GameFixture::SetUp();
        ToMap();
        menu = rt::FindObjectOfType<Menu>();
        ASSERT_NE(menu, nullptr);
        // Dialogs go to the headless service from here on; the fixture keeps its share of it to
        // count, read and press them.
        NativePopupManager::Instance()->UseService(dialogs);
        Frames(2);
        // A new player's tests begin on the map, once he has skipped the prologue it opened on.
        if (skipPrologue && menu->Mode == MENU::Cutscene) Tap("btn_Cutscene_Skip");
    }
    // The kit is a member of this fixture, so the static pointer must not outlive it.
    void TearDown() override { AdsModify::SetSdk(nullptr); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // A finger's tap at the middle of a shown interface object.
    void Tap(const std::string& name) {
        rt::GameObject* go = rt::GameObject::Find(name);
        // Throws with the name, which ends the test at once when the object cannot be found.
        if (!go) throw std::runtime_error("no " + name + " is shown");
        const glm::vec2 p = PlayerHands::PixelOf(*go);
        // Something lying over the object would be returned instead, so this also proves that
        // nothing covers it.
        ASSERT_EQ(hands.ui().HitTest(p), go) << name << " takes the tap";
        hands.Next(fmt::format("touch 2 down {} {}", p.x, p.y));
        // The press and the release fall in different frames, as they do for a real finger.
        Frames(1);
        hands.Next(fmt::format("touch 2 up {} {}", p.x, p.y));
        Frames(1);
    }
    STATE StageState(int stage) { return menu->MeshStageNum[static_cast<std::size_t>(stage)]->State; }
    ui_MapInfo& Panel() { return *menu->sc_ui_MapInfo; }
    // Lock n stands in front of level n + 1, as level 0 has none.
    bool LockShown(int n) { return Panel().go_img_Lock[static_cast<std::size_t>(n)]->activeSelf(); }
    // Offer n belongs to level n, whose three stars can be turned into the unlock of the level
    // after it.
    bool OfferShown(int n) { return Panel().go_img_LockOff[static_cast<std::size_t>(n)]->activeSelf(); }
    std::string StarCounter() { return menu->Label_StarCount->text; }
    float Health() { return manager->GetInGameInfo().HealthCount().Value(); }
    void SetHealth(float h) { manager->GetInGameInfo().HealthCount().SetValue(h); }
    std::string SavedBaseInfo() const {
        return record_bytes::Decode(record_bytes::ReadFile(data.saves() / "BaseInfo.dat")).value_or("(unreadable)");
    }
    // Stores the four levels' star codes of a stage and selects it again, as the map does on a pick.
    void Codes(int stage, const std::array<int, 4>& codes) {
        // The codes are stored first, because SetStage works out the locks, the offer and the
        // chosen level from them.
        for (int lv = 0; lv < 4; ++lv) manager->Save_StageStar(0, lv, stage, codes[static_cast<std::size_t>(lv)]);
        menu->SetStage(stage);
    }

    std::string savedBaseInfo;  // a returning player's, when set before SetUp
    // When false, the map is left in whatever mode it opened in, prologue included.
    bool skipPrologue = true;
    rt::ScriptedAdsSdk ads;
    std::shared_ptr<rt::HeadlessDialogService> dialogs = std::make_shared<rt::HeadlessDialogService>();
    PlayerHands hands{engine};
    Menu* menu = nullptr;
};

TEST_F(MapHub, ANewPlayerSeesTheFirstStageOpenAndEveryOtherLocked) {
    EXPECT_EQ(menu->CurrentNum, 0);
    EXPECT_EQ(StageState(0), STATE::Select);
    // Stages run from 0 to 40, so the loop covers every one but the first.
    for (int stage = 1; stage < 41; ++stage) EXPECT_EQ(StageState(stage), STATE::Lock) << stage;
    EXPECT_EQ(manager->GetMaxCutsceneNum(), 1) << "the prologue has been seen";
    EXPECT_EQ(StarCounter(), "0 / 0");
    EXPECT_FALSE(menu->go_btn_upgrade->activeSelf()) << "nothing to upgrade before a stage is won";
    // Stage 3 is locked, so the call must leave the selection where it was.
    menu->SelectStage(3);
    EXPECT_EQ(menu->CurrentNum, 0) << "a locked stage is not taken";
}

TEST_F(MapHub, WinningTheFirstStageOpensTheNextAndItsStarsFlyIntoTheCounter) {
    menu->btn_Start();
    ASSERT_TRUE(RunUntil([&] { return manager->isGamePlay(); }));
    // Stars 0 and 2 are taken and 1 is left out, so the counter has to reach two from stars that
    // are not neighbours.
    manager->AddStar(0);
    manager->AddStar(2);
    // Putting the hero this far along the stage completes it without a fight.
    manager->sc_Player->SetUnitPos({25.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return manager->GetMode() == MENU::StageComplete; }, 1.0));
    RunUntil([] { return false; }, 3.0);
    manager->btn_GoMenu();
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "1_Menu" && manager->GetMode() == MENU::Map; }));
    // The map scene has been loaded anew, so the menu found in SetUp is no longer the one on
    // screen and must be looked up again.
    menu = rt::FindObjectOfType<Menu>();
    Frames(1);
    EXPECT_EQ(StarCounter(), "0 / 0") << "the won stars are still on their way";
    EXPECT_EQ(StageState(1), STATE::None);
    // A win opens one stage: the one after the next stays locked.
    EXPECT_EQ(StageState(2), STATE::Lock);
    ASSERT_TRUE(RunUntil([&] { return StarCounter() == "2 / 2"; }, 3.0)) << StarCounter();
    EXPECT_FALSE(manager->GetObtainStar());
    EXPECT_TRUE(menu->go_btn_upgrade->activeSelf());
}

// A save well beyond the first stages, so neither the prologue nor the first hints stand in the
// way of a test.
class ReturningPlayer : public MapHub {
protected:
    void SetUp() override {
        savedBaseInfo = "0/0/5/10/3000/0/0/0/11/0";  // stage 5 picked, 10 reached, every cut-scene seen
        MapHub::SetUp();
    }
};

// One set of star codes with all that should follow from it, both on selecting the stage and on
// pressing each level.
struct LockCase {
    const char* what;
    int stage;
    std::array<int, 4> codes;
    int chosenLevel;               // on selecting the stage
    std::array<bool, 3> locks;     // in front of levels 1, 2, 3
    int offer;                     // the level whose unlock is offered, -1 none
    std::array<bool, 4> open;      // which levels a press selects
};

// Makes gtest print the description of a failing case instead of its raw bytes.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.what; }

class MapLocks : public ReturningPlayer, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MapLocks, LevelsOpenExactlyAtCodeEightOfTheLevelBefore) {
    const LockCase& c = GetParam();
    Codes(c.stage, c.codes);
    // The furthest open level is chosen, so 8, 8, 7, 0 gives level 2; with 8 on all four the
    // choice goes back to level 0.
    EXPECT_EQ(manager->GetStageLv(), c.chosenLevel);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(LockShown(n), c.locks[static_cast<std::size_t>(n)]) << "lock " << n;
    for (int n = 0; n < 3; ++n) EXPECT_EQ(OfferShown(n), n == c.offer) << "offer " << n;
    for (int lv = 0; lv < 4; ++lv) {
        // A press that succeeds changes the chosen level, so the codes are stored and the stage
        // selected again before each one.
        Codes(c.stage, c.codes);
        const int before = manager->GetStageLv();
        rt::GameObject* row = Panel().go_ui_Level[static_cast<std::size_t>(lv)].get();
        // The handler tells the level from the row object it is given.
        menu->btn_SelectLevel(row);
        const bool open = c.open[static_cast<std::size_t>(lv)];
        // A refused press must leave the level as it was, not move it to a default.
        EXPECT_EQ(manager->GetStageLv(), open ? lv : before) << "level " << lv;
        EXPECT_EQ(menu->go_alram_StarLack->activeSelf(), !open) << "level " << lv;
        // Hidden by hand, or the hint of one refused level would still be up when the next one is
        // checked.
        menu->go_alram_StarLack->SetActive(false);
    }
}

// Each row gives the text, stage, codes, chosen level, locks, offer and open levels. For 8, 8, 7,
// 0 the first two locks are gone, the third stands, and the offer is on level 2, the one with code
// 7.
const LockCase kLocks[] = {
    {"nothing won: only level 0", 7, {0, 0, 0, 0}, 0, {true, true, true}, -1, {true, false, false, false}},
    {"three stars unpaid open nothing, but offer the unlock", 7, {7, 0, 0, 0}, 0, {true, true, true}, 0,
     {true, false, false, false}},
    {"code 8 opens the next level only", 7, {8, 0, 0, 0}, 1, {false, true, true}, -1, {true, true, false, false}},
    {"two levels at 8 and the third three-starred", 7, {8, 8, 7, 0}, 2, {false, false, true}, 2, {true, true, true, false}},
    {"every level at 8 opens on level 0", 7, {8, 8, 8, 8}, 0, {false, false, false}, -1, {true, true, true, true}},
    {"a code beyond 8 reads as no stars", 7, {9, 0, 0, 0}, 0, {true, true, true}, -1, {true, false, false, false}},
    // Stage 0 has level 0 alone: no lock stands before a level it lacks, the offer still shows.
    {"one level at 7 with no level after it", 0, {7, 0, 0, 0}, 0, {false, false, false}, 0, {true, false, false, false}},
};

INSTANTIATE_TEST_SUITE_P(StarCodes, MapLocks, ::testing::ValuesIn(kLocks));

TEST_F(ReturningPlayer, TheStarsOfEachRevealedRowFollowTheirCodes) {
    // Code 4 must light the first two stars and leave the third grey; code 9 is out of range and
    // must light none.
    Codes(7, {4, 9, 0, 0});
    menu->SelectStage(7);
    // The rows appear one after another, so the colours are read once the reveal is over.
    RunUntil([&] { return !Panel().Revealing(); }, 1.0);
    const rt::Color held{1, 1, 0, 1}, missing{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(Panel().img_Level0_Star[0]->color, held);
    EXPECT_EQ(Panel().img_Level0_Star[1]->color, held);
    EXPECT_EQ(Panel().img_Level0_Star[2]->color, missing);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Panel().img_Level1_Star[static_cast<std::size_t>(k)]->color, missing) << "code 9";
}

TEST_F(ReturningPlayer, ThreeStarsOnTheHardestLevelPayTheBonusOnce) {
    // Code 7 means three stars with the bonus unpaid. Showing the level pays 2500 and moves the
    // code to 8, and this is why the second showing below pays nothing.
    Codes(7, {8, 8, 8, 7});
    const int money = manager->GetBaseInfo(BASE::Money_0);
    menu->SelectStage(7);
    RunUntil([&] { return !Panel().Revealing(); }, 1.0);
    EXPECT_EQ(manager->GetStageStar(0, 3, 7), 8);
    EXPECT_EQ(manager->GetBaseInfo(BASE::Money_0), money + 2500);
    // Beside the money, the saved line holds the stage just picked, 7, and the chosen level, 3.
    EXPECT_EQ(SavedBaseInfo(), fmt::format("0/0/7/10/{}/3/0/0/11/0", money + 2500)) << "paid and saved at once";
    menu->SelectStage(7);
    RunUntil([&] { return !Panel().Revealing(); }, 1.0);
    EXPECT_EQ(manager->GetBaseInfo(BASE::Money_0), money + 2500) << "the second showing pays nothing";
}

// The health before the press, whether the stage starts, and the health left. The step is 0.05:
// exactly that much still starts and leaves 0, while 0.049 is refused and stays.
struct StartCase {
    float health;
    bool starts;
    float after;
};

class MapStart : public ReturningPlayer, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MapStart, StartingAStageCostsAHealthStepAndIsRefusedWithTheHintBelowIt) {
    const StartCase& c = GetParam();
    // Stage 0 has a scene to load, so the health alone decides whether it starts.
    menu->SetStage(0);
    SetHealth(c.health);
    if (c.starts) {
        // Pressed twice before the stage has loaded: it starts once.
        menu->btn_Start();
        // Were the second press charged too, full health would end at 0.90 instead of 0.95.
        menu->btn_Start();
    } else {
        // The refused start goes through a real tap, which also shows that the button stays
        // reachable under the hint.
        Tap("go_btn_Start");
        Tap("go_btn_Start");
    }
    Frames(3);
    // Compared with a tolerance, because 0.95 and the subtraction are not exact in a float.
    EXPECT_NEAR(Health(), c.after, 1e-5);
    EXPECT_EQ(SceneName(), c.starts ? "Stage_0" : "1_Menu");
    if (!c.starts) EXPECT_TRUE(menu->go_alarm_HealthLack->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Health, MapStart,
                         ::testing::Values(StartCase{1.0f, true, 0.95f}, StartCase{0.05f, true, 0.0f},
                                           StartCase{0.049f, false, 0.049f}, StartCase{0.0f, false, 0.0f}));

TEST_F(ReturningPlayer, AStageWithoutASceneIsNotStartedAndCostsNothing) {
    // Stage 4 is open to this player but has no scene, so the start must stop before any health is
    // taken.
    menu->SetStage(4);
    Tap("go_btn_Start");
    Frames(3);
    EXPECT_EQ(SceneName(), "1_Menu");
    EXPECT_FLOAT_EQ(Health(), 1.0f);
}

TEST_F(ReturningPlayer, TheHealthVideoAddsATenthOncePerPress) {
    // The daily video counts are read after the time controller reports that it is ready.
    ASSERT_TRUE(RunUntil([] { return TimeController::Instance()->IsInitComplete.Value(); }, 3.0));
    SetHealth(0.5f);
    // A reference to the live value, so the check after the video sees the new count.
    rt::Reactive<int>& left = TimeController::Instance()->GetIntDailyRefresh(TimeCtrlKey::VideoAddHealthCount);
    const int before = left.Value();
    ASSERT_GT(before, 0);
    Tap("btn_VideoGetHealth");
    Tap("btn_VideoGetHealth");  // again while the dialog is open: one dialog
    ASSERT_EQ(dialogs->OpenCount(), 1u);
    EXPECT_EQ(dialogs->Front()->title, "领取体力");
    // The results are queued before the dialog is accepted, as accepting it is what asks for the
    // video.
    ads.QueueShowCompleted();
    ads.QueueLoadReady();
    ASSERT_TRUE(dialogs->Press(rt::DialogChoice::Positive));
    // The kit delivers its queued events when ticked, so the reward cannot arrive before this.
    ads.Tick();
    ads.Tick();
    Frames(6);
    EXPECT_NEAR(Health(), 0.6f, 1e-5);
    // Two taps and one dialog use up one of the day's videos.
    EXPECT_EQ(left.Value(), before - 1);

    // With 0.95 a further tenth would pass 1, so the dialog says nothing need be claimed, and
    // accepting it changes nothing.
    SetHealth(0.95f);
    Tap("btn_VideoGetHealth");
    ASSERT_EQ(dialogs->OpenCount(), 1u);
    EXPECT_EQ(dialogs->Front()->title, "无需领取");
    ASSERT_TRUE(dialogs->Press(rt::DialogChoice::Positive));
    EXPECT_NEAR(Health(), 0.95f, 1e-5);
}

TEST_F(ReturningPlayer, DraggingMovesTheMapWithinItsLimitsAndATapOnAMarkerSelectsIt) {
    RunUntil([] { return false; }, 1.0);  // the glide to the picked stage is over
    rt::Transform& rig = *rt::GameObject::Find("MapRig")->transform();
    const float x0 = rig.localPosition().x;
    hands.Next("touch 3 down 300 400");
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 40 pixels take the finger from 300 to -100, past the left edge. Dragging
        // left moves the rig to the right.
        hands.Next(fmt::format("touch 3 move {} 400", 300 - 40 * i));
        Frames(1);
    }
    hands.Next("touch 3 up -100 400");
    // Leaves time for the rig to come to rest before its limits are checked.
    RunUntil([] { return false; }, 1.2);
    EXPECT_GT(rig.localPosition().x, x0 + 1.0f);
    EXPECT_LE(rig.localPosition().x, 65.0f);
    EXPECT_GE(rig.localPosition().z, -14.0f);
    EXPECT_LE(rig.localPosition().z, -8.0f);
    EXPECT_EQ(menu->CurrentNum, 5) << "a drag selects nothing";

    // The same marker road that was dragged still answers a plain tap.
    Tap("StageBtn@8");
    EXPECT_EQ(menu->CurrentNum, 8);
    EXPECT_EQ(manager->GetCurrentStageNum(), 8);
    EXPECT_EQ(StageState(8), STATE::Select);
    RunUntil([] { return false; }, 0.6);
    // The rig ends level with the picked marker along x; z is not compared, as it has limits of
    // its own.
    EXPECT_NEAR(rig.position().x, menu->MeshStageNum[8]->transform()->position().x, 1e-4) << "the camera follows";
}

// The difficulty panel, the start button, the stage list and the side buttons leave the map to
// the finger while it drags, and are back where they were, taking taps again, once it lets go.
TEST_F(ReturningPlayer, WhileTheMapIsDraggedItsPanelsSlideOutOfTheWayAndComeBackAfter) {
    RunUntil([] { return false; }, 1.0);
    // The camera rig holds the list of sliding panels, each with its place at rest and its place
    // out of the way.
    const TouchCamera& rig = *rt::FindObjectOfType<TouchCamera>();
    std::vector<std::string> names;
    for (const auto& panel : rig.sc_Menu_TweenPos) {
        ASSERT_TRUE(panel);
        names.push_back(panel->gameObject()->name());
        EXPECT_EQ(panel->transform()->localPosition(), panel->StartPos) << names.back() << " stands where it was laid out";
        // A slide of over 100 units makes sure the two places are really apart, or the later
        // comparisons would prove little.
        EXPECT_GT(glm::distance(panel->StartPos, panel->EndPos), 100.0f) << names.back();
    }
    // These four must be in the list; others may be in it as well.
    for (const char* name : {"ui_MapInfo", "go_btn_Start", "StageListPanel", "btn_OpenShop"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " slides";
    rt::GameObject& start = *rt::GameObject::Find("go_btn_Start");
    // The button's place on screen is noted while it is at rest, because both hit tests below ask
    // about that point and not about where the button has gone.
    const glm::vec2 startAt = PlayerHands::PixelOf(start);

    // Over open ground, above the markers' road: every frame of the drag is a drag of the map.
    hands.Next("touch 3 down 640 560");
    Frames(1);
    for (int i = 1; i <= 40; ++i) {
        // Forty moves of 4 pixels add up to 160, from 640 to 480, slowly enough for the slide to
        // finish while the finger is down.
        hands.Next(fmt::format("touch 3 move {} 560", 640 - 4 * i));
        Frames(1);
    }
    for (const auto& panel : rig.sc_Menu_TweenPos)
        if (panel->gameObject()->activeInHierarchy())
            EXPECT_EQ(panel->transform()->localPosition(), panel->EndPos) << panel->gameObject()->name() << " is out";
    // Another object may be hit at that point, or none; it must just not be the start button.
    EXPECT_NE(hands.ui().HitTest(startAt), &start) << "the start button is out of the way";

    // Released where the last move ended, so letting go adds no further drag.
    hands.Next("touch 3 up 480 560");
    RunUntil([] { return false; }, 0.5);
    for (const auto& panel : rig.sc_Menu_TweenPos)
        EXPECT_EQ(panel->transform()->localPosition(), panel->StartPos) << panel->gameObject()->name() << " is back";
    EXPECT_EQ(hands.ui().HitTest(startAt), &start);
}

class DamagedSave : public MapHub {
protected:
    void SetUp() override {
        // Stage 97, furthest stage 99 and level 7 all lie beyond the ranges of 0 to 40 and 0 to 3.
        savedBaseInfo = "0/0/97/99/3000/7/0/0/11/0";
        MapHub::SetUp();
    }
};

// The save layer brings the numbers into range as it loads them (and the start-up writes them);
// the map opens on the nearest stage and writes nothing of its own until the player acts.
TEST_F(DamagedSave, AStageOrLevelOutOfRangeOpensTheNearestValidOneAndIsNotWrittenBack) {
    // 40 is the last stage, the nearest to 97.
    EXPECT_EQ(menu->CurrentNum, 40);
    EXPECT_EQ(StageState(40), STATE::Select);
    EXPECT_GE(manager->GetStageLv(), 0);
    EXPECT_LE(manager->GetStageLv(), 3);
    // Taken after the map has opened, so corrections written during the start are part of the
    // baseline and later writes alone would show.
    const std::string opened = SavedBaseInfo();
    RunUntil([] { return false; }, 1.0);
    EXPECT_EQ(SavedBaseInfo(), opened) << "nothing written before the player acts";
}

}  // namespace

namespace {

TEST_F(ReturningPlayer, TheShopAndACutsceneTakeTheScreenAndTheirCloseBringsTheMapBack) {
    Tap("btn_OpenShop");
    EXPECT_EQ(menu->Mode, MENU::Shop);
    // The map's interface is hidden as a whole while the shop is up, and must return with its
    // close.
    EXPECT_FALSE(menu->go_ui_Menu->activeSelf());
    ASSERT_TRUE(menu->sc_shop_Menu->gameObject()->activeSelf());
    menu->sc_shop_Menu->btn_Close();
    EXPECT_EQ(menu->Mode, MENU::Map);
    EXPECT_TRUE(menu->go_ui_Menu->activeSelf());
    EXPECT_FALSE(menu->sc_shop_Menu->gameObject()->activeSelf());

    // Plays scene 1 with stage 4 as the stage behind it; the player had stage 5 picked, so ending
    // on 4 shows that the cut-scene set it.
    menu->ShowCutscene(1, 4);
    EXPECT_EQ(menu->Mode, MENU::Cutscene);
    EXPECT_TRUE(menu->sc_ct_CutsceneList->gameObject()->activeSelf());
    EXPECT_FALSE(menu->go_ui_Markers->activeSelf());
    Tap("btn_Cutscene_Skip");
    EXPECT_EQ(menu->Mode, MENU::Map);
    EXPECT_FALSE(menu->sc_ct_CutsceneList->gameObject()->activeSelf());
    EXPECT_EQ(menu->CurrentNum, 4) << "the stage behind the cut-scene";
}

}  // namespace

namespace {

// A finger held on an interface object for a while, as a real tap is.
void HeldTap(PlayerHands& hands, rt::Engine& engine, const std::string& name, int frames) {
    // Unlike the fixture's Tap, this looks up the position once and then keeps the finger still
    // for several frames without testing what lies under it.
    rt::GameObject* go = rt::GameObject::Find(name);
    if (!go) throw std::runtime_error("no " + name + " is shown");
    const glm::vec2 p = PlayerHands::PixelOf(*go);
    hands.Next(fmt::format("touch 4 down {} {}", p.x, p.y));
    for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60.0);
    hands.Next(fmt::format("touch 4 up {} {}", p.x, p.y));
    engine.Step(1.0 / 60.0);
}

TEST_F(ReturningPlayer, ATapOnAMarkerWhileTheCameraStillGlidesSelectsIt) {
    RunUntil([] { return false; }, 1.0);
    // Starts a new glide, so the markers shift on screen while the finger below is held.
    menu->SelectStage(4);  // the camera glides off towards stage 4
    // Eight frames is about 0.13 seconds. The marker may move from under the finger in that time,
    // yet the tap must count for the one pressed.
    HeldTap(hands, engine, "StageBtn@6", 8);
    EXPECT_EQ(menu->CurrentNum, 6);
    EXPECT_EQ(StageState(6), STATE::Select);
}

// A blur counts as on when its component is enabled and its dimming object is shown; either one
// alone is not enough.
bool BlurOn(Menu& menu, int n) {
    const ScreenBlur& blur = *menu.BlurList[static_cast<std::size_t>(n)];
    return blur.enabled() && blur.go_Dim->activeSelf();
}

class MapBlurs : public ReturningPlayer, public ::testing::WithParamInterface<MENU> {};

TEST_P(MapBlurs, EveryPopupStandsOverTheFirstBlurAndTheMapClearsThem) {
    ASSERT_EQ(menu->BlurList.size(), 2u);
    // Starts from an unveiled map, so the blur seen next must come from the mode change.
    EXPECT_FALSE(BlurOn(*menu, 0));
    menu->ModeChange(GetParam());
    EXPECT_TRUE(BlurOn(*menu, 0));
    EXPECT_FALSE(BlurOn(*menu, 1));
    menu->ModeChange(MENU::Map);
    EXPECT_FALSE(BlurOn(*menu, 0));
    EXPECT_FALSE(BlurOn(*menu, 1));
}

INSTANTIATE_TEST_SUITE_P(Modes, MapBlurs,
                         ::testing::Values(MENU::Shop, MENU::DailyMoney, MENU::Gacha, MENU::FreeAsk));

// The cut-scene fills the screen unveiled; its close button comes over the second blur.
TEST_F(MapHub, APressOnTheProloguesMarkerPlaysItAndItsCloseButtonComesOverTheSecondBlur) {
    Tap("CutsceneBtn@0");
    EXPECT_EQ(menu->Mode, MENU::Cutscene);
    EXPECT_TRUE(menu->sc_ct_CutsceneList->gameObject()->activeSelf());
    EXPECT_FALSE(BlurOn(*menu, 0));
    EXPECT_FALSE(BlurOn(*menu, 1));
    // Brings the close button up at once instead of waiting for the scene to end.
    menu->ShowBtnSceneClose();
    EXPECT_TRUE(BlurOn(*menu, 1));
    Tap("btn_SceneClose");
    EXPECT_TRUE(menu->go_TutoList[4]->activeSelf()) << "no stage picked yet: the hint over the first";
    // The hint holds the map still even though the cut-scene is over.
    EXPECT_TRUE(menu->sc_TouchCamera->MoveLocked());
}

TEST_F(ReturningPlayer, ACutscenesCloseTakesTheSecondBlurAwayAndFreesTheMap) {
    menu->ShowCutscene(1, 4);
    menu->ShowBtnSceneClose();
    Tap("btn_SceneClose");
    EXPECT_EQ(menu->Mode, MENU::Map);
    EXPECT_FALSE(BlurOn(*menu, 0));
    EXPECT_FALSE(BlurOn(*menu, 1));
    // This player has no hint waiting, so the close leaves the map free to be dragged.
    EXPECT_FALSE(menu->sc_TouchCamera->MoveLocked());
    EXPECT_EQ(StageState(4), STATE::Select) << "the stage behind the cut-scene, selected again";
}

// Spent stars beyond the earned ones (a save from before a reset, a damaged one): back on the
// map every upgrade level goes to 0 on disk, item levels and experience kept, as one change.
TEST_F(ReturningPlayer, MoreStarsSpentThanEarnedResetEveryUpgradeLevelOnTheMap) {
    // Item level 2 and 5 points, followed by upgrade levels 3 and 2; the reset must clear the last
    // part and keep the first two numbers.
    FileSaveLoad::Save_Inventory(0, 0, 0, "2/5/3/2/0");
    FileSaveLoad::Save_Inventory(0, 3, 1, "4/1/1/1/0");
    // The records were written straight to disk, so the manager has to load them before it can
    // count the stars they cost.
    manager->Load_Inventory();
    for (int stage = 0; stage < 40; ++stage)
        for (int lv = 0; lv < 4; ++lv) manager->Save_StageStar(0, lv, stage, 7);
    // Recounts the earned and spent stars from the codes just stored; the two assertions after it
    // confirm the case under test.
    menu->StarCount_Update();
    ASSERT_GT(menu->UseStar, 0);
    ASSERT_GE(menu->TotalStar, menu->UseStar);
    // Returning to the map is what runs the check, so it is triggered here even though the map is
    // already showing.
    menu->ModeChange(MENU::Map);
    EXPECT_EQ(FileSaveLoad::Load_Inventory(0, 0, 0), "2/5/3/2/0") << "enough stars earned: nothing reset";

    for (int stage = 0; stage < 40; ++stage)
        for (int lv = 0; lv < 4; ++lv) manager->Save_StageStar(0, lv, stage, 0);
    // The upgrades still cost the same, but nothing is earned any more, which brings the total
    // below the amount spent.
    menu->StarCount_Update();
    ASSERT_LT(menu->TotalStar, menu->UseStar);
    menu->ModeChange(MENU::Map);
    EXPECT_EQ(FileSaveLoad::Load_Inventory(0, 0, 0), "2/5/0/0/0");
    EXPECT_EQ(FileSaveLoad::Load_Inventory(0, 3, 1), "4/1/0/0/0");
    // This file stands for a set of changes still to be written; once it is gone, the separate
    // records hold the result.
    EXPECT_FALSE(FileSaveLoad::GetFileExists(FileSaveLoad::kTogetherName)) << "the set was written out whole";
    EXPECT_EQ(menu->UseStar, 0);
    EXPECT_EQ(StarCounter(), "0 / 0");
}

TEST_F(ReturningPlayer, TheUnlockForAVideoFlashesOverItsButtonWithTheCameraShaking) {
    // Level 0 has its three stars and the bonus unpaid, the one state in which its unlock is
    // offered.
    Codes(7, {7, 0, 0, 0});
    ASSERT_TRUE(OfferShown(0));
    const int money = manager->GetBaseInfo(BASE::Money_0);
    ads.QueueShowCompleted();
    ads.QueueLoadReady();
    Tap("LockOff@0");
    ASSERT_EQ(dialogs->OpenCount(), 1u);
    EXPECT_EQ(dialogs->Front()->title, "解锁难度");
    ASSERT_TRUE(dialogs->Press(rt::DialogChoice::Positive));
    ads.Tick();
    ads.Tick();
    // The camera's resting place is noted before the flash, as the shake is recognised by the
    // distance from it.
    const glm::vec3 rest = menu->tm_MenuCamera->localPosition();
    ASSERT_TRUE(RunUntil([] { return rt::GameObject::Find("fx_UnLock_01") != nullptr; }, 1.5)) << "the flash";
    // The unlock moves the code from 7 to 8 and pays the same 2500 as a bonus won by stars.
    EXPECT_EQ(manager->GetStageStar(0, 0, 7), 8);
    EXPECT_EQ(manager->GetBaseInfo(BASE::Money_0), money + 2500);
    EXPECT_EQ(manager->GetStageLv(), 1) << "the opened level is selected";
    // The shake needs a few frames before the camera has visibly moved.
    Frames(2);
    EXPECT_NE(menu->tm_MenuCamera->localPosition(), rest) << "the camera shakes";
    EXPECT_FALSE(menu->Busy());
}

TEST_F(ReturningPlayer, TheDeveloperStageChangesNothingWhileThereIsNoSuchStage) {
    EXPECT_FALSE(menu->go_btn_Developer->activeSelf()) << "for a developer only";
    const std::string saved = SavedBaseInfo();
    // Calls the handler directly, since its button is hidden from this player.
    menu->btn_TestStage();
    Frames(2);
    EXPECT_EQ(SceneName(), "1_Menu");
    EXPECT_EQ(SavedBaseInfo(), saved);
    EXPECT_EQ(manager->GetBaseInfo(BASE::Money_0), 3000);
}

// A new player is led to the first stage: a hint over it holds the map still until it is taken,
// then a hint points at the start.
TEST_F(MapHub, ANewPlayerIsLedToTheFirstStageAndItsStart) {
    // Entry 4 is the hint over the first stage, 1 the one at the start button, 2 the one at the
    // upgrade screen and 5 the one over the second stage.
    rt::GameObject* pick = menu->go_TutoList[4].get();
    ASSERT_TRUE(pick->activeSelf());
    EXPECT_TRUE(menu->sc_TouchCamera->MoveLocked());
    for (int n : {0, 1, 2, 5}) EXPECT_FALSE(menu->go_TutoList[static_cast<std::size_t>(n)]->activeSelf()) << n;
    Tap("Tuto_SelectStage@0");
    EXPECT_FALSE(pick->activeSelf());
    EXPECT_TRUE(menu->go_TutoList[1]->activeSelf()) << "the start's hint";
    EXPECT_FALSE(menu->sc_TouchCamera->MoveLocked());
    // The step is stored as done, so a later start can tell that the hint was taken.
    EXPECT_TRUE(FileSaveLoad::GetTuto(EnumList::TUTOLIST::StageSelect0));
    EXPECT_EQ(menu->CurrentNum, 0);
}

// A save's progress and the tutorial steps it has finished, with the hint the map should open on
// and whether that hint holds the map still.
struct HintCase {
    const char* what;
    int furthest;
    std::vector<EnumList::TUTOLIST> flags;
    int hint;          // the one shown, -1 none
    bool dragLocked;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.what; }

class MapHints : public MapHub, public ::testing::WithParamInterface<HintCase> {
protected:
    void SetUp() override {
        const HintCase& c = GetParam();
        // The same number serves as the picked stage and the furthest one, so for 2 the line
        // begins "0/0/2/2/3000".
        savedBaseInfo = fmt::format("0/0/{0}/{0}/3000/0/0/0/11/0", c.furthest);
        std::array<int, 20> flags{};
        for (EnumList::TUTOLIST f : c.flags) flags[static_cast<std::size_t>(f)] = 1;
        std::filesystem::create_directories(data.saves());
        // The twenty flags are split over two files of ten: flag 13 would be the fourth number of
        // TutoInfo1.
        for (int file = 0; file < 2; ++file) {
            std::string text;
            for (int i = 0; i < 10; ++i) text += (i ? "/" : "") + std::to_string(flags[static_cast<std::size_t>(10 * file + i)]);
            record_bytes::WriteFile(data.saves() / fmt::format("TutoInfo{}.dat", file), record_bytes::Encode(text));
        }
        MapHub::SetUp();
    }
};

TEST_P(MapHints, TheMapOpensWithTheHintItsProgressCallsFor) {
    const HintCase& c = GetParam();
    // A hint of -1 matches no index, so the loop then expects them all to be hidden.
    for (int n = 1; n < static_cast<int>(menu->go_TutoList.size()); ++n)
        EXPECT_EQ(menu->go_TutoList[static_cast<std::size_t>(n)]->activeSelf(), n == c.hint) << "hint " << n;
    EXPECT_EQ(menu->sc_TouchCamera->MoveLocked(), c.dragLocked);
}

using TUTO = EnumList::TUTOLIST;
// The rows follow a player's progress. The hint over a stage locks dragging until it is taken,
// while the one at the upgrade screen leaves the map free.
const HintCase kHints[] = {
    {"a first win points at the upgrade screen", 1, {TUTO::StageSelect0}, 2, false},
    {"after the upgrade screen, the second stage", 2, {TUTO::StageSelect0, TUTO::Upgread_Start}, 5, true},
    {"the second stage once taken is not pointed at again", 2, {TUTO::StageSelect0, TUTO::Upgread_Start, TUTO::StageSelect1}, -1, false},
    {"beyond the first stages no hint", 5, {TUTO::StageSelect0}, -1, false},
};

INSTANTIATE_TEST_SUITE_P(Progress, MapHints, ::testing::ValuesIn(kHints));

TEST_F(ReturningPlayer, TheSecondStagesHintPicksItAndIsNotShownAgain) {
    // The second stage's hint follows the upgrade screen, so that step is marked as done first.
    FileSaveLoad::SetTuto(TUTO::Upgread_Start, true);
    menu->ShowTuto(5);
    rt::GameObject* hint = menu->go_TutoList[5].get();
    // The hint object itself tells the handler which stage to pick, here stage 1.
    menu->Tuto_SelectStage(hint);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(menu->CurrentNum, 1);
    // This stored flag is what keeps the hint from coming back on a later visit.
    EXPECT_TRUE(FileSaveLoad::GetTuto(TUTO::StageSelect1));
}

}  // namespace

namespace {

// A fresh save's first map: the prologue plays at once over it, the map held still; it counts as
// seen as it starts (saved), and its close brings the map with the hint over the first stage.
class FirstLaunch : public MapHub {
protected:
    void SetUp() override {
        // Set before the base SetUp, which would otherwise skip the prologue these checks are
        // about.
        skipPrologue = false;
        MapHub::SetUp();
    }
    bool Shown(const rt::Ref<rt::GameObject>& go) const { return go->activeSelf(); }
};

TEST_F(FirstLaunch, TheProloguePlaysAtOnceWithTheMapHeldAndItsCloseLeadsToTheFirstStage) {
    const ct_CutsceneList& list = *menu->sc_ct_CutsceneList;
    EXPECT_EQ(menu->Mode, MENU::Cutscene);
    ASSERT_TRUE(list.gameObject()->activeSelf());
    // The first scene alone is active; its number on the label below counts from 1.
    for (std::size_t c = 0; c < list.go_List.size(); ++c) EXPECT_EQ(Shown(list.go_List[c]), c == 0) << "scene " << c;
    EXPECT_EQ(list.Label_CutsceneNum->text, "1");
    EXPECT_FALSE(Shown(menu->go_ui_Menu));
    EXPECT_FALSE(menu->sc_ui_MapInfo->gameObject()->activeSelf()) << "the difficulty panel waits";
    EXPECT_TRUE(menu->sc_TouchCamera->MoveLocked());
    for (const auto& hint : menu->go_TutoList) EXPECT_FALSE(Shown(hint)) << hint->name();
    // The ninth field, the count of cut-scenes seen, is already 1 on disk, so leaving the game
    // halfway does not bring the prologue back.
    EXPECT_EQ(SavedBaseInfo(), "0/0/0/0/3000/0/0/0/1/0") << "seen as soon as it starts";

    // Here the scene is left to play to its end instead of having its button called up.
    ASSERT_TRUE(RunUntil([&] { return Shown(menu->go_btn_Cutscene[1]); })) << "the close button at its end";
    // The camera has glided towards the prologue's point, as far as the map reaches that way.
    const glm::vec3 rig = menu->sc_TouchCamera->transform()->position();
    EXPECT_NEAR(rig.x, 10.5f, 1e-3f);
    // The camera stops at the map's limit in z, short of the point it glides to.
    EXPECT_NEAR(rig.z, TouchCamera::kMaxZ, 1e-3f);
    Tap("btn_SceneClose");
    EXPECT_EQ(menu->Mode, MENU::Map);
    EXPECT_TRUE(Shown(menu->go_ui_Menu));
    EXPECT_FALSE(list.gameObject()->activeSelf());
    EXPECT_TRUE(Shown(menu->go_TutoList[4])) << "the hint over the first stage";
    // The cut-scene's own hold on the map gives way to the hint's, so dragging stays locked across
    // the close.
    EXPECT_TRUE(menu->sc_TouchCamera->MoveLocked()) << "held until the hint is taken";
    EXPECT_EQ(StageState(0), STATE::Select);
    EXPECT_EQ(manager->GetMaxCutsceneNum(), 1);
}

// A save that must open on the plain map, and the hint expected over it.
struct LaterStart {
    const char* what;
    const char* baseInfo;
    int hint;  // the one shown, -1 none
};

void PrintTo(const LaterStart& c, std::ostream* os) { *os << c.what; }

class AfterTheFirstLaunch : public MapHub, public ::testing::WithParamInterface<LaterStart> {
protected:
    void SetUp() override {
        // With the skip turned off, a prologue that did start would stay on and fail the mode
        // check.
        skipPrologue = false;
        savedBaseInfo = GetParam().baseInfo;
        MapHub::SetUp();
    }
};

TEST_P(AfterTheFirstLaunch, TheMapOpensWithoutThePrologue) {
    EXPECT_EQ(menu->Mode, MENU::Map);
    EXPECT_FALSE(menu->sc_ct_CutsceneList->gameObject()->activeSelf());
    for (int n = 1; n < static_cast<int>(menu->go_TutoList.size()); ++n)
        EXPECT_EQ(menu->go_TutoList[static_cast<std::size_t>(n)]->activeSelf(), n == GetParam().hint) << "hint " << n;
}

// The first row has seen the prologue but won nothing; the second has a stage won and no cut-scene
// counted. The prologue therefore needs both no progress and none seen.
const LaterStart kLaterStarts[] = {
    {"the game left during the prologue: where its close would have left him", "0/0/0/0/3000/0/0/0/1/0", 4},
    {"a stage won though no cut-scene is counted: the upgrade hint", "0/0/1/1/3000/0/0/0/0/0", 2},
    {"every cut-scene seen", "0/0/5/10/3000/0/0/0/11/0", -1},
};

INSTANTIATE_TEST_SUITE_P(Saves, AfterTheFirstLaunch, ::testing::ValuesIn(kLaterStarts));

// What a cut-scene made on the interface (its speech bubbles) goes when its close or ending
// button comes, or when it is skipped; shown again, it speaks again from the start.
TEST_F(ReturningPlayer, ACutscenesBubblesGoWhenItsButtonComesOrItIsSkipped) {
    // Pointers to member functions let the same steps run for each way a scene can end.
    struct End {
        const char* what;
        void (Menu::*end)();
    };
    const End ends[] = {
        {"close button", &Menu::ShowBtnSceneClose},
        {"ending button", &Menu::ShowBtnSceneEnding},
        {"skipped", &Menu::btn_SceneClose},
    };
    // The parent of what a cut-scene adds to the interface, so its child count tells whether
    // bubbles are left.
    rt::Transform& made = *menu->tm_ct_Ui;
    for (const End& e : ends) {
        SCOPED_TRACE(e.what);
        menu->ShowCutscene(1, 4);
        // Waits for a bubble first, or the count of 0 afterwards would hold without anything
        // having been removed.
        ASSERT_TRUE(RunUntil([&] { return made.childCount() > 0; }, 5.0)) << "a bubble is said";
        (menu->*e.end)();
        // The count is read a frame later, leaving the bubbles' removal time to take effect.
        Frames(1);
        EXPECT_EQ(made.childCount(), 0);
        // Needed after the first two ends, which show a button and stay in the cut-scene. In the
        // skipped case it is a second close, which must leave the map as it is.
        menu->btn_SceneClose();
        ASSERT_EQ(menu->Mode, MENU::Map);
    }
}

// Off a stage no hero plays: the map and each of its popups hide every hero model.
TEST_F(ReturningPlayer, NoHeroModelStandsOverTheMapOrItsPopups) {
    rt::GameObject& hero = *manager->sc_ChrList->sc_UnitPlayerList.at(0)->gameObject();
    for (MENU mode : {MENU::Map, MENU::Cutscene, MENU::Shop, MENU::DailyMoney, MENU::Gacha, MENU::FreeAsk}) {
        // Shown by hand before every change, so finding it hidden afterwards proves that this very
        // mode change did it.
        hero.SetActive(true);
        menu->ModeChange(mode);
        EXPECT_FALSE(hero.activeSelf()) << static_cast<int>(mode);
        // Goes back to the map, so the next mode is entered from there and not from another popup.
        menu->ModeChange(MENU::Map);
    }
}

}  // namespace
