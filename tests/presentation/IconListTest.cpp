// The floating markers of the loading scene over a small stage: the pools the manager's first
// frame makes, damage numbers, button hints, coins, cash and bullets flying into a HUD's counters
// and crediting what they carry, health bars, the ammunition counter, reload rings and speech
// bubbles following units.
#include "core/FloatingIcons.hpp"
#include "core/StageHud.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/UiProjection.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "presentation/FollowText.hpp"
#include "presentation/HpList.hpp"
#include "presentation/Icon_GunLoad.hpp"
#include "presentation/Icon_ItemKey.hpp"
#include "presentation/IconList.hpp"
#include "presentation/MarkerSlots.hpp"
#include "presentation/MoveMoney.hpp"
#include "presentation/SpeechBubble.hpp"
#include "presentation/UiAttach.hpp"
#include "presentation/ui_HpBar.hpp"
#include "presentation/ui_IngameBulletCount.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"

#include "support/ContentObjects.hpp"
#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using BASEINFOTYPE = EnumList::BASEINFOTYPE;
using BTNLIST = EnumList::BTNLIST;

// A HUD whose counters are plain points of the interface, counting what it was told to show.
class CounterHud : public StageHud {
public:
    // The three points belong to the scene; the fixture sets them, and the flying icons head for
    // them.
    rt::Transform* money = nullptr;
    rt::Transform* cash = nullptr;
    rt::Transform* bullets = nullptr;
    // Starting at -1 keeps "never told" apart from a counter told to show 0.
    int moneyShown = -1, cashShown = -1;

    rt::Transform* MoneyLabel() override { return money; }
    rt::Transform* CashLabel() override { return cash; }
    rt::Transform* BulletLabel(int /*slot*/) override { return bullets; }
    void ui_MoneyUpdate(int n) override { moneyShown = n; }
    void ui_CashUpdate(int n) override { cashShown = n; }
};

rt::Transform* Point(const char* name, const glm::vec3& at) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
}

// Works for lists of markers, hints and bars alike, since MarkerSlots::ObjectOf turns an element
// of any of them into its object. An empty entry counts as off, and activeSelf looks at the
// marker's own switch, not at its parents.
template <class List>
int CountActive(const List& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& m) {
        const rt::GameObject* go = MarkerSlots::ObjectOf(m);
        return go && go->activeSelf();
    }));
}

}  // namespace

class FloatingMarkers : public StageRig {
protected:
    FloatingMarkers() {
        // The result follows the order of the names asked for, so at(0) is the stage camera and
        // at(1) the interface camera.
        const auto cameras = BuildObjectsOf(library, "0_Loading", {"StageCamera", "UiCamera"});
        stageCamera = cameras.at(0)->GetComponent<rt::Camera>();
        uiCamera = cameras.at(1)->GetComponent<rt::Camera>();
        cameras.at(1)->SetActive(true);
        manager->go_Camera = {cameras.at(0), cameras.at(1)};
        rt::GameObject* playRoot = BuildObjectsOf(library, "0_Loading", {"UiRoot_Play"}).at(0);
        // The true makes the search cover objects that are off, as the play root is switched on
        // only further down.
        icons = playRoot->GetComponentInChildren<IconList>(true);
        manager->sc_IconList = icons;
        hudObject = rt::GameObject::Create("CounterHud");
        hud = hudObject->AddComponent<CounterHud>();
        hud->money = Point("Label_MoneyCount", {-520.0f, 320.0f, 0.0f});
        hud->cash = Point("Label_CashCount", {-360.0f, 320.0f, 0.0f});
        hud->bullets = Point("Label_BulletAmount", {420.0f, -300.0f, 0.0f});
        // The manager gets the counter HUD before any icon flies, so that flights end at the three
        // points above and the credited totals land in moneyShown and cashShown.
        manager->sc_Ui_InGameInfo = hud;
        manager->Icons().Init();  // as the manager's first frame does
        playRoot->SetActive(true);
        // The pools exist and the play root is on before play starts; the one frame after it lets
        // the scene settle before a test body runs.
        manager->SetGamePlayActive(true);
        Frames(1);
    }

    // Gives the interface position where a marker for this world point should stand, using the
    // same two cameras the manager was given. Tests compare marker positions with it instead of
    // with fixed numbers, so a change to the cameras in the scene doesn't break them.
    glm::vec3 OnScreen(const glm::vec3& world) const { return rt::UiProjection::Project(world, *stageCamera, *uiCamera); }

