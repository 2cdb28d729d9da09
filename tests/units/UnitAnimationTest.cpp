// A unit's animation driver on a real animator, the shared slot controller and the game's own
// clips: what plays, what follows a one-shot clip and when, and the variants a unit picks.
#include "app/GameTypes.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Random.hpp"
#include "units/UnitAnimation.hpp"

#include "platform/WarningLog.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using A = EnumList::ANIMATIONLIST;
// One engine step. Waits are counted in these, so a test sees a clip's end no finer than a
// sixtieth of a second.
constexpr double kFrame = 1.0 / 60.0;

// Builds a unit from a bare object, an animator and the driver, then steps the engine by hand and
// reads back which clip a layer shows. The tests watch two things about the driver: the clip
// showing now, and co_DelayPlay, the pending follow-up, which is empty when nothing is scheduled.
// Cases that loop destroy their unit at the end of each round, so the next one starts with nothing
// pending.
class UnitAnimationTest : public testing::Test {
protected:
    // The registry is filled here, before any test loads a clip through the library.
    UnitAnimationTest() { RegisterGameTypes(registry); }

    // A unit with these clips ("Hero/land" is Anim/Hero/land) in its base and upper-body slots.
    UnitAnimation* MakeUnit(const std::vector<std::string>& base, const std::vector<std::string>& upper = {}) {
        auto* go = rt::GameObject::Create("Unit");
        auto* animator = go->AddComponent<rt::Animator>();
        auto* unit = go->AddComponent<UnitAnimation>();
        unit->sc_Ani = animator;
        for (const auto& path : base) {
            // AnimationLoop runs parallel to AnimationList, one flag per clip at the same index,
            // so the two have to grow together. The flag is copied from the clip itself.
            unit->AnimationList.push_back(Clip(path));
            unit->AnimationLoop.push_back(unit->AnimationList.back()->loop);
        }
        for (const auto& path : upper) unit->AnimationLayerList.push_back(Clip(path));
        return unit;
    }
    // The hero's own kind of list: idle in slot 0, one-shots, loops, upper-body clips.
    UnitAnimation* MakeHero() {
        // The order matters: a clip's place is its slot number, from idle0 at 0 to walk at 17, and
        // the slot test below checks those numbers. Append new clips at the end of a list. walk
        // and attack01 stand in both lists, which lets a test tell a base-layer play from an
        // upper-body one.
        return MakeUnit({"Hero/idle0", "Hero/run0", "Hero/land", "Hero/fall", "Hero/jump", "Hero/damage0", "Hero/death01",
                         "Hero/attack01", "Hero/climb_start01", "Hero/climb_ing01", "Hero/climb_up01", "Hero/hammer01",
                         "Hero/hammer02", "Hero/idle_hammer01", "Hero/hammer01_idle", "Zombie/finish01_start",
                         "Zombie/finish01_ing", "Hero/walk"},
                        {"Hero/walk", "Hero/attack01", "Hero/attackback01", "Hero/hammer03"});
    }
    std::shared_ptr<rt::AnimationClip> Clip(const std::string& path) {
        auto clip = library.Load<rt::AnimationClip>("Anim/" + path);
        EXPECT_TRUE(clip) << path;
        return clip;
    }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s is 6 steps even if the division comes out
        // just under 6, where plain truncation would give 5.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.Step(kFrame);
    }
    // The clip name the layer currently shows; the placeholder keeps a layer without a state from
    // matching a clip name by accident.
    static std::string Showing(const UnitAnimation* unit, int layer = 0) {
        auto state = unit->sc_Ani->GetCurrentState(layer);
        return state ? state->clipName() : std::string("(nothing)");
    }

    // Members are built in this order: the registry has to come before the library, whose
    // initialiser takes it, and the engine, built first, is the last to be destroyed.
    rt::Engine engine;
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry};
};

TEST_F(UnitAnimationTest, OneShotHandsOverToItsFollowUpAtItsLength) {
    UnitAnimation* unit = MakeHero();
    engine.Step(kFrame);
    unit->Play("land", 0, 0.0f);  // 0.3 s
    ASSERT_EQ(Showing(unit), "land");
    EXPECT_EQ(unit->PlayNum, unit->AnimationNum.at("land"));
    // 15 frames, still inside the 0.3 s clip; the 6 frames after it bring the total to 0.35 s,
    // just past the end, where the follow-up must have taken over.
    Run(0.25);
    EXPECT_EQ(Showing(unit), "land");
    Run(0.1);
    EXPECT_EQ(Showing(unit), "idle0");
    EXPECT_FALSE(unit->co_DelayPlay);
}

