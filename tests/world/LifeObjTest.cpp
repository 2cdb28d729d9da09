// Stage objects on a small stage of three rooms (tests/fixtures/stage-objects) with the real hero,
// a zombie from its template and the door, lock, box and coins from theirs: the hammer breaking
// the door open and the rooms joining, the hit points by stage and level, the lock that only its
// key opens, the hammer icon near the camera, the open pose after a chunk comes back, and coins
// credited once each.
#include "core/FloatingIcons.hpp"
#include "core/Info.hpp"
#include "core/InGameInfo.hpp"
#include "platform/animation/AnimationClip.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/LifeObj.hpp"
#include "world/Money.hpp"

#include "support/StageRig.hpp"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using DIR = EnumList::DIR;
using BTNLIST = EnumList::BTNLIST;
using KEY = EnumList::TRIGGERITEMKEY;

// Button hints and money icons, written down as they are asked for.
class IconLog : public FloatingIcons {
public:
    // Holds what is on display now: showing the same pair twice leaves one entry, and hiding it
    // removes it.
    std::set<std::pair<BTNLIST, int>> shown;
    // A running total that is never lowered, so a coin credited twice shows up as a number too
    // high.
    int moneyIcons = 0;
    int ShowIcon(BTNLIST type, int n, const glm::vec3& /*pos*/) override {
        // A negative number asks for a new slot, and any other is kept, so a caller can show its
        // icon again under its old number. The counter is shared by all icon types, so no two new
        // slots are equal.
        if (n < 0) n = next_++;
        shown.insert({type, n});
        return n;
    }
    void IconHide(BTNLIST type, int n) override { shown.erase({type, n}); }
    void ShowIconMoney(const glm::vec3& /*pos*/, int count) override { moneyIcons += count; }
    bool Shows(BTNLIST type, int n) const { return shown.contains({type, n}); }

private:
    int next_ = 0;
};

class StageObjects : public StageRig {
protected:
    // The order matters: the recorder is handed to the manager before the stage is built, so that
    // the objects' icon requests reach it from the start, and play begins only once the stage
    // stands.
    StageObjects() {
        hero = AddHero();
        icons = rt::GameObject::Create("RecordingIcons")->AddComponent<IconLog>();
        manager->sc_IconList = icons;
        Build();
        Play({kHeroX, 0.0f, 0.0f});
        hero->SetDIr(DIR::Right);
        // Enough to live through a zombie's blows, while any loss is plain to see as a value below
        // 1000.
        hero->Hp = hero->CurrentHp = 1000;
        // The last entry is the power of a blow, which the door test checks as the loss of exactly
        // kDoorPower hit points.
        hero->SetHammerStat(0, InGameInfo::StatArray{1, 1, 0, 0.1f, kDoorPower});
    }

    static constexpr float kHeroX = 2.0f;
    // The door and the lock stand on the borders between the rooms, so the tests read the room
    // numbers at 3, 5 and 10 to tell the three rooms apart.
    static constexpr float kDoorX = 4.0f, kLockX = 9.0f;
    static constexpr int kDoorPower = 4;

    // The fixture stage, built below a holder and switched on with it.
    void Build() {
        // Refreshes every stage pointer. The hit point test destroys the stage and calls this
        // again, after which the old pointers must not be used.
        stage = BuildFixture("stage-objects/Objects.scene.json");
        door = Find<LifeObj>("Door");
        lock = Find<LifeObj>("Lock");
        box = Find<LifeObj>("Box");
    }
    template <class T>
    T* Find(const std::string& name) {
        // Passing true also searches objects that are switched off. The first match wins, and a
        // missing name throws, so no test goes on with a null pointer.
        for (T* found : stage->GetComponentsInChildren<T>(true))
            if (found->gameObject()->name() == name) return found;
        throw std::runtime_error("no " + name + " in the fixture");
    }
    UnitZombie* Zombie(float x) {
        const auto kind = library.LoadTemplate("Prefab/Chr/Zombie_000");
        if (!kind) throw std::runtime_error("no zombie template");
        auto* zombie = rt::Instantiate(*kind, {x, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0))->GetComponent<UnitZombie>();
        zombie->Hp = zombie->CurrentHp = 1000;
        return zombie;
    }
    void StandAt(float x, DIR facing) {
        hero->SetUnitPos({x, 0.0f, 0.0f});
        hero->SetDIr(facing);
        // One frame lets the stage take notice of the new place before the test goes on.
        Frames(1);
    }
    // One hammer swing once the last one's cool-down is over, and its blow half a second later.
    void Swing() {
        // Waits for both the cool-down and the end of the stop state, so that the swing below is
        // not asked for while the last one is still running.
        Until([&] { return !hero->Hammer().bHammer && hero->MainState != EnumList::UNITACTION::stop; });
        hero->OnHammer();
        // The blow has not landed after 20 frames but has after 40, so the damage is done when
        // this returns.
        Frames(40);
    }
    bool SwingUntil(const std::function<bool()>& done, int swings) {
        // The condition is asked before each swing, so nothing is struck once it holds. The check
        // after the loop covers the last swing.
        for (int i = 0; i < swings && !done(); ++i) Swing();
        return done();
    }
    // Rooms that have been joined give the same number, so comparing two of these tells whether a
    // way is open.
    int Block(float x) const { return manager->GetBlockNum(0, x); }

