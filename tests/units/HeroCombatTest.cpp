// The hero's combat on a small stage with the real hero, zombies and gunmen from their templates,
// a HUD and floating markers that write down what they are asked to show: the near-enemy lists,
// the automatic aim, each gun's targets and reach, ammunition, reloads, heals, the hammer, the
// item, the stats handed in as a stage begins, damage taken and death, and the keys.
#include "core/FloatingIcons.hpp"
#include "core/InGameInfo.hpp"
#include "core/Sound.hpp"
#include "core/StageHud.hpp"
#include "core/Stat.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"

#include "support/ScriptedKeys.hpp"
#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using DIR = EnumList::DIR;
using UNITACTION = EnumList::UNITACTION;
using StatArray = InGameInfo::StatArray;

// Plays the hero's fights on a flat floor and reads the outcome from hit points, bullet counts and
// two recorders that stand in for the HUD and the floating icons. The fixture's constructor hands
// both recorders to the manager before Play, and the hero's own numbers come after it. A test then
// puts enemies at offsets from kHeroX, hands the hero a gun, hammer, armor or item as a StatArray,
// and triggers it by a direct call or by scripted keys. Aiming works from near-enemy lists that
// are made anew as frames run, so an enemy just added needs a frame before the hero can aim at it.
class HudLog : public StageHud {
public:
    int bulletShakes = 0, hpShakes = 0, damageBgs = 0, hammerTimers = 0, itemTimers = 0;
    // Starts at -1, so a test that expects 0, as at his death, passes only if the HUD was really
    // told so.
    int hp = -1;
    std::array<int, 2> bullets{-1, -1};
    void OnBulletShake() override { ++bulletShakes; }
    void OnHpShake() override { ++hpShakes; }
    void ShowDamageBg() override { ++damageBgs; }
    void Hp_Update(int current) override { hp = current; }
    // There are two slots, one for each gun button; at() throws on any other number, a negative
    // one included, instead of writing outside the array.
    void Bullet_Update(int slot, int current) override { bullets.at(static_cast<std::size_t>(slot)) = current; }
    void OnHammerTimer() override { ++hammerTimers; }
    void OnItemTimer() override { ++itemTimers; }
};

// Bullet icons land at once.
class IconLog : public FloatingIcons {
public:
    std::vector<int> bulletIcons;  // the gun number each flew to
    void ShowIconBullet(const glm::vec3& /*startPos*/, int bulletNum, Delegate_Void onArrive) override {
        // The number is noted before the callback runs. As the callback does the refill, a test
        // can check both the icon and the new bullet count right after the call, with no frames in
        // between.
        bulletIcons.push_back(bulletNum);
        if (onArrive) onArrive();
    }
};

class HeroCombatTest : public StageRig {
protected:
    // Order matters here: the recorders must be in the manager before Play so that the stage talks
    // to them from its start, and the hit points and armor are written after Play so that the
    // tests begin with 1000 and 0 whatever the start of the stage has set.
    HeroCombatTest() {
        // Left edge, bottom, width and height: the floor runs from -40 to 60 with its top at 0,
        // far wider than any distance used here.
        Box("BG_COLL", -40.0f, -0.5f, 100.0f, 0.5f);
        hero = AddHero();
        auto* ui = rt::GameObject::Create("RecordingHud");
        hud = ui->AddComponent<HudLog>();
        icons = ui->AddComponent<IconLog>();
        manager->sc_Ui_InGameInfo = hud;
        manager->sc_IconList = icons;
        Play({kHeroX, 0.0f, 0.0f});
        hero->SetDIr(DIR::Right);
        hero->Hp = hero->CurrentHp = kHeroHp;
        hero->Def = 0;
    }

    static constexpr float kHeroX = 2.0f;
    static constexpr int kHeroHp = 1000;