// Every play that comes later drops the pending follow-up, except a cutscene's.
TEST_F(UnitAnimationTest, LaterPlayCancelsThePendingFollowUp) {
    struct Case {
        std::string name;
        std::function<void(UnitAnimation&)> later;
        std::string base;  // what the base layer shows well after the first clip's end
    };
    // The base column tells a dropped follow-up from a kept one. The upper-body shot and the stop
    // leave the base layer alone, so it still shows land; had the follow-up survived, it would
    // show idle0. The cutscene piece is the reverse: fall goes on at first, then the surviving
    // follow-up replaces it with idle0.
    const std::vector<Case> cases = {
        {"looping play", [](UnitAnimation& u) { u.Play("fall", 0, 0.1f); }, "fall"},
        {"one-shot with nothing after", [](UnitAnimation& u) { u.Play("jump", "0", 0, 0.0f); }, "jump"},
        {"plain play", [](UnitAnimation& u) { u.Play("attack01"); }, "attack01"},
        {"run", [](UnitAnimation& u) { u.PlayRun(); }, "run0"},
        {"upper-body shot", [](UnitAnimation& u) { u.PlayAttack("attackback01"); }, "land"},
        {"stop", [](UnitAnimation& u) { u.StopCoroutine(); }, "land"},
        {"cutscene piece", [](UnitAnimation& u) { u.CutscenePlay("fall"); }, "idle0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitAnimation* unit = MakeHero();
        engine.Step(kFrame);
        unit->Play("land", 0, 0.0f);
        // A third of the way into land, so the follow-up is still waiting, with about 0.2 s to go,
        // when the later call comes.
        Run(0.1);
        c.later(*unit);
        Run(1.0);
        EXPECT_EQ(Showing(unit), c.base);
        rt::DestroyImmediate(unit->gameObject());
    }
}

TEST_F(UnitAnimationTest, LoopsNoFollowUpDeathAndUpperBodySchedulesNothing) {
    struct Case {
        std::string name;
        std::function<void(UnitAnimation&)> play;
        int layer;
        std::string shows;
    };
    const std::vector<Case> cases = {
        {"looping clip", [](UnitAnimation& u) { u.Play("fall", 0, 0.1f); }, 0, "fall"},
        {"follow-up \"0\"", [](UnitAnimation& u) { u.Play("land", "0", 0, 0.0f); }, 0, "land"},
        {"death", [](UnitAnimation& u) { u.Play(A::death01, 0, 0.1f); }, 0, "death01"},
        // attack01 is one-shot and in both lists: only the base-layer play would be followed
        {"upper-body one-shot", [](UnitAnimation& u) { u.Play("attack01", 1, 0.0f); }, 1, "attack01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitAnimation* unit = MakeHero();
        engine.Step(kFrame);
        unit->SetLayerWeight(1.0f);
        c.play(*unit);
        // Checked straight after the play, before any frame: nothing may be scheduled at all. The
        // 2 s that follow show that nothing arrives later either.
        EXPECT_FALSE(unit->co_DelayPlay);
        Run(2.0);
        EXPECT_EQ(Showing(unit, c.layer), c.shows);
        if (c.layer == 1) {
            // The upper-body play must leave the base layer where it started, in slot 0.
            EXPECT_EQ(Showing(unit, 0), "idle0");
        }
        rt::DestroyImmediate(unit->gameObject());
    }
    // Death holds its last pose.
    UnitAnimation* unit = MakeHero();
    unit->Play(A::death01, 0, 0.0f);
    Run(3.0);
    // 1.0 is the clip's end: the time stops there instead of wrapping round or running on.
    EXPECT_FLOAT_EQ(unit->sc_Ani->GetCurrentState(0)->normalizedTime, 1.0f);
}

TEST_F(UnitAnimationTest, EnumerationPlaysItsClipThenItsFollowUp) {
    struct Case {
        A ani;
        std::string clip;
        std::string then;  // after the clip's length; the clip itself when nothing follows
    };
    // Three kinds of row: a loop or death01 names itself twice because nothing follows; most
    // one-shots go back to idle0; the finish, hammer and climb starts lead into their own holding
    // clip, as climb_start01 does into climb_ing01.
    const std::vector<Case> cases = {
        {A::idle, "idle0", "idle0"},
        {A::runLoop, "run0", "run0"},
        {A::damage, "damage0", "idle0"},
        {A::land, "land", "idle0"},
        {A::fall, "fall", "fall"},
        {A::finish01_start, "finish01_start", "finish01_ing"},
        {A::hammer01, "hammer01", "hammer01_idle"},
        {A::hammer02, "hammer02", "hammer01_idle"},
        {A::idle_hammer01, "idle_hammer01", "hammer01_idle"},
        {A::climb_start01, "climb_start01", "climb_ing01"},
        {A::climb_up01, "climb_up01", "climb_ing01"},
        {A::death01, "death01", "death01"},
        {A::attack01, "attack01", "idle0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        UnitAnimation* unit = MakeHero();
        engine.Step(kFrame);
        unit->Play(c.ani, 0, 0.0f);
        EXPECT_EQ(Showing(unit), c.clip);
        // The length is read from the state while the clip is still showing, and 0.05 s adds three
        // frames, enough to see the handover whatever the clip's length.
        Run(unit->sc_Ani->GetCurrentState(0)->length + 0.05);
        EXPECT_EQ(Showing(unit), c.then);
        rt::DestroyImmediate(unit->gameObject());
    }
}

TEST_F(UnitAnimationTest, UnknownNamesAreLoggedAndPlayNothing) {
    struct Case {
        std::string name;
        std::function<void(UnitAnimation&)> play;
    };
    const std::vector<Case> cases = {
        {"core play", [](UnitAnimation& u) { u.Play("kick01", 0, 0.1f); }},
        {"upper-body play", [](UnitAnimation& u) { u.Play("kick01", 1, 0.0f); }},
        {"plain play", [](UnitAnimation& u) { u.Play("kick01"); }},
        {"cutscene piece", [](UnitAnimation& u) { u.CutscenePlay("kick01"); }},
        {"upper-body shot", [](UnitAnimation& u) { u.PlayAttack("kick01"); }},
        {"follow-up", [](UnitAnimation& u) { u.Play("land", "kick01", 0, 0.0f); }},
        // in the base list only: the upper-body slots have no such clip
        {"upper-body play of a base clip", [](UnitAnimation& u) { u.Play("land", 1, 0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitAnimation* unit = MakeHero();
        engine.Step(kFrame);
        // Taken before the play, to show that a refused name leaves PlayNum as it was.
        const int playNum = unit->PlayNum;
        // Opened after the unit's first frame and before the play, so the text checked comes from
        // the play and the second after it.
        WarningLog log;
        c.play(*unit);
        Run(1.0);
        const std::string missing = c.name == "upper-body play of a base clip" ? "land" : "kick01";
        EXPECT_NE(log.Text().find("Ani Null : " + missing), std::string::npos) << log.Text();
        EXPECT_EQ(Showing(unit, 1), "walk");  // the upper-body layer's first slot, as it started
        // The follow-up case is left out because its first half is valid: land does play and
        // changes PlayNum, and just the missing kick01 is reported when it falls due.
        if (c.name != "follow-up") {
            EXPECT_EQ(Showing(unit), "idle0");
            EXPECT_EQ(unit->PlayNum, playNum);
        }
        rt::DestroyImmediate(unit->gameObject());
    }
}

TEST_F(UnitAnimationTest, FollowUpOfAUnitMadeInactiveDoesNothing) {
    // Slot 0 is not the idle, so a follow-up that slipped through would show.
    struct Case {
        std::string name;
        bool hiddenBeforePlay;
    };
    for (const Case& c : {Case{"hidden during the wait", false}, Case{"hidden when played", true}}) {
        SCOPED_TRACE(c.name);
        // A follow-up would bring idle0, here in slot 1, while a unit switched back on shows slot
        // 0, fall. With idle0 in slot 0 both outcomes would look the same.
        UnitAnimation* unit = MakeUnit({"Hero/fall", "Hero/idle0", "Hero/land"});
        engine.Step(kFrame);
        if (c.hiddenBeforePlay) unit->gameObject()->SetActive(false);
        unit->Play("land", 0, 0.0f);
        Run(0.1);
        unit->gameObject()->SetActive(false);
        Run(0.1);
        unit->gameObject()->SetActive(true);
        // Brings the total to 0.7 s since the play, well past land's 0.3 s, so a follow-up still
        // alive would have come by now.
        Run(0.5);
        EXPECT_FALSE(unit->co_DelayPlay);
        EXPECT_EQ(Showing(unit), "fall");
        rt::DestroyImmediate(unit->gameObject());
    }
}

TEST_F(UnitAnimationTest, VariantsComeFromTheFirstCountsAndStayForTheUnitsLife) {
    struct Case {
        int count;
        std::set<std::string> idles, runs;  // every variant seen over the seeds
    };
    const std::vector<Case> cases = {
        {1, {"idle0"}, {"run0"}},
        {3, {"idle0", "idle1", "idle2"}, {"run0", "run1", "run2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::set<std::string> idles, runs;
        // Fixed seeds make the picks repeatable, and 40 of them are plenty for all three variants
        // to turn up. With a count of 1 the other two clips are listed all the same but must not
        // be picked.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            rt::Random::Seed(seed);
            UnitAnimation* unit = MakeUnit({"Zombie/idle0", "Zombie/idle1", "Zombie/idle2", "Zombie/run0", "Zombie/run1",
                                            "Zombie/run2"});
            // Set before the first play, since the variants are already chosen when that play
            // returns, without an engine step in between.
            unit->Ani_IdleCount = unit->Ani_RunCount = c.count;
            unit->Play(A::idle, 0, 0.0f);
            const std::string idle = unit->IdleType, run = unit->RunType;
            EXPECT_EQ(Showing(unit), idle);
            unit->PlayRun();
            EXPECT_EQ(Showing(unit), run);
            unit->Init();  // a second call picks nothing new
            EXPECT_EQ(unit->IdleType, idle);
            EXPECT_EQ(unit->RunType, run);
            idles.insert(idle);
            runs.insert(run);
            rt::DestroyImmediate(unit->gameObject());
        }
        EXPECT_EQ(idles, c.idles);
        EXPECT_EQ(runs, c.runs);
    }
}

TEST_F(UnitAnimationTest, DamagePicksAmongTheDamageClips) {
    // A copy, so renaming it leaves the loaded damage0 clip untouched.
    auto second = std::make_shared<rt::AnimationClip>(*Clip("Hero/damage0"));
    second->name = "damage1";
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        rt::Random::Seed(seed);
        UnitAnimation* unit = MakeUnit({"Hero/idle0", "Hero/damage0"});
        // Clip, loop flag and count go in together: the count of 2 is what lets damage1 be picked,
        // and it has to be set before the play.
        unit->AnimationList.push_back(second);
        unit->AnimationLoop.push_back(false);
        unit->Ani_DamageCount = 2;
        unit->Play(A::damage, 0, 0.0f);
        seen.insert(Showing(unit));
        rt::DestroyImmediate(unit->gameObject());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"damage0", "damage1"}));
}

TEST_F(UnitAnimationTest, RunStartsSomewhereInTheFirstThreeQuartersWithoutAFade) {
    std::set<int> starts;  // in hundredths
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        rt::Random::Seed(seed);
        UnitAnimation* unit = MakeHero();
        engine.Step(kFrame);
        // Gives PlayRun something to replace: a clip to cut from without a fade, and a pending
        // follow-up that must be gone afterwards.
        unit->Play("land", 0, 0.0f);
        unit->PlayRun();
        const auto state = unit->sc_Ani->GetCurrentState(0);
        ASSERT_TRUE(state);
        EXPECT_EQ(state->clipName(), "run0");
        EXPECT_FALSE(state->transitionProgress);
        EXPECT_GE(state->normalizedTime, 0.0f);
        EXPECT_LE(state->normalizedTime, 0.75f);
        EXPECT_EQ(unit->PlayNum, unit->AnimationNum.at("run0"));
        EXPECT_FALSE(unit->co_DelayPlay);
        starts.insert(static_cast<int>(state->normalizedTime * 100));
        rt::DestroyImmediate(unit->gameObject());
    }
    // Hundredths from 0 to 75 are possible; more than five different ones over 40 seeds rules out
    // a fixed starting point.
    EXPECT_GT(starts.size(), 5u);
}

TEST_F(UnitAnimationTest, SlotsAndLayerWeightAndStop) {
    UnitAnimation* unit = MakeHero();
    engine.Step(kFrame);
    EXPECT_EQ(unit->sc_Ani->controller()->name(), "AnimationList");
    EXPECT_EQ(unit->AnimationNum.at("idle0"), 0);
    EXPECT_EQ(unit->AnimationNum.at("walk"), 17);
    // Upper-body slots are numbered from 30, apart from the base ones, so the same clip name has a
    // number in each map: walk is 17 in the base list and 30 here. hammer03, fourth in its list,
    // is 30 + 3 = 33, and its state is named ani_33.
    EXPECT_EQ(unit->AnimationLayerNum.at("walk"), 30);
    EXPECT_EQ(unit->AnimationLayerNum.at("hammer03"), 33);

    unit->SetLayerWeight(0.5f);
    EXPECT_FLOAT_EQ(unit->sc_Ani->GetLayerWeight(1), 0.5f);
    unit->PlayAttack("hammer03");
    EXPECT_EQ(unit->sc_Ani->GetCurrentState(1)->name, "ani_33");

    unit->Stop();
    EXPECT_FALSE(unit->sc_Ani->playing());
}

TEST_F(UnitAnimationTest, ClipListedTwiceIsReportedAndKeepsItsFirstSlot) {
    UnitAnimation* unit = MakeUnit({"Hero/idle0", "Hero/land", "Hero/idle0"});
    WarningLog log;
    // The names are mapped to slots during this first frame, so the log has to be open before it.
    // The repeated idle0 keeps slot 0 instead of moving to 2, and land stays at 1.
    engine.Step(kFrame);
    EXPECT_NE(log.Text().find("'idle0' is listed twice"), std::string::npos) << log.Text();
    EXPECT_EQ(unit->AnimationNum.at("idle0"), 0);
    EXPECT_EQ(unit->AnimationNum.at("land"), 1);
}

}  // namespace
