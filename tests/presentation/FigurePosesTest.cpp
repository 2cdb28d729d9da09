// The game's pose tables for the clips the units play: every clip has a pose, cycles fold their
// time into one pass while the rest hold their end, and the poses a player reads at a glance
// (running, lying dead, rising from the floor, aiming, a zombie's blow landing when the game tests
// it, kneeling for the finishing blow) have the shape they should, for every kind of zombie.
#include "platform/render/Skeleton.hpp"
#include "presentation/figures/HumanPoses.hpp"
#include "presentation/figures/ZombiePoses.hpp"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using rt::Pose;
using rt::Prop;
using rt::Skeleton;

using Style = ZombiePoses::Style;

const HumanPoses kPeople;
const ZombiePoses kZombies;
const ZombiePoses kRunners(Style::Runner), kJumpers(Style::Jumper), kCutters(Style::Cutter), kBombers(Style::Bomber),
    kBrutes(Style::Brute);
const PoseTable* const kTables[] = {&kPeople, &kZombies};
const PoseTable* const kZombieKinds[] = {&kZombies, &kRunners, &kJumpers, &kCutters, &kBombers, &kBrutes};

void ExpectSamePose(const Pose& a, const Pose& b) {
    const Skeleton ka = Skeleton::From(a), kb = Skeleton::From(b);
    EXPECT_EQ(ka.head, kb.head);
    EXPECT_EQ(ka.hand, kb.hand);
    EXPECT_EQ(ka.toe, kb.toe);
}

