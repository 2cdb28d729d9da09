// The stage's reward stars on a small stage: lying ones the hero walks into, their looks by the
// stored result, and riding ones that a zombie gives up when it dies.
#include "world/Star.hpp"

#include "core/Info.hpp"
#include "core/Sound.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitZombie.hpp"
#include "world/PoolManager.hpp"

#include "support/StageRig.hpp"
#include "world/SpawnStarTemplate.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Follows reward stars from copies of the riding star's template to the stage's temporary result.
// A lying star is taken by the hero's touch, while one given a unit through OnFollow rides it and
// is settled when the unit leaves. The constructor selects stage 3 at level 1, and the stored
// result that decides a star's look is looked up under these.
class StarTest : public SpawnStarTemplate, public StageRig {
protected:
    StarTest() {
        Box("BG_COLL", -10, -0.5f, 60, 0.5f);
        AddHero();
        manager->SetCurrentStageNum(3);
        manager->SetStageLv(1);
    }

    // A copy of the riding star at `at`.
    Star* NewStar(const glm::vec3& at = {0, 0, 0}) {
        return rt::Instantiate(*spawnStar, at, glm::quat(1, 0, 0, 0))->GetComponent<Star>();
    }
    // Look 0 is shown for a star not yet held, look 1 for one already held.
    static bool Shown(const Star& star, int i) { return star.go_Star.at(i)->activeSelf(); }
};

TEST_F(StarTest, ALyingStarIsTakenWhenTheHeroTouchesItsCentre) {
    struct Case {
        std::string name;
        float starX;
        bool hide;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"at the hero", 3.0f, false, true},
        {"a step beside him", 4.0f, false, false},
        {"at the hero but hidden", 3.0f, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Star 1 is taken in the first case and expected untaken in the next, so each case depends
        // on Play starting the temporary result afresh.
        Play({3, 0, 0});
        rt::GameObject* fx = rt::GameObject::Create("fx_money_Hit02_0");
        fx->SetActive(false);
        // Fills the pool by hand with one inactive effect, so its active flag tells whether the
        // pickup used it.
        PoolManager::Instance()->PoolDic["fx_money_Hit02"].Add(fx);
        // Cleared so that the sound of an earlier case cannot pass for this one's.
        Sound::Instance()->EffectSound = Sound::SOUNDMENU::None;

        Star* star = NewStar({c.starX, 0.3f, 0});
        star->Hide = c.hide;
        star->StarNum = 1;
        Frames(2);

        EXPECT_EQ(manager->GetStageTmpStar(1), c.taken);
        EXPECT_EQ(star->gameObject()->activeSelf(), !c.taken);
        EXPECT_EQ(fx->activeSelf(), c.taken);
        if (c.taken) {
            EXPECT_EQ(fx->transform()->position(), glm::vec3(c.starX, 0.3f, 0));
            EXPECT_EQ(Sound::Instance()->EffectSound, Sound::SOUNDMENU::GetStar_0);
        }
        rt::DestroyImmediate(star->gameObject());
        // The pool lets go of the effect before it is destroyed, and the next case adds its own.
        PoolManager::Instance()->PoolDic.clear();
        rt::DestroyImmediate(fx);
    }
}

TEST_F(StarTest, NumberingShowsTheLookOfWhatTheStoredResultHolds) {
    const std::array<bool, 3> held{true, false, true};
    // Saved under level 1 and stage 3, the pair chosen in the constructor, so that SetStarNum
    // finds it.
    manager->Save_StageStar(manager->PlayerNum, 1, 3, Info::GetStar_Int(held));
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        Star* star = NewStar();
        star->SetStarNum(n);
        EXPECT_EQ(star->StarNum, n);
        EXPECT_EQ(Shown(*star, 0), !held[n]);
        EXPECT_EQ(Shown(*star, 1), held[n]);
    }
    // Another level of the same stage holds nothing.
    manager->SetStageLv(0);
    // Star 0 is held at level 1, so the look of an unheld star here shows that the level is part
    // of the lookup.
    Star* other = NewStar();
    other->SetStarNum(0);
    EXPECT_TRUE(Shown(*other, 0));
    EXPECT_FALSE(Shown(*other, 1));
    // No fourth star: the looks stay as they were.
    Star* fourth = NewStar();
    // With both looks off beforehand, a number outside 0 to 2 that switched either one on would be
    // noticed.
    fourth->go_Star[0]->SetActive(false);
    fourth->SetStarNum(3);
    EXPECT_EQ(fourth->StarNum, 3);
    EXPECT_FALSE(Shown(*fourth, 0));
    EXPECT_FALSE(Shown(*fourth, 1));
}