    rt::Camera* stageCamera = nullptr;
    rt::Camera* uiCamera = nullptr;
    IconList* icons = nullptr;
    rt::GameObject* hudObject = nullptr;
    CounterHud* hud = nullptr;
};

TEST_F(FloatingMarkers, TheFirstFrameMakesEveryPoolOnceAndAllOfThemOff) {
    // The fixture has already called Init once, so a second set of markers would show up below as
    // doubled sizes, 20 coins instead of 10 for example.
    manager->Icons().Init();  // a second call (the upgrade screen's) makes nothing more
    // The rows hold references to the live lists, and the pool's name is there to tell a failing
    // row.
    const struct {
        const char* pool;
        const IconList::Markers& list;
        int size;
    } pools[] = {{"money", icons->FollowText_MoneyList, 10},        {"cash", icons->FollowText_CashList, 10},
                 {"bullets", icons->FollowText_BulletList, 8},      {"damage", icons->FollowText_DamageList, 20},
                 {"finish", icons->FollowText_FinishIconList, 5},   {"hints", icons->FollowText_FinishHintIconList, 5},
                 {"mines", icons->FollowText_MineCountList, 5}};
    for (const auto& p : pools) {
        EXPECT_EQ(static_cast<int>(p.list.size()), p.size) << p.pool;
        EXPECT_EQ(CountActive(p.list), 0) << p.pool;
    }
    // Coins and bullets carry a flight component beside their marker, in a list of its own. The
    // two lists must have the same length, or a marker would have no flight to move it.
    EXPECT_EQ(icons->sc_MoveMoney_MoneyList.size(), 10u);
    EXPECT_EQ(icons->sc_MoveMoney_BulletList.size(), 8u);
    EXPECT_EQ(static_cast<int>(icons->sc_HpList->ui_HpBarList.size()), HpList::kZombieBars);
    EXPECT_EQ(static_cast<int>(icons->sc_HpList->ui_NpcHpBarList.size()), HpList::kNpcBars);
}

TEST_F(FloatingMarkers, DamageNumbersShowTheirNumberAndTheTwentyFirstTakesTheFirstAgain) {
    // Exactly enough to use up the pool. Marker i says 100 + i, which lets a later check tell
    // which marker was taken again.
    for (int i = 0; i < 20; ++i) manager->Icons().ShowIconDamage({static_cast<float>(i) * 0.1f, 1.0f, 0.0f}, 100 + i);
    const auto& numbers = icons->FollowText_DamageList;
    ASSERT_EQ(CountActive(numbers), 20);
    // The label sits on the marker's first child, not on the marker itself.
    auto text = [&](int i) { return numbers[i]->transform()->GetChild(0)->gameObject()->GetComponent<rt::ui::Label>()->text; };
    EXPECT_EQ(text(7), "107");
    // All twenty are still up, as no frame has run. The pool goes round to marker 0, the oldest,
    // and replaces its text and place; marker 1 must keep "101".
    manager->Icons().ShowIconDamage({3.0f, 1.0f, 0.0f}, 999);
    EXPECT_EQ(text(0), "999");
    EXPECT_EQ(text(1), "101");
    // Expected at a whole interface unit, hence the floor, with one unit of tolerance.
    EXPECT_NEAR(numbers[0]->transform()->position().x, std::floor(OnScreen({3.0f, 1.0f, 0.0f}).x), 1.0f);
    // They go by themselves, and the map clears any still up.
    Frames(60);
    EXPECT_EQ(CountActive(numbers), 0);
    // No frame runs between this number and the call that clears it, so it can't have gone by its
    // own clock.
    manager->Icons().ShowIconDamage({0.0f, 1.0f, 0.0f}, 5);
    manager->Icons().HideIconDamage_All();
    EXPECT_EQ(CountActive(numbers), 0);
}