TEST(PoseTable, CyclesFoldTheirTimeIntoOnePassAndTheRestHold) {
    struct Case {
        const char* clip;
        bool loops;
        float time, phase;
    };
    const Case cases[] = {
        {"run2", true, 1.25f, 0.25f},           {"idle0", true, 3.5f, 0.5f},
        {"damage01", false, 0.4f, 0.4f},        {"death01", false, 3.0f, 1.0f},  // holds its last pose
        {"hammer01_idle", true, 2.75f, 0.75f},  {"climb_ing02", true, 1.5f, 0.5f},
        {"spawn03", false, -1.0f, 0.0f},        {"finish01_ing", true, 2.25f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        EXPECT_EQ(PoseTable::Loops(c.clip), c.loops);
        const PoseTable& table = kZombies.Knows(c.clip) ? static_cast<const PoseTable&>(kZombies) : kPeople;
        ExpectSamePose(table.Evaluate(c.clip, c.time, Prop::None), table.Evaluate(c.clip, c.phase, Prop::None));
    }
}

TEST(PoseTable, NoClipIsTheFirstIdleAndAnUnknownClipStandsAsItBegins) {
    for (const PoseTable* table : kTables) {
        ExpectSamePose(table->Evaluate("", 0.3f, Prop::None), table->Evaluate("idle0", 0.3f, Prop::None));
        ExpectSamePose(table->Evaluate("no_such_clip", 0.3f, Prop::None), table->Evaluate("idle0", 0.0f, Prop::None));
        EXPECT_FALSE(table->Knows("no_such_clip"));
    }
    // What the hero carries shows in his rest too.
    EXPECT_EQ(kPeople.Evaluate("no_such_clip", 0.3f, Prop::Rifle).prop, Prop::Rifle);
}

TEST(PoseTable, EveryClipTheUnitsPlayHasItsOwnPose) {
    const std::vector<std::string> people{
        "idle0", "idle1", "idle2", "run0", "run1", "run2", "jump", "land", "fall", "dangle01", "climb_start01",
        "climb_ing01", "climb_ing02", "climb_up01", "climb_end01", "push01_move", "push01_idle", "death01", "damage0",
        "damage1", "damage01", "idle_attack01", "idle_attack02", "attack01", "attack02", "attackback01", "hammer01",
        "hammer02", "idle_hammer01", "hammer01_idle", "hammer03", "walk", "walk_back", "event0", "event1", "event2",
        "event3"};
    const std::vector<std::string> zombies{"idle0", "idle1", "idle2", "run0", "run1", "run2", "attack01", "spawn01",
                                           "spawn02", "spawn03", "spawn04", "spawn05", "down01", "fall", "climb_end01",
                                           "damage0", "damage01", "finish01_start", "finish01_ing", "finish01_end",
                                           "walk", "walk_back", "death01"};
    for (const auto& clip : people) EXPECT_TRUE(kPeople.Knows(clip)) << clip;
    for (const PoseTable* kind : kZombieKinds)
        for (const auto& clip : zombies) EXPECT_TRUE(kind->Knows(clip)) << clip;
}

float Lowest(const Skeleton& k) {
    float low = k.head.y - Skeleton::kHeadRadius;
    for (int i = 0; i < 2; ++i) low = std::min({low, k.ankle[i].y - Skeleton::kAnkle, k.toe[i].y - 0.02f});
    return low;
}

TEST(PoseTable, RunCyclesStrideWithAlternatingFeetOnTheGround) {
    for (const PoseTable* table : kTables) {
        float spread = 0.0f;
        float crossings = 0.0f;
        float lastDiff = 0.0f;
        for (int step = 0; step <= 40; ++step) {
            Skeleton k = Skeleton::From(table->Evaluate("run0", step / 40.0f, Prop::None));
            float diff = k.ankle[0].x - k.ankle[1].x;
            spread = std::max(spread, std::abs(diff));
            if (step > 0 && (diff > 0) != (lastDiff > 0)) ++crossings;
            lastDiff = diff;
            EXPECT_NEAR(Lowest(k), 0.0f, 0.05f) << "feet leave the ground far at step " << step;
        }
        EXPECT_GT(spread, 0.2f);      // a real stride, a fifth of the height
        EXPECT_EQ(crossings, 2.0f);   // each foot leads once per cycle
    }
}

TEST(PoseTable, DeathEndsLyingAndSpawnRisesOutOfTheFloor) {
    std::vector<const PoseTable*> tables{&kPeople};
    tables.insert(tables.end(), std::begin(kZombieKinds), std::end(kZombieKinds));
    for (const PoseTable* table : tables) {
        Skeleton dead = Skeleton::From(table->Evaluate("death01", 1.0f, Prop::None));
        EXPECT_LT(dead.head.y, 0.25f);
        EXPECT_GT(std::abs(dead.head.x - dead.ankle[0].x), 0.6f);  // stretched out along the floor
        Skeleton later = Skeleton::From(table->Evaluate("death01", 7.0f, Prop::None));
        EXPECT_EQ(later.head, dead.head);  // and stays there
    }
    Skeleton buried = Skeleton::From(kZombies.Evaluate("spawn01", 0.0f, Prop::None));
    Skeleton risen = Skeleton::From(kZombies.Evaluate("spawn01", 1.0f, Prop::None));
    EXPECT_LT(buried.head.y, 0.1f);
    EXPECT_GT(risen.head.y, 0.75f);
}

float Reach(const Skeleton& k) { return std::max(k.hand[0].x, k.hand[1].x); }

// The attack clip lasts 0.8 s; the game tests a hand, run or blast hit 0.1 s in, a lunge 0.2 s in
// and a cutter's slash at once. Within a tenth of a second of that test a hand is well ahead of
// where it rests, and the face is fierce.
TEST(PoseTable, EachZombieKindsBlowLandsWhenItsHitIsTested) {
    struct Case {
        const char* kind;
        const PoseTable* table;
        float hitSeconds;
    };
    const Case cases[] = {{"shambler", &kZombies, 0.1f}, {"runner", &kRunners, 0.1f}, {"jumper", &kJumpers, 0.2f},
                          {"cutter", &kCutters, 0.0f},   {"bomber", &kBombers, 0.1f}, {"brute", &kBrutes, 0.1f}};
    constexpr float kLength = 0.8f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const float rest = Reach(Skeleton::From(c.table->Evaluate("idle0", 0.0f, Prop::None)));
        float reach = -1.0f;
        bool fierce = false;
        for (float s = c.hitSeconds; s <= c.hitSeconds + 0.1f; s += 0.01f) {
            const Pose p = c.table->Evaluate("attack01", s / kLength, Prop::None);
            reach = std::max(reach, Reach(Skeleton::From(p)));
            fierce = fierce || p.face == rt::Face::Fierce;
        }
        EXPECT_GT(reach - rest, 0.1f);
        EXPECT_TRUE(fierce);
        // And it is back in its stance when the clip ends.
        const Skeleton end = Skeleton::From(c.table->Evaluate("attack01", 1.0f, Prop::None));
        const Skeleton stance = Skeleton::From(c.table->Evaluate("idle0", 0.0f, Prop::None));
        EXPECT_LT(glm::distance(end.head, stance.head) + glm::distance(end.hand[0], stance.hand[0]), 1e-4f);
    }
}

// Waiting for the finishing blow: down on both knees, low, the head hanging.
TEST(PoseTable, EveryZombieKindKneelsForTheFinishingBlow) {
    for (const PoseTable* kind : kZombieKinds)
        for (float t : {0.0f, 0.4f, 0.8f}) {
            const Skeleton k = Skeleton::From(kind->Evaluate("finish01_ing", t, Prop::None));
            EXPECT_LT(k.knee[0].y, 0.07f);
            EXPECT_LT(k.knee[1].y, 0.07f);
            EXPECT_LT(k.head.y, 0.72f);
        }
}

TEST(PoseTable, UpperLayerAimsWhileTheLegsKeepRunning) {
    const float t = 0.3f;
    Pose run = kPeople.Evaluate("run0", t, Prop::None);
    Pose aim = kPeople.Evaluate("attack02", 0.5f, Prop::None);
    Pose both = Pose::Overlay(run, aim, 1.0f);
    EXPECT_EQ(both.hip, run.hip);
    EXPECT_EQ(both.knee, run.knee);
    EXPECT_EQ(both.shoulder, aim.shoulder);
    EXPECT_EQ(both.prop, Prop::Pistol);
    Pose half = Pose::Overlay(run, aim, 0.5f);
    EXPECT_NEAR(half.shoulder[0], (run.shoulder[0] + aim.shoulder[0]) / 2, 1e-5f);
}

}  // namespace