TEST_F(StarTest, AZombieCarryingAStarIsNamedAndGivesItUpOnlyWhenDead) {
    struct Case {
        std::string name;
        bool dies;     // through its death
        bool hpGone;   // hit points at 0 when it leaves
        bool taken;
    };
    // The middle case separates the two conditions: without a call to Death, hit points at 0 are
    // enough for the star to count as taken.
    const std::vector<Case> cases = {
        {"it dies", true, true, true},
        {"put away with no hit points left", false, true, true},
        {"put away alive", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Play({0, 0, 0});
        UnitZombie* zombie = AddZombie();
        Star* star = NewStar();
        star->OnFollow(2, zombie->gameObject());
        EXPECT_TRUE(star->bFollow);
        EXPECT_EQ(star->StarNum, 2);
        EXPECT_TRUE(zombie->bNamed);
        // Riding adds exactly one death handler to the zombie.
        EXPECT_EQ(zombie->Event_Death.size(), 1u);
        Frames(1);
        EXPECT_TRUE(star->gameObject()->activeSelf()) << "rides while its zombie is out";

        if (c.hpGone) zombie->CurrentHp = 0;
        if (c.dies)
            zombie->Death();
        else
            zombie->gameObject()->SetActive(false);
        Frames(1);

        EXPECT_EQ(manager->GetStageTmpStar(2), c.taken);
        EXPECT_EQ(star->gameObject()->activeSelf(), !c.taken);
        // The handler and the named mark are gone however the zombie left, so neither carries over
        // if the zombie is used again.
        EXPECT_TRUE(zombie->Event_Death.empty());
        EXPECT_FALSE(zombie->bNamed);
        rt::DestroyImmediate(star->gameObject());
        rt::DestroyImmediate(zombie->gameObject());
    }
}

TEST_F(StarTest, AStarOnAnotherUnitFollowsItsNeckAndHidesWhenTheUnitGoes) {
    Play({0, 0, 0});
    rt::GameObject* unit = rt::GameObject::Create("Npc");
    unit->transform()->SetPosition({5, 0, 0});
    rt::GameObject* neck = rt::GameObject::Create("Bip001 Neck");
    neck->transform()->SetParent(unit->transform(), false);
    // The neck is 1.2 above the unit's origin, so a unit at x 5 puts the star at (5, 1.2, 0), and
    // moving it to 7 takes the star along within a frame.
    neck->transform()->SetLocalPosition({0, 1.2f, 0});

    Star* star = NewStar();
    star->OnFollow(0, unit);
    EXPECT_EQ(star->tm_Follow.get(), neck->transform());
    Frames(1);
    EXPECT_EQ(star->transform()->position(), glm::vec3(5, 1.2f, 0));
    unit->transform()->SetPosition({7, 0, 0});
    Frames(1);
    EXPECT_EQ(star->transform()->position(), glm::vec3(7, 1.2f, 0));

    unit->SetActive(false);
    Frames(1);
    EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_FALSE(star->bFollow) << "a star put away no longer rides";
    // Unlike a zombie with no hit points left, a unit of another kind that is put away does not
    // yield its star.
    EXPECT_FALSE(manager->GetStageTmpStar(0));
}

}  // namespace