TEST_F(FloatingMarkers, ButtonHintsComeFromTheSetOfTheirTypeAndOtherTypesShowNothing) {
    // Left and right share the attack set. That works here because each pass ends with
    // IconHideAll, so the next type starts again from index 0.
    const struct {
        BTNLIST type;
        const IconList::Hints& set;
    } cases[] = {{BTNLIST::btn_Hammer, icons->go_Icon_HammerList}, {BTNLIST::btn_Jump, icons->go_Icon_JumpList},
                 {BTNLIST::btn_MoveLeft, icons->go_Icon_AttackList}, {BTNLIST::btn_MoveRight, icons->go_Icon_AttackList},
                 {BTNLIST::btn_Push, icons->go_Icon_PushList},     {BTNLIST::TriggetItem_Key, icons->go_Icon_KeyList}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        const glm::vec3 at{1.0f, 2.0f, 0.0f};
        // An index of -1 asks for a free hint. The returned index is the caller's handle: passing
        // it back moves that hint, and IconHide needs it to put away the right one.
        const int first = manager->Icons().ShowIcon(c.type, -1, at);
        const int second = manager->Icons().ShowIcon(c.type, -1, at);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 1);
        EXPECT_EQ(manager->Icons().ShowIcon(c.type, first, {2.0f, 2.0f, 0.0f}), first);  // the same hint moves
        EXPECT_NEAR(c.set[first]->transform()->position().x, OnScreen({2.0f, 2.0f, 0.0f}).x, 0.01f);
        // Hiding the first must leave the second up, which shows that the index is used and not
        // just the type.
        manager->Icons().IconHide(c.type, first);
        EXPECT_FALSE(c.set[first]->activeSelf());
        EXPECT_TRUE(c.set[second]->activeSelf());
        manager->Icons().IconHideAll();
        EXPECT_EQ(CountActive(c.set), 0);
    }
    // The attack button has no set. The call still returns 0, the same as a first real hint, so
    // the return value alone doesn't prove that something is on the screen.
    EXPECT_EQ(manager->Icons().ShowIcon(BTNLIST::btn_Attack, -1, {0.0f, 0.0f, 0.0f}), 0);
    for (const auto& c : cases) EXPECT_EQ(CountActive(c.set), 0);
}

TEST_F(FloatingMarkers, CoinsFlyIntoTheMoneyCounterAndEachPaysTheStagesValue) {
    // Three coins at 2 each make the 6 expected in the stored money, in the stage's takings and on
    // the HUD.
    manager->StageMoneyValue = 2;
    const int before = manager->GetBaseInfo(BASEINFOTYPE::Money_0);
    // Stored money and the money obtained are two separate counts; a landing coin has to raise
    // both.
    const int obtainedBefore = manager->GetObtatinMoney(BASEINFOTYPE::Money_0);
    manager->Icons().ShowIconMoney({2.0f, 1.0f, 0.0f}, 3);
    const auto& coins = icons->FollowText_MoneyList;
    ASSERT_EQ(CountActive(coins), 3);
    // Keeps the closest any coin in flight came to the counter. Coins that are off are left out,
    // as their resting place says nothing about the flight.
    float nearest = 1e9f;
    ASSERT_TRUE(Until([&] { return CountActive(coins) == 0; }, 2.0, [&] {
        for (const auto& flight : icons->sc_MoveMoney_MoneyList)
            if (flight->gameObject()->activeInHierarchy())
                nearest = std::min(nearest, glm::distance(flight->transform()->position(), hud->money->position()));
    }));
    // Without this, coins that simply switched off after a while and paid would pass too.
    EXPECT_LT(nearest, 40.0f) << "the coins never reached the counter";
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Money_0), before + 6);
    EXPECT_EQ(manager->GetObtatinMoney(BASEINFOTYPE::Money_0), obtainedBefore + 6);
    EXPECT_EQ(hud->moneyShown, before + 6);
    Frames(30);  // a landed coin pays once
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Money_0), before + 6);
}

TEST_F(FloatingMarkers, MoreCoinsThanThePoolHoldsStillPayEveryOne) {
    manager->StageMoneyValue = 1;
    const int before = manager->GetBaseInfo(BASEINFOTYPE::Money_0);
    // Four more than there are markers. Payment goes by the number asked for, so the four that
    // find no marker of their own must still be credited by the time the last coin is off.
    manager->Icons().ShowIconMoney({2.0f, 1.0f, 0.0f}, IconList::kMoneyIcons + 4);
    ASSERT_TRUE(Until([&] { return CountActive(icons->FollowText_MoneyList) == 0; }, 2.0));
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::Money_0), before + IconList::kMoneyIcons + 4);
}