    // Zombies begin with 100 hit points, so the tests read a hit as CurrentHp below 100. A test
    // that needs another amount overwrites both fields afterwards.
    UnitZombie* Zombie(float x, float y = 0.0f) {
        const auto kind = library.LoadTemplate("Prefab/Chr/Zombie_000");
        // A fatal gtest assertion works only in a function that returns void, so a missing
        // template is reported by an exception, which fails the test.
        if (!kind) throw std::runtime_error("no zombie template");
        auto* zombie = rt::Instantiate(*kind, {x, y, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitZombie>();
        zombie->Hp = zombie->CurrentHp = 100;
        zombie->MoveSpeed = zombie->MoveSpeed_Run = 0.0f;  // stays where it is put
        return zombie;
    }
    UnitNpc* Gunman(float x) {
        const auto kind = library.LoadTemplate("Prefab/Chr/Npc_002");
        if (!kind) throw std::runtime_error("no gunman template");
        auto* npc = rt::Instantiate(*kind, {x, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitNpc>();
        npc->Hp = npc->CurrentHp = 100;
        npc->Def = 0;
        npc->bUpdate = true;  // in its window, where hits count, while the NPCs are held
        return npc;
    }
    // The gun in button 0 at upgrade level 0, with `bullets` bullets when given.
    void Gun(int gun, int bullets = -1) {
        const glm::vec2 power = Stat::GetGunPower(gun, 0);
        // Only a negative count means the gun's own capacity at level 0. Zero is a real value:
        // Gun(1, 0) hands over an empty gun.
        const float count = bullets < 0 ? static_cast<float>(Stat::GetGunBulletCount(gun, 0)) : static_cast<float>(bullets);
        // The order in the array is fixed: two power numbers, the delay between shots, the bullet
        // count and the stun. Index 3 is what comes back as BulletCount.
        hero->SetGunStat(0, gun, StatArray{power.x, power.y, Stat::GetGunSpeed(gun), count, Stat::GetGunStun(gun)});
    }
    // One shot of button 0 aimed by itself, once the gun is ready, the lists made afresh.
    void Fire() {
        // bAttack stays set for the gun's delay after a press. Without this wait a second Fire in
        // a loop would be swallowed, and the shots counted would not match the shots fired.
        Until([&] { return !hero->bAttack; });
        Frames(1);
        // DIR::None leaves the side to the automatic aim.
        hero->Attack(0, DIR::None);
    }
    // Capacity less what is left, so it counts shots only as long as nothing refills the gun in
    // between.
    int Spent() const { return hero->Guns().BulletCount[0] - hero->Guns().CurrentBulletCount[0]; }

    UnitPlayer* hero = nullptr;
    HudLog* hud = nullptr;
    IconLog* icons = nullptr;
};

// ---------------------------------------------------------------- targets

TEST_F(HeroCombatTest, TheNearListsHoldTheActiveZombiesOfHisStoreyEachSideNearestFirst) {
    // The farthest zombie is made first, so a list that merely kept the order of creation would
    // fail the check below.
    UnitZombie* farRight = Zombie(kHeroX + 3.0f);
    UnitZombie* firstAtOne = Zombie(kHeroX + 1.0f);
    UnitZombie* secondAtOne = Zombie(kHeroX + 1.0f);
    UnitZombie* left = Zombie(kHeroX - 2.0f);
    Zombie(kHeroX + 0.5f, 1.5f);                             // a storey up
    Zombie(kHeroX - 0.5f)->gameObject()->SetActive(false);  // put away
    Frames(1);

    // Reads a side's list through its count and index. The range of 100 is wider than the stage's
    // distances, so it filters nobody out.
    const auto side = [&](DIR dir) {
        std::vector<UnitZombie*> listed;
        for (int n = 0; n < hero->GetNearZombieCount(dir); ++n) listed.push_back(hero->GetNearZombie(dir, 100.0f, n));
        return listed;
    };
    EXPECT_EQ(side(DIR::Right), (std::vector<UnitZombie*>{firstAtOne, secondAtOne, farRight}))
        << "equal distances keep the roster's order";
    EXPECT_EQ(side(DIR::Left), std::vector<UnitZombie*>{left});
    EXPECT_EQ(hero->GetNearZombie(DIR::Right, 1.5f, 0), firstAtOne);
    // The same zombie stands exactly 1.0 away, so the comparison with the range is strict: 1.5
    // finds it and 1.0 does not.
    EXPECT_EQ(hero->GetNearZombie(DIR::Right, 1.0f, 0), nullptr) << "only nearer than the range";
    EXPECT_EQ(hero->GetNearZombie(DIR::Right, 100.0f, 3), nullptr) << "past the end of the list";
}

// GetAttackDir returns whether someone was found and writes the side into its argument. When
// nobody is within five it returns false but still writes Right, which gives an unaimed shot its
// direction. With zombies at -3 and 1, the right one is nearer, so the side is Right.
TEST_F(HeroCombatTest, TheAimTakesTheSideWithTheNearerEnemyAndFindsOnlyWithinFive) {
    struct Case {
        std::string name;
        std::vector<float> zombies;  // offsets from the hero
        DIR dir;
        bool found;
    };
    const std::vector<Case> cases = {
        {"nobody", {}, DIR::Right, false},
        {"one to the left", {-2.0f}, DIR::Left, true},
        {"one to the right", {3.0f}, DIR::Right, true},
        {"the right one nearer", {-3.0f, 1.0f}, DIR::Right, true},
        {"the left one nearer", {-1.0f, 3.0f}, DIR::Left, true},
        {"beyond five", {6.0f}, DIR::Right, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UnitZombie*> made;
        for (float dx : c.zombies) made.push_back(Zombie(kHeroX + dx));
        Frames(1);
        // Starts as None, so the cases that expect Right also prove that the call wrote a side.
        DIR dir = DIR::None;
        EXPECT_EQ(hero->GetAttackDir(dir), c.found);
        EXPECT_EQ(dir, c.dir);
        // An inactive zombie drops out of the near lists, so the next case begins with both sides
        // empty.
        for (UnitZombie* z : made) z->gameObject()->SetActive(false);
    }
}

TEST_F(HeroCombatTest, WithNobodyNearTheGunFiresRightSpendsABulletAndHurtsNobody) {
    Gun(0);
    UnitNpc* gunman = Gunman(kHeroX + 6.0f);
    // At 5.5 and 6 both enemies are past the aim's five and past the pistol's reach of four to the
    // right, so the shot has no target although they stand in its line.
    UnitZombie* zombie = Zombie(kHeroX + 5.5f);
    hero->SetDIr(DIR::Left);
    Fire();
    EXPECT_EQ(Spent(), 1);
    EXPECT_EQ(Sound::Instance()->EffectSound, Sound::SOUNDMENU::Weapon0_Cast);
    EXPECT_EQ(hero->transform()->rotation(), Info::GetRotationDir(DIR::Right)) << "he turns to fire right";
    // Only the rotation turns for the shot; Dir, the way he faces for everything else, keeps its
    // value.
    EXPECT_EQ(hero->Dir, DIR::Left) << "without turning round";
    EXPECT_EQ(gunman->CurrentHp, 100);
    EXPECT_EQ(zombie->CurrentHp, 100);
    EXPECT_EQ(hud->bullets[0], hero->Guns().BulletCount[0] - 1);
}

TEST_F(HeroCombatTest, AMultiTargetGunTakesAsManyGunmenAsThereAreZombiesOnThatSide) {
    struct Case {
        std::string name;
        int gun;
        bool zombieThere;
        bool gunmanHurt;
    };
    const std::vector<Case> cases = {
        {"the rifle, no zombie on his side", 3, false, false},
        {"the rifle with a zombie there", 3, true, true},
        {"the pistol takes the nearest gunman anyway", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gun(c.gun);
        UnitNpc* gunman = Gunman(kHeroX + 1.0f);
        UnitZombie* zombie = c.zombieThere ? Zombie(kHeroX + 1.5f) : nullptr;
        Fire();
        EXPECT_EQ(gunman->CurrentHp < 100, c.gunmanHurt);
        gunman->gameObject()->SetActive(false);
        if (zombie) zombie->gameObject()->SetActive(false);
    }
}

// The offsets lie just inside and just outside each reach: 3.9 hits and 4.1 misses on the right,
// 2.9 hits and 3.1 misses on the left. All are within the aim's five, so it is the gun's reach
// that decides here. In the last case the zombie at 1.0 takes the bullet and the one behind it is
// unhurt.
TEST_F(HeroCombatTest, ThePistolHitsTheNearestZombieOnlyWithinFourToTheRightAndThreeToTheLeft) {
    struct Case {
        std::vector<float> zombies;  // offsets from the hero
        std::vector<bool> hurt;
    };
    const std::vector<Case> cases = {
        {{3.9f}, {true}},   {{4.1f}, {false}},  {{-2.9f}, {true}},
        {{-3.1f}, {false}}, {{1.0f, 2.0f}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.zombies));
        Gun(0);
        std::vector<UnitZombie*> made;
        for (float dx : c.zombies) made.push_back(Zombie(kHeroX + dx));
        Fire();
        for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->CurrentHp < 100, c.hurt[i]) << i;
        for (UnitZombie* z : made) z->gameObject()->SetActive(false);
    }
}

TEST_F(HeroCombatTest, AMultiTargetGunHitsEveryZombieOnTheAimedSideWithinItsRange) {
    Gun(3);
    // The nearest zombie is at 1.0 on the right, so that side is aimed at and the one at -2.5 is
    // spared. The one at 4.5 is near enough for the aim but past the rifle's range, while 3.5 is
    // still hit.
    const std::vector<UnitZombie*> zombies{Zombie(kHeroX + 1.0f), Zombie(kHeroX + 2.0f), Zombie(kHeroX + 3.5f),
                                           Zombie(kHeroX + 4.5f), Zombie(kHeroX - 2.5f)};
    Fire();
    std::vector<bool> hurt;
    for (UnitZombie* z : zombies) hurt.push_back(z->CurrentHp < 100);
    EXPECT_EQ(hurt, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(HeroCombatTest, EachGunKillsAZombieInTheShotsItsPowerGives) {
    constexpr int kZombieHp = 6;
    // Gun 5 is left out because it fires a shell from a pool rather than hitting at once; the
    // launcher has its own test.
    for (int gun : {0, 1, 2, 3, 4, 6}) {
        SCOPED_TRACE("gun " + std::to_string(gun));
        const int power = static_cast<int>(Stat::GetGunPower(gun, 0).x);
        // Both power numbers are set to the same value so that each shot costs the same, and 100
        // bullets keep the gun from running dry.
        hero->SetGunStat(0, gun, StatArray{static_cast<float>(power), static_cast<float>(power), Stat::GetGunSpeed(gun),
                                           100, Stat::GetGunStun(gun)});
        UnitZombie* zombie = Zombie(kHeroX + 1.0f);
        zombie->Hp = zombie->CurrentHp = kZombieHp;
        int shots = 0;
        // The limit of 20 ends the loop with a failed count, not a hang, if a gun should do no
        // damage.
        while (zombie->isLife() && shots < 20) {
            Fire();
            ++shots;
        }
        // Division rounded up, which needs a power of at least 1. With power 4, (6 + 4 - 1) / 4
        // gives 2 shots: 6 hit points fall to 2, and the second shot kills.
        EXPECT_EQ(shots, (kZombieHp + power - 1) / power);
        EXPECT_FALSE(zombie->gameObject()->activeSelf());
    }
}

// ---------------------------------------------------------------- the hammer

TEST_F(HeroCombatTest, TheHammerOpensAFinishableZombiesWindowAndTheNextSwingFinishesIt) {
    hero->SetHammerStat(0, StatArray{5, 5, 0, 0.1f, 4});
    UnitZombie* zombie = Zombie(kHeroX + 0.6f);
    Frames(1);
    zombie->bFinishMode = true;
    // The numbers straddle the threshold: 52 is above 50, and one blow of 5 leaves 47, below it,
    // so this first blow is what lets the window open.
    zombie->FinishModeStartHp = 50;
    zombie->Hp = zombie->CurrentHp = 52;
    hero->OnHammer();
    EXPECT_EQ(zombie->CurrentHp, 47);
    EXPECT_EQ(hud->hammerTimers, 1);
    // The slide ends, and with it the window opens, once the zombie's own swing at him is over.
    Until([&] { return zombie->isFinishMode(); });
    ASSERT_TRUE(zombie->isFinishMode()) << "the window opens once the knock-back ends";
    // bHammer stays set while the hammer cools down, and a swing before that would do nothing.
    Until([&] { return !hero->Hammer().bHammer; });
    // The first blow has pushed the zombie away, so he is put back within half a unit of it, and a
    // frame runs to bring the near lists up to date.
    hero->UnitPos.x = zombie->UnitPos.x - 0.5f;
    Frames(1);
    hero->OnHammer();
    EXPECT_EQ(hero->MainState, UNITACTION::stop);
    EXPECT_TRUE(zombie->isLife()) << "the blow kills it a moment later";
    Frames(static_cast<int>(0.6 / kFrame));
    EXPECT_FALSE(zombie->gameObject()->activeSelf());
    // The zombie dies first and the hero is released later, so the two ends are waited for one
    // after the other.
    Frames(static_cast<int>(1.0 / kFrame));
    EXPECT_EQ(hero->MainState, UNITACTION::idle);
}

TEST_F(HeroCombatTest, TheBulletHammerRefillsBothGunsAfterItsSixteenthHit) {
    hero->SetGunStat(0, 0, StatArray{1, 2, 0.1f, 100, 0.1f});
    hero->SetGunStat(1, 3, StatArray{1, 3, 0.3f, 20, 0.0f});
    hero->Guns().CurrentBulletCount = {0, 0};
    // The third number is a percentage of each gun's capacity: 50 gives 50 of 100 bullets and 10
    // of 20.
    hero->SetHammerStat(4, StatArray{1, 1, 50, 2, 3});  // half of each gun
    UnitZombie* zombie = Zombie(kHeroX + 0.6f);
    // Calls the effect of a hit directly, since real swings would each have to wait for the
    // cool-down. Fifteen hits send nothing, and the sixteenth sends one icon to each gun.
    for (int hit = 1; hit <= 15; ++hit) hero->Hammer().HammerEtc(*zombie, EnumList::HAMMERTYPE::Bullet, 1);
    EXPECT_TRUE(icons->bulletIcons.empty());
    hero->Hammer().HammerEtc(*zombie, EnumList::HAMMERTYPE::Bullet, 1);
    EXPECT_EQ(icons->bulletIcons.size(), 2u);
    EXPECT_EQ(hero->Guns().CurrentBulletCount, (std::array<int, 2>{50, 10}));
    EXPECT_EQ(hero->Hammer().HammerBulletAmount, 0) << "counting starts over";
}

TEST_F(HeroCombatTest, TheLauncherFiresAShellAndTheBoomItemLaysMinesFromTheirPools) {
    PoolManager* pools = PoolManager::Instance();
    // The shell, its burst and the mine are taken from named pools, so the pools must exist before
    // the first shot.
    pools->Create_ObjectPool("fx_Boom_0", "Fx/fx_Boom_0", 4);
    pools->Create_ObjectPool("Item_Boom_1", "Prefab/Item/Item_Boom_1", 1);
    pools->Create_ObjectPool("Item_Mine_0", "Prefab/Item/Item_Mine_0", 1);
    // The shell and the mine have pools of a single object, so the front one being active means it
    // is in use. An unknown pool name makes at() throw.
    const auto out = [&](const std::string& pool) { return pools->PoolDic.at(pool).PoolList.front()->activeSelf(); };
    UnitZombie* zombie = Zombie(kHeroX + 2.0f);
    // Enough hit points that any loss shows as a number below 1000, whether or not the burst would
    // kill an ordinary zombie.
    zombie->Hp = zombie->CurrentHp = 1000;
    Gun(5);
    Fire();
    EXPECT_TRUE(out("Item_Boom_1"));
    EXPECT_TRUE(Until([&] { return zombie->CurrentHp < 1000; })) << "the shell bursts by the zombie";

    hero->SetItemStat(2, StatArray{20, 60, 20, 3, 0});
    hero->OnItem();
    EXPECT_TRUE(out("Item_Mine_0"));
}

// ---------------------------------------------------------------- ammunition

TEST_F(HeroCombatTest, AnEmptyGunShakesItsCounterAndBlocksTheButtonForItsDelay) {
    Gun(1, 0);  // the shotgun's 0.8 s between shots
    hero->Attack(0, DIR::None);
    EXPECT_EQ(hud->bulletShakes, 1);
    EXPECT_TRUE(hero->bAttack);
    // Forty frames are about 0.67 s of the 0.8 s delay, so this press is ignored. Ten more make
    // about 0.83 s, which frees the button only if the ignored press did not start the delay
    // again.
    Frames(40);
    hero->Attack(0, DIR::None);
    EXPECT_EQ(hud->bulletShakes, 1) << "still blocked within the delay";
    Frames(10);
    EXPECT_FALSE(hero->bAttack);
    hero->Attack(0, DIR::None);
    EXPECT_EQ(hud->bulletShakes, 2);
    // Pressing an empty gun must not take the count below zero.
    EXPECT_EQ(Spent(), 0);
}

TEST_F(HeroCombatTest, AReloadAddsItsShareOfTheCapacityAtLeastOneBulletNeverPastFull) {
    struct Case {
        std::string name;
        int capacity, left;
        float share;
        int after;
    };
    // The share is taken of the capacity, not of the missing bullets: a tenth of 100 turns 50 into
    // 60. A hundredth of 10 is less than one bullet and is raised to 1, so 5 becomes 6. Half of
    // 100 on top of 95 would make 145 and is cut to 100.
    const std::vector<Case> cases = {
        {"a tenth of 100", 100, 50, 0.1f, 60},
        {"a share under one bullet still gives one", 10, 5, 0.01f, 6},
        {"never past the capacity", 100, 95, 0.5f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->SetGunStat(0, 0, StatArray{1, 2, 0.1f, static_cast<float>(c.capacity), 0.1f});
        hero->Guns().CurrentBulletCount[0] = c.left;
        hero->Guns().EventGunReloadValue = c.share;
        hero->Event_GunReload_0();
        EXPECT_EQ(hero->Guns().CurrentBulletCount[0], c.after);
        EXPECT_EQ(hud->bullets[0], c.after);
    }
}

TEST_F(HeroCombatTest, TheBulletItemSendsAnIconToEachGunAndEachRefillsOnArrival) {
    hero->SetGunStat(0, 0, StatArray{1, 2, 0.1f, 100, 0.1f});
    hero->SetGunStat(1, 3, StatArray{1, 3, 0.3f, 20, 0.0f});
    hero->Guns().CurrentBulletCount = {0, 0};
    hero->SetItemStat(1, StatArray{20, 20, 15, 2, 0});  // a fifth of each gun
    hero->OnItem();
    // These are the button numbers, 0 and 1, and not the kinds of gun, which are 0 and 3 here.
    EXPECT_EQ(icons->bulletIcons, (std::vector<int>{0, 1}));
    // Twenty percent of each capacity: 20 of 100 bullets and 4 of 20.
    EXPECT_EQ(hero->Guns().CurrentBulletCount, (std::array<int, 2>{20, 4}));
    EXPECT_EQ(hud->itemTimers, 1);
    hero->OnItem();
    EXPECT_EQ(icons->bulletIcons.size(), 2u) << "cooling down";
    // The third item number, 15, is the cool-down in seconds, and 15.1 s goes just past it.
    Frames(static_cast<int>(15.1 / kFrame));
    hero->OnItem();
    EXPECT_EQ(icons->bulletIcons.size(), 4u) << "ready again after its cool-down";
}

// ---------------------------------------------------------------- health

TEST_F(HeroCombatTest, AHealNeverRaisesHitPointsAboveTheMaximum) {
    hero->CurrentHp = 990;
    hero->Heal(5, false);
    EXPECT_EQ(hero->CurrentHp, 995);
    // 995 and 50 would make 1045, so the result is cut to the maximum of 1000.
    hero->Heal(50, true);
    EXPECT_EQ(hero->CurrentHp, kHeroHp);
    EXPECT_EQ(hud->hp, kHeroHp);
    EXPECT_EQ(Sound::Instance()->EffectSound, Sound::SOUNDMENU::Heal);

    hero->CurrentHp = 500;
    hero->SetItemStat(0, StatArray{10, 10, 15, 2, 0});  // a tenth of his health
    hero->OnItem();
    // The ten percent is taken of the maximum of 1000 and not of the 500 that are missing, which
    // would give only 550.
    EXPECT_EQ(hero->CurrentHp, 600);
}

TEST_F(HeroCombatTest, TheHealingArmorHealsEveryTwoSeconds) {
    hero->SetArmorStat(1, StatArray{200, 4, 7, 0, 0});
    EXPECT_EQ(hero->Hp, 200);
    EXPECT_EQ(hero->Def, 4);
    // The armor has set the maximum to 200, so dropping to 100 leaves room for a heal to show.
    hero->CurrentHp = 100;
    Frames(static_cast<int>(1.9 / kFrame));
    EXPECT_EQ(hero->CurrentHp, 100);
    // The time is now about 2.1 s, past the first heal and well before a second, so exactly one 7
    // is added.
    Frames(static_cast<int>(0.2 / kFrame));
    EXPECT_EQ(hero->CurrentHp, 107);
}

// The loss is the hit less the armor, but not less than a minimum that grows with the level: 3 at
// level 0, 4 at level 1 and 7 at level 4. A hit of 2 against armor 10 would come to -8, so the
// minimum counts; a hit of 20 against armor 2 costs 18.
TEST_F(HeroCombatTest, EveryHitCostsAtLeastTheDifficultysMinimumWhateverTheArmor) {
    struct Case {
        int lv, def, hit, loss;
    };
    for (const Case& c : std::vector<Case>{{0, 10, 2, 3}, {0, 2, 20, 18}, {1, 10, 2, 4}, {4, 10, 2, 7}}) {
        SCOPED_TRACE("level " + std::to_string(c.lv) + ", armor " + std::to_string(c.def));
        manager->SetStageLv(c.lv);
        hero->Def = c.def;
        hero->CurrentHp = kHeroHp;
        hero->Damage(c.hit, DIR::Left, true);
        EXPECT_EQ(kHeroHp - hero->CurrentHp, c.loss);
    }
    // The hit points are reset for each case, so the HUD still shows the last one alone, 1000 less
    // 7.
    EXPECT_EQ(hud->hp, kHeroHp - 7);
    EXPECT_EQ(hud->damageBgs, 4);
    EXPECT_EQ(hud->hpShakes, 4);
}

TEST_F(HeroCombatTest, AtNoHitPointsLeftHeDiesPlaysHisDeathAndTheStageIsLost) {
    hero->CurrentHp = 5;
    manager->Damage(20, DIR::Left, false);
    // Five hit points less 20 stop at 0 rather than -15. The state, the lost stage, the HUD and
    // the sound all follow within the same call; only the animation needs a frame.
    EXPECT_EQ(hero->CurrentHp, 0);
    EXPECT_EQ(hero->MainState, UNITACTION::death);
    EXPECT_EQ(manager->GetMode(), EnumList::MENU::YouDie);
    EXPECT_EQ(hud->hp, 0);
    EXPECT_EQ(Sound::Instance()->EffectSound, Sound::SOUNDMENU::Death_Pc);
    Frames(1);
    EXPECT_TRUE(hero->sc_UnitAnimation->IsPlaying("death01"));
}

// ---------------------------------------------------------------- stats and controls

TEST_F(HeroCombatTest, AStageHandsHimHisEquipmentAndASavedNumberOutOfRangeFallsBackToTheNearestItem) {
    InGameInfo& info = manager->GetInGameInfo();
    // Places 0, 2, 3 and 4 are button 0's gun, the armor, the hammer and the item. The numbers too
    // high fall back to the last entry of their list, gun 6 and armor 4, while hammer 3 and item 1
    // are taken as they are.
    info.Chr0_itemEquipInfo = {9, -1, 7, 3, 1};  // gun 9 and armor 7 are in no list
    manager->PlayerInfo_Init();
    EXPECT_EQ(hero->Guns().GunNum[0], 6);
    // The expected numbers are read from the same tables the hero gets his from, so a change of
    // balance does not break this test.
    EXPECT_EQ(hero->Hp, static_cast<int>(info.GetChr0_ArmorStat(4)[0]));
    EXPECT_EQ(hero->Armor().ArmorType, EnumList::ARMORTYPE::AutoReload);
    EXPECT_EQ(hero->Guns().BulletCount[0], static_cast<int>(info.GetChr0_GunStat(0, 6)[3]));
    EXPECT_EQ(hero->Hammer().HammerType, EnumList::HAMMERTYPE::Heal);
    EXPECT_EQ(hero->Item().ItemType, EnumList::ITEMTYPE::Bullet);
}

TEST_F(HeroCombatTest, TheCombatKeysDriveTheGunsTheHammerAndTheItem) {
    Gun(0);
    hero->SetItemStat(0, StatArray{10, 10, 15, 2, 0});
    ScriptedKeys keys(engine, "0.05 press J\n0.5 release J\n0.6 tap L\n0.7 tap I\n");
    Frames(static_cast<int>(0.55 / kFrame));
    EXPECT_GE(Spent(), 3) << "the gun fires while its key is held";
    const int spent = Spent();
    EXPECT_FALSE(hero->bBtnAttack) << "letting go stops the attack";
    // These frames prove that the gun has stopped and also carry the script past the tap of L at
    // 0.6 s.
    Frames(10);
    EXPECT_EQ(Spent(), spent);
    EXPECT_TRUE(hero->Hammer().bHammer);
    EXPECT_EQ(hud->hammerTimers, 1);
    Frames(10);
    EXPECT_TRUE(hero->Item().bItem);
}

}  // namespace