    UnitPlayer* hero = nullptr;
    IconLog* icons = nullptr;
    rt::GameObject* stage = nullptr;
    LifeObj* door = nullptr;
    LifeObj* lock = nullptr;
    LifeObj* box = nullptr;
};

TEST_F(StageObjects, TheHammerBreaksTheDoorOpenAndTheZombieBehindItComesThrough) {
    UnitZombie* zombie = Zombie(5.6f);
    StandAt(3.8f, DIR::Left);  // backing onto the door: the swing turns him to it
    // Without this the later check that the rooms are one would prove nothing.
    ASSERT_NE(Block(3.0f), Block(5.0f));
    // Gives the zombie time to walk up to the door and, if the door failed to hold it, to get past
    // it and strike.
    Frames(120);
    EXPECT_GT(zombie->UnitPos.x, kDoorX) << "the closed door holds it";
    EXPECT_EQ(hero->CurrentHp, 1000);

    // Called directly and not through Swing(), because the test has to look at the door halfway,
    // before the blow lands.
    hero->OnHammer();
    EXPECT_EQ(hero->Dir, DIR::Right);
    EXPECT_EQ(hero->MainState, EnumList::UNITACTION::stop);
    Frames(20);
    EXPECT_EQ(door->CurrentHp, door->Hp) << "the blow lands half a second after the swing";
    Frames(20);
    EXPECT_EQ(door->CurrentHp, door->Hp - kDoorPower);
    // Ten swings are plenty: at 4 points a blow, even 35 hit points, the highest in the hit point
    // test, are gone after nine.
    ASSERT_TRUE(SwingUntil([&] { return door->isOpen(); }, 10));

    EXPECT_EQ(Block(3.0f), Block(5.0f)) << "the two rooms are one";
    EXPECT_NE(Block(5.0f), Block(10.0f)) << "the lock still parts the third";
    EXPECT_LT(zombie->CurrentHp, 1000) << "the door giving way threw back the zombie near it";
    EXPECT_TRUE(Until([&] { return hero->CurrentHp < 1000; }, 6.0)) << "the zombie came through and struck";
    // The zombie's own room number has to follow the joining too, not only the lookup by position.
    EXPECT_EQ(zombie->BlockNum, hero->BlockNum);
}

TEST_F(StageObjects, TheSwingTurnsHimByWhatKindOfObjectHeStrikes) {
    using TYPE = EnumList::LIFEOBJTYPE;
    struct Case {
        TYPE type;
        DIR facing;  // his facing after the swing, begun facing left
        DIR model;   // the way his model is turned
    };
    // Door and HammerFront turn the hero himself. HammerDown and HammerUp leave Dir at Left and
    // turn only the model, and the last two kinds turn neither.
    const Case cases[] = {{TYPE::Door, DIR::Right, DIR::Right},       {TYPE::HammerFront, DIR::Right, DIR::Right},
                          {TYPE::HammerDown, DIR::Left, DIR::Down},    {TYPE::HammerUp, DIR::Left, DIR::Up},
                          {TYPE::MoveBox, DIR::Left, DIR::Left},       {TYPE::Key, DIR::Left, DIR::Left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type));
        // The same door plays every kind, so its place and distance stay equal and only the type
        // can change the outcome.
        door->Type = c.type;
        StandAt(3.8f, DIR::Left);
        Swing();
        EXPECT_EQ(hero->Dir, c.facing);
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product above 0.999 allows a difference of about five degrees.
        EXPECT_GT(std::abs(glm::dot(hero->transform()->rotation(), glm::normalize(Info::GetRotationDir(c.model)))), 0.999f);
        EXPECT_LT(door->CurrentHp, door->Hp) << "struck all the same";
        // Refilled for each case, since six blows of 4 points would add up to 24 and could open
        // the door on the way.
        door->CurrentHp = door->Hp;
    }
}