// The stored count and the obtained count move by different amounts for the same note, 2 and 1.
// The HUD follows the stored one.
TEST_F(FloatingMarkers, ACashNoteLandingAddsTwoStoredCashAndOneObtained) {
    const int before = manager->GetBaseInfo(BASEINFOTYPE::CashCount);
    const int obtainedBefore = manager->GetObtatinCash();
    manager->Icons().ShowIconCash({2.0f, 1.0f, 0.0f}, 1);
    ASSERT_TRUE(Until([&] { return CountActive(icons->FollowText_CashList) == 0; }, 2.0));
    EXPECT_EQ(manager->GetBaseInfo(BASEINFOTYPE::CashCount), before + 2);
    EXPECT_EQ(manager->GetObtatinCash(), obtainedBefore + 1);
    EXPECT_EQ(hud->cashShown, before + 2);
}

TEST_F(FloatingMarkers, ABulletIconCallsItsArrivalOnceWhenItReachesTheGunSlot) {
    int arrived = 0;
    manager->Icons().ShowIconBullet({1.0f, 1.0f, 0.0f}, 0, [&] { ++arrived; });
    // Two frames are too short for the flight, so a callback made at launch instead of on arrival
    // would be caught here.
    Frames(2);
    EXPECT_EQ(arrived, 0);
    ASSERT_TRUE(Until([&] { return arrived > 0; }, 2.0));
    // Flight 0 is the one in use, because nothing has been shown since the pools were made.
    const rt::Transform* icon = icons->sc_MoveMoney_BulletList[0]->transform();
    EXPECT_EQ(icon->localPosition(), glm::vec3(0.0f));  // back home, ready to fly again
    Frames(30);
    // Hiding everything after the landing must not fire the arrival a second time; the caller's
    // action would otherwise run twice for one bullet.
    manager->Icons().IconHideAll();
    EXPECT_EQ(arrived, 1);
}

TEST_F(FloatingMarkers, HealthBarsLendThirtyAndRefuseTheThirtyFirst) {
    HpList& bars = *icons->sc_HpList;
    rt::Transform* unit = Point("Unit", {4.0f, 0.0f, 0.0f});
    // Bars are lent in index order, and asking again for the same unit lends another bar rather
    // than finding the one it has. A caller must therefore keep its index and not ask twice.
    for (int i = 0; i < HpList::kZombieBars; ++i) ASSERT_EQ(manager->Icons().HpInit(unit, 1.5f), i);
    // Unlike damage numbers, a bar in use is never taken from its holder; when none is left the
    // caller gets -1.
    EXPECT_EQ(manager->Icons().HpInit(unit, 1.5f), -1);
    EXPECT_EQ(CountActive(bars.ui_HpBarList), HpList::kZombieBars);
    // The second pool is counted on its own: it still lends from index 0 although the first one is
    // used up.
    for (int i = 0; i < HpList::kNpcBars; ++i) ASSERT_EQ(manager->Icons().NpcHpInit(unit, 1.5f), i);
    EXPECT_EQ(manager->Icons().NpcHpInit(unit, 1.5f), -1);
    // A unit that got no bar reports its hits with -1: nothing happens.
    manager->Icons().HpUpdate(-1, unit, 1.5f, 0.5f);
    manager->Icons().HpHide(-1);
    // The last argument is the share of health left and goes to the fill as it is. Index 3 is
    // inside the pool, so this update must land where the -1 before it did nothing.
    manager->Icons().HpUpdate(3, unit, 1.5f, 0.25f);
    EXPECT_FLOAT_EQ(bars.GetHpBar(3)->img_Hpbar->fillAmount, 0.25f);
    manager->Icons().HpHide(3);
    EXPECT_FALSE(bars.GetHpBar(3)->gameObject()->activeSelf());
    // Bar 3 is the only free one, so getting 3 back proves that hiding a bar returns it to the
    // pool.
    EXPECT_EQ(manager->Icons().HpInit(unit, 1.5f), 3);
}