TEST_F(StageObjects, EveryObjectTakesTheHitPointsOfTheStageAndLevel) {
    struct Case {
        int stage, level, hp;
    };
    // Levels 0 to 3 take their points from stage and level. Levels 4 and -1 lie outside that
    // range, so the object keeps the 2 it was authored with.
    const Case cases[] = {{5, 2, 30}, {0, 0, 12}, {1, 3, 21}, {9, 1, 35}, {5, 4, 2}, {5, -1, 2}};  // 2: as authored
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " level " << c.level);
        manager->SetCurrentStageNum(c.stage);
        manager->SetStageLv(c.level);
        // Stage and level are set before the rebuild because the new objects take their hit points
        // as they come up. Destroying at once keeps the old stage from standing beside the new
        // one.
        rt::DestroyImmediate(stage);
        Build();
        Frames(1);
        for (const LifeObj* obj : {door, lock, box}) {
            EXPECT_EQ(obj->Hp, c.hp) << obj->gameObject()->name();
            EXPECT_EQ(obj->CurrentHp, c.hp);
            // The share of the full bar that one hit point stands for: with 12 points, about
            // 0.083.
            EXPECT_FLOAT_EQ(obj->HpAmount, 1.0f / static_cast<float>(c.hp));
        }
    }
}

TEST_F(StageObjects, TheLockOpensOnlyWithItsKeyWhichStaysAndTheHammerTakesNothingFromIt) {
    StandAt(8.8f, DIR::Right);
    for (int i = 0; i < 3; ++i) Swing();
    EXPECT_EQ(lock->CurrentHp, lock->Hp) << "hits only show on it";
    EXPECT_FALSE(lock->isOpen());

    struct Case {
        const char* held;
        KEY key;
        bool opens;
    };
    const Case cases[] = {{"another kind of key", KEY::Heal, false}, {"its key", KEY::Key, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // Keys add up over the cases: on the second pass he holds the Heal key as well, and the
        // lock opens only now that the right one is there.
        manager->AddItemKey(c.key, 1);
        hero->TriggerItemAction();
        EXPECT_EQ(lock->isOpen(), c.opens);
    }
    EXPECT_EQ(manager->GetItemKey(KEY::Key), 1) << "opening takes no key";
    EXPECT_EQ(Block(8.5f), Block(9.5f));

    // He still has the key here, so the door staying shut is due to its type and not to an empty
    // pocket.
    StandAt(3.8f, DIR::Right);
    hero->TriggerItemAction();
    EXPECT_FALSE(door->isOpen()) << "a key opens locks, not doors";
}

TEST_F(StageObjects, TheHammerIconShowsOnlyNearTheCameraAndGoesForGoodOnceOpen) {
    AddStageCamera();
    const auto walk = [&](float from, float to, const std::function<void()>& check) {
        // Adding 0.1 again and again does not hit the target exactly in floating point, so the
        // walk ends within 0.05 of it instead of testing for equality.
        for (float x = from; std::abs(x - to) > 0.05f; x += (to > from ? 0.1f : -0.1f)) {
            hero->SetUnitPos({x, 0.0f, 0.0f});
            Frames(3);
            check();
        }
    };
    int seen = 0;
    walk(0.5f, 3.8f, [&] {
        // Measured from the camera and not from the hero, since the two need not be at the same x
        // while he walks.
        const bool near = std::abs(manager->GetCamaraPosX() - door->GetPosX()) < LifeObj::kNearReach;
        // Comparing the two truth values checks both directions: the icon must be there when near
        // and must be missing when far.
        EXPECT_EQ(door->IconNum >= 0 && icons->Shows(BTNLIST::btn_Hammer, door->IconNum), near)
            << "camera at " << manager->GetCamaraPosX();
        seen += near;
    });
    // If the camera never came near, every comparison above would hold with no icon ever shown.
    ASSERT_GT(seen, 0);
    ASSERT_GE(door->IconNum, 0);
    // Kept before opening, because IconNum goes to -1 and the slot could not be looked up
    // afterwards.
    const int slot = door->IconNum;
    door->Open();
    EXPECT_FALSE(icons->Shows(BTNLIST::btn_Hammer, slot));
    walk(3.8f, 0.5f, [&] { EXPECT_EQ(door->IconNum, -1); });
    // Walking back into reach is the real test, as that is where a closed door would ask for its
    // icon again.
    walk(0.5f, 3.8f, [&] { EXPECT_EQ(door->IconNum, -1); });
}

TEST_F(StageObjects, AnOpenDoorComingBackWithItsChunkShowsItsOpenPose) {
    struct Case {
        const char* name;
        bool open;
        const char* pose;  // the clip its animation holds after coming back
    };
    // The closed case must come first: both use the same door, and nothing here closes it again.
    const Case cases[] = {{"closed", false, "idle01"}, {"open", true, "open01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.open) door->Open();
        Frames(60);
        door->gameObject()->SetActive(false);
        Frames(1);
        door->gameObject()->SetActive(true);
        Frames(60);
        const auto pose = door->sc_Animation->pose();
        ASSERT_TRUE(pose.has_value());
        EXPECT_EQ(pose->clip->name, c.pose);
        EXPECT_EQ(door->isOpen(), c.open);
    }
    // Switching the chunk back on must not bring back the colliders that opening the door turned
    // off.
    for (const auto& collider : door->coll_HideBox) EXPECT_FALSE(collider->enabled()) << "gone for good";
}

TEST_F(StageObjects, EachCoinIsCreditedOnceEvenWhenItsChunkHidesAndShowsIt) {
    auto* coin = Find<Money>("money0_2");
    const glm::quat before = coin->tm_Mesh->localRotation();
    Frames(5);
    EXPECT_NE(coin->tm_Mesh->localRotation(), before) << "it spins with the hero away";
    EXPECT_EQ(icons->moneyIcons, 0);

    rt::GameObject* chunk = coin->transform()->parent()->gameObject();
    for (int pass = 0; pass < 3; ++pass) {
        // Small steps, with a frame at each, take him along the coins without jumping over one.
        for (float x = 2.0f; x < 3.8f; x += 0.05f) {
            hero->SetUnitPos({x, 0.0f, 0.0f});
            Frames(1);
        }
        chunk->SetActive(false);
        Frames(1);
        chunk->SetActive(true);
        Frames(1);
        // The total is 3 after the first pass and must stay 3 after the second and third, although
        // the chunk was switched off and on in between.
        EXPECT_EQ(icons->moneyIcons, 3) << "pass " << pass;
    }
    for (const Money* each : stage->GetComponentsInChildren<Money>(true)) {
        // activeSelf is the coin's own switch, so it stays off even though its parent is on again.
        EXPECT_FALSE(each->gameObject()->activeSelf());
        EXPECT_TRUE(each->Move);
    }
}

TEST_F(StageObjects, ACoinWaitsWhileThereIsNoHeroToAskAndIsTakenOnceThereIsOne) {
    auto* coin = Find<Money>("money0_1");
    UnitPlayer* played = manager->sc_Player.get();
    // Takes the hero away from the manager only; he still exists and can be moved next to the
    // coin.
    manager->sc_Player = nullptr;
    hero->SetUnitPos({3.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_EQ(icons->moneyIcons, 0);
    manager->sc_Player = played;
    Frames(2);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    // The total is 1, so the frames spent waiting were not credited afterwards.
    EXPECT_EQ(icons->moneyIcons, 1);
}

TEST_F(StageObjects, EachOpeningJoinsItsOwnTwoRoomsOnce) {
    door->Open();
    door->Open();
    EXPECT_EQ(Block(3.0f), Block(5.0f));
    EXPECT_NE(Block(5.0f), Block(10.0f)) << "opening the open door again joins nothing more";
    // The door's joining may have changed the number of the middle room, so the lock has to join
    // the rooms by their present numbers. Both ends, 3 and 10, then share one.
    lock->Open();
    EXPECT_EQ(Block(5.0f), Block(10.0f)) << "the lock joins its rooms though the door's joining renumbered them";
    EXPECT_EQ(Block(3.0f), Block(10.0f));
}

}  // namespace