TEST_F(FloatingMarkers, AZombiesHealthBarFollowsItAndGoesWithinATenthOfASecondOfIt) {
    UnitZombie* zombie = AddZombie();
    rt::Transform* tm = zombie->transform();
    const int index = manager->Icons().HpInit(tm, 1.6f);
    // Checked before use, as -1 would mean there is no bar to look up.
    ASSERT_GE(index, 0);
    ui_HpBar* bar = icons->sc_HpList->GetHpBar(index);
    for (float x : {5.0f, 5.5f, 6.25f}) {
        tm->SetPosition({x, 0.0f, 0.0f});
        Frames(1);
        // The bar hangs at the unit's position raised by the height given to HpInit, projected to
        // the interface. It has to be right one frame after the move, without lagging behind.
        const glm::vec3 expected = OnScreen(tm->position() + glm::vec3(0.0f, 1.6f, 0.0f));
        EXPECT_NEAR(bar->transform()->position().x, expected.x, 1.0f) << x;
        EXPECT_NEAR(bar->transform()->position().y, expected.y, 1.0f) << x;
    }
    // Hits keep it up past its five seconds.
    for (int i = 0; i < 4; ++i) {
        // Four rounds of two seconds make eight in all, while no gap between hits reaches five.
        // The bar survives only if each update starts its time again.
        Frames(60 * 2);
        manager->Icons().HpUpdate(index, tm, 1.6f, 0.5f);
    }
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    // The zombie goes back to its pool: its bar follows within 0.1 s.
    zombie->gameObject()->SetActive(false);
    // Six frames are the 0.1 s allowed.
    Frames(6);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(FloatingMarkers, TheAmmunitionCounterStaysUpAWhileAfterEachShotAndShakesWhenEmpty) {
    rt::Transform* hero = Point("Hero", {2.0f, 0.0f, 0.0f});
    ui_IngameBulletCount& counter = *icons->sc_BulletCount;
    // The two numbers are the rounds in the gun and the total, in that order, followed by their
    // two labels.
    manager->Icons().ShowIconBulletCount(hero, 1.0f, 5, 12);
    EXPECT_TRUE(counter.gameObject()->activeSelf());
    EXPECT_EQ(counter.Label_CurrentCount->text, "5");
    EXPECT_EQ(counter.Label_TotalCount->text, "12");
    // One shot keeps the counter up for about two seconds: still there at 1.9 s, gone twelve
    // frames later at 2.1 s.
    Frames(60 * 1.9);
    EXPECT_TRUE(counter.gameObject()->activeSelf());
    Frames(12);
    EXPECT_FALSE(counter.gameObject()->activeSelf());
    // Shots in a row add up to at most 2.5 s.
    for (int i = 0; i < 3; ++i) manager->Icons().ShowIconBulletCount(hero, 1.0f, 4 - i, 12);
    // Three shots in the same frame would give about six seconds if simply added. The cap brings
    // that down to 2.5, so the counter is up at 2.4 s and gone at 2.6 s.
    Frames(60 * 2.4);
    EXPECT_TRUE(counter.gameObject()->activeSelf());
    Frames(12);
    EXPECT_FALSE(counter.gameObject()->activeSelf());
    // Empty: the numbers shake, then settle.
    manager->Icons().ShowIconBulletCount(hero, 1.0f, 0, 12);
    Frames(3);
    // Three frames in, the numbers must be off their resting place; after the shake they must be
    // back at exactly zero, or repeated shakes would make them drift.
    EXPECT_NE(counter.tm_Shake->localPosition(), glm::vec3(0.0f));
    Frames(40);
    EXPECT_EQ(counter.tm_Shake->localPosition(), glm::vec3(0.0f));
    // A reload empties its fill over its time.
    manager->Icons().ShowIconGunLoad(hero, 1.0f, 0, 12, 1.0f);
    // Half of the one-second reload, so half of the fill.
    Frames(30);
    EXPECT_NEAR(counter.img_GunLoad->fillAmount, 0.5f, 0.05f);
    manager->Icons().HideIconGunLoad();
    EXPECT_FALSE(counter.gameObject()->activeSelf());
    // The hammer's gauge: a share of what the hammer restores, empty beyond it.
    manager->Icons().SetHammerGunLoad_Init(true);
    // The share is out of 16: 8 gives 0.5 and 15 gives 0.9375. At 16 the gauge is empty rather
    // than full, just as it is at 0.
    for (auto [amount, fill] : {std::pair{0, 0.0f}, {8, 0.5f}, {15, 15.0f / 16.0f}, {16, 0.0f}}) {
        manager->Icons().SetHammerGunLoad(amount);
        EXPECT_FLOAT_EQ(counter.img_HammerGunLoad->fillAmount, fill) << amount;
    }
}

TEST_F(FloatingMarkers, AReloadRingSitsOnItsSlotsSideAndFillsOverItsTime) {
    rt::Transform* hero = Point("Hero", {2.0f, 0.0f, 0.0f});
    // Slot 0 sits 30 units to the left and slot 1 as far to the right, so that both rings can be
    // read at once over the same hero.
    for (auto [slot, side] : {std::pair{0, -30.0f}, {1, 30.0f}}) {
        manager->Icons().ShowIconGunLoad(slot, hero, 1.0f, 0.5f);
        const auto& ring = icons->FollowText_GunLoad[slot];
        auto* load = ring->GetComponent<Icon_GunLoad>();
        EXPECT_FLOAT_EQ(load->tm_Child->localPosition().x, side);
        // 15 frames are 0.25 s, half of the 0.5 s reload.
        Frames(15);
        EXPECT_NEAR(load->img_GunLoad->fillAmount, 0.5f, 0.05f);
    }
    // The second ring now has 35 frames behind it, more than the 30 it needs; the first one ran
    // out during the second pass.
    Frames(20);
    EXPECT_EQ(CountActive(icons->FollowText_GunLoad), 0);
}

TEST_F(FloatingMarkers, ASpeechBubbleStaysOverAWalkingSpeakerWithOnlyWhatIsSaid) {
    AddHero();  // on the ground floor, as the speaker
    UnitZombie* speaker = AddZombie("Speaker");
    rt::Transform* tm = speaker->transform();
    manager->Icons().ShowIconSpeechBubble(EnumList::SPEECHBUBBLETYPE::Talk, EnumList::TALK::Help, 0, tm, 1.4f);
    SpeechBubble& bubble = *icons->sc_SpeechBubble_Talk[0];
    ASSERT_TRUE(bubble.gameObject()->activeSelf());
    const auto help = static_cast<std::size_t>(EnumList::TALK::Help);
    // The pictures are indexed by the TALK value, and exactly one may be on. A picture left over
    // from an earlier line would show as a second one.
    for (std::size_t i = 0; i < bubble.go_Img.size(); ++i) EXPECT_EQ(bubble.go_Img[i]->activeSelf(), i == help) << i;
    EXPECT_TRUE(bubble.go_Img[help]->transform()->IsChildOf(bubble.tm_Dir[0].get()));  // the hero is not below
    for (int frame = 0; frame < 90; ++frame) {
        // The speaker walks 0.02 units a frame for 1.5 s. Only x is compared, as the bubble stands
        // above the speaker by its own height.
        tm->SetPosition({6.0f + frame * 0.02f, 0.0f, 0.0f});
        Frames(1);
        EXPECT_NEAR(bubble.transform()->position().x, OnScreen(tm->position()).x, 1.0f) << frame;
    }
    // Brings the total to about 3.1 s since the bubble came up, by when it must have gone by
    // itself.
    Frames(60 * 1.6);
    EXPECT_FALSE(bubble.gameObject()->activeSelf());
}

TEST_F(FloatingMarkers, TheMapPutsAwayEveryMarkerAndDamageNumber) {
    rt::Transform* unit = Point("Unit", {3.0f, 0.0f, 0.0f});
    manager->Icons().ShowIconDamage({1.0f, 1.0f, 0.0f}, 12);
    manager->Icons().ShowIcon(BTNLIST::btn_Jump, -1, {1.0f, 1.0f, 0.0f});
    // Five seconds of reload, so the ring is nowhere near finishing. No frame runs before
    // Menu_Init either, so whatever is off afterwards was put away by that call.
    manager->Icons().ShowIconGunLoad(0, unit, 1.0f, 5.0f);
    manager->Icons().ShowIconBulletCount(unit, 1.0f, 3, 12);
    manager->Icons().ShowIconItemKey(EnumList::TRIGGERITEMKEY::Key, unit);
    manager->Icons().ShowFinishIcon(unit, 1.0f, 0.0f);
    manager->Icons().ShowIconMineCount(-1, {1.0f, 0.0f, 0.0f}, 3);
    manager->Menu_Init();
    EXPECT_EQ(CountActive(icons->FollowText_DamageList), 0);
    EXPECT_EQ(CountActive(icons->go_Icon_JumpList), 0);
    EXPECT_EQ(CountActive(icons->FollowText_GunLoad), 0);
    EXPECT_EQ(CountActive(icons->FollowText_FinishIconList), 0);
    EXPECT_EQ(CountActive(icons->FollowText_MineCountList), 0);
    // The counter and the key icon are single markers, not pools, so they are looked at directly.
    EXPECT_FALSE(MarkerSlots::ObjectOf(icons->sc_BulletCount)->activeSelf());
    EXPECT_FALSE(MarkerSlots::ObjectOf(icons->sc_Icon_ItemKey)->activeSelf());
}

TEST_F(FloatingMarkers, ABubbleOverAHeroOnAFloorBelowPointsDownFromTheSpeakersFeet) {
    AddHero();  // on the ground floor
    // The speaker is 1.5 above the ground floor the hero stands on, which is what turns the bubble
    // over to its second direction.
    rt::Transform* speaker = Point("Speaker", {4.0f, 1.5f, 0.0f});
    manager->Icons().ShowIconSpeechBubble(EnumList::SPEECHBUBBLETYPE::Angry, EnumList::TALK::Key, 1, speaker, 1.4f);
    SpeechBubble& bubble = *icons->sc_SpeechBubble_Angry[0];
    EXPECT_TRUE(bubble.tm_Dir[1]->gameObject()->activeSelf());
    EXPECT_FALSE(bubble.tm_Dir[0]->gameObject()->activeSelf());
    // The 1.4 passed in isn't used when pointing down: the bubble starts at the speaker's feet, so
    // its height is 0.
    EXPECT_FLOAT_EQ(bubble.sc_Follow->Uiheight, 0.0f);
    // The picture has to hang under the direction that is switched on, or it would stay hidden
    // with the other one.
    EXPECT_TRUE(bubble.go_Img[static_cast<std::size_t>(EnumList::TALK::Key)]->transform()->IsChildOf(bubble.tm_Dir[1].get()));
}

TEST_F(FloatingMarkers, AHintBesideAStageObjectStandsWhileTheHeroIsWithinReach) {
    // Read once, as the hero stands still and it is the door that moves.
    const float heroX = AddHero()->transform()->position().x;
    rt::GameObject* door = rt::GameObject::Create("Door");
    auto* attach = door->AddComponent<UiAttach>();
    const auto& hints = icons->go_Icon_HammerList;
    // Tries both sides. Shown at 1.9 and gone at 2.1 puts the reach at about two units, and
    // distance counts rather than sign. The row in between also shows that a hint comes back after
    // it was put away.
    for (auto [away, shown] : {std::pair{1.5f, true}, {2.1f, false}, {-1.9f, true}, {-2.5f, false}}) {
        door->transform()->SetPosition({heroX + away, 0.0f, 0.0f});
        Frames(1);
        EXPECT_EQ(CountActive(hints), shown ? 1 : 0) << away;
        // IconNum holds the index of the lent hint and is negative while there is none, so it must
        // agree with what is on the screen.
        EXPECT_EQ(attach->IconNum >= 0, shown) << away;
    }
    door->transform()->SetPosition({heroX + 1.0f, 0.0f, 0.0f});
    Frames(1);
    // No frame runs after this, so the hint has to be given back as the door is switched off, not
    // by a later update that a switched-off object would never get.
    door->SetActive(false);  // the door opened and went: its hint goes with it
    EXPECT_EQ(CountActive(hints), 0);
}

TEST_F(FloatingMarkers, AFinishMarkPutsAwayTheHintMarks) {
    rt::Transform* zombie = Point("Zombie", {3.0f, 0.0f, 0.0f});
    manager->Icons().ShowFinishHintIcon(zombie, 1.2f, 0.0f);
    // One call raises the whole set of five around the target.
    EXPECT_EQ(CountActive(icons->FollowText_FinishHintIconList), 5);
    manager->Icons().ShowFinishIcon(zombie, 1.2f, 0.0f);
    EXPECT_EQ(CountActive(icons->FollowText_FinishHintIconList), 0);
    EXPECT_EQ(CountActive(icons->FollowText_FinishIconList), 5);
    // The marks keep the target's transform in order to follow it.
    EXPECT_EQ(icons->FollowText_FinishIconList[0]->Tm_Target.get(), zombie);
}
