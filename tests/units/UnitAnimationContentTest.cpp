// The authored units (the hero, the zombies, the survivor of the first stage, and every unit
// template): their slot lists hold every clip their actions play, mark loops the way the clips
// and the figure poses do, and fit the shared controller.
#include "platform/animation/Animator.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "presentation/GameArt.hpp"
#include "presentation/figures/PoseTable.hpp"
#include "platform/scene/GameObject.hpp"
#include "units/UnitAnimation.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitZombie.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/NpcPoint.hpp"
#include "world/ZombiePoint.hpp"

#include <fmt/format.h>

#include "support/StageRig.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// What the unit's actions ask the base list for, beyond its idle, run and damage variants.
// Walking plays on the upper-body layer but is looked up in both lists.
Names PlayedBy(const UnitAnimation& unit) {
    const Names every{"run0", "fall", "death01", "damage01", "walk", "walk_back"};
    const Names human{"land", "jump", "dangle01", "climb_start01", "climb_ing01", "climb_ing02",
                      "climb_up01", "climb_end01", "idle_attack01", "hammer01", "hammer02", "idle_hammer01", "hammer01_idle"};
    Names played = every;
    if (unit.GetComponent<UnitZombie>()) {
        played.insert(played.end(), {"attack01", "down01", "spawn01", "climb_end01", "finish01_start", "finish01_ing"});
        return played;
    }
    played.insert(played.end(), human.begin(), human.end());
    if (!unit.GetComponent<UnitNpc>()) played.insert(played.end(), {"idle_attack02", "push01_idle", "push01_move"});
    return played;
}

// What plays on the upper-body layer.
Names UpperPlayedBy(const UnitAnimation& unit) {
    if (unit.GetComponent<UnitZombie>()) return {"walk", "walk_back"};
    Names upper{"walk", "walk_back", "attack01", "attackback01", "hammer03"};
    if (!unit.GetComponent<UnitNpc>()) upper.push_back("attack02");
    return upper;
}

Names Variants(const std::string& stem, int count) {
    Names names;
    for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

// The unit's slot lists hold every clip its actions play, once, with the loop its clip and
// figure pose have, within the shared controller's slots.
void ExpectListsEveryClipItPlays(UnitAnimation& unit) {
    SCOPED_TRACE(unit.gameObject()->name());
    unit.Init();
    const auto* figure = unit.GetComponentInChildren<rt::FigureRenderer>(true);
    ASSERT_NE(figure, nullptr);
    const PoseTable* poses = GameArt::PosesOf(figure->figure);
    ASSERT_NE(poses, nullptr);
    const auto slots = unit.sc_Ani->controller()->layout().layers;
    ASSERT_LE(unit.AnimationList.size(), slots[0].states.size());
    ASSERT_LE(unit.AnimationLayerList.size(), slots[1].states.size());

    struct List {
        const std::vector<std::shared_ptr<rt::AnimationClip>>& clips;
        const std::vector<bool>& loops;
        const std::map<std::string, int>& slots;
    };
    for (const List& list : {List{unit.AnimationList, unit.AnimationLoop, unit.AnimationNum},
                             List{unit.AnimationLayerList, unit.AnimationLayerLoop, unit.AnimationLayerNum}}) {
        ASSERT_EQ(list.loops.size(), list.clips.size());
        EXPECT_EQ(list.slots.size(), list.clips.size()) << "a clip name is listed twice";
        for (std::size_t i = 0; i < list.clips.size(); ++i) {
            const auto& clip = list.clips[i];
            ASSERT_TRUE(clip) << i;
            SCOPED_TRACE(clip->name);
            EXPECT_EQ(list.loops[i], clip->loop);
            EXPECT_EQ(PoseTable::Loops(clip->name), clip->loop) << "the pose would wrap otherwise";
            EXPECT_TRUE(poses->Knows(clip->name));
        }
    }

    Names played = PlayedBy(unit);
    for (const Names& more : {Variants("idle", unit.Ani_IdleCount), Variants("run", unit.Ani_RunCount),
                              Variants("damage", unit.Ani_DamageCount)})
        played.insert(played.end(), more.begin(), more.end());
    for (const auto& name : played) EXPECT_TRUE(unit.AnimationNum.count(name)) << name;
    for (const auto& name : UpperPlayedBy(unit)) EXPECT_TRUE(unit.AnimationLayerNum.count(name)) << name;
}

class UnitAnimationContent : public StageRig {};

TEST_F(UnitAnimationContent, StageUnitsListEveryClipTheyPlayOnceWithItsLoopAndPose) {
    AddHero();
    EnterStage("Stage_0");
    // The stage's zombies and survivor are the units its points send, far ones included.
    const rt::GameObject& stage = *rt::FindObjectOfType<MapCombineCheck>()->gameObject();
    for (const ZombiePoint* point : stage.GetComponentsInChildren<ZombiePoint>(true))
        rt::Instantiate(*library.LoadTemplate(fmt::format("Prefab/Chr/Zombie_{:03}", point->ZombieNum)));
    for (const NpcPoint* point : stage.GetComponentsInChildren<NpcPoint>(true))
        rt::Instantiate(*library.LoadTemplate(fmt::format("Prefab/Chr/Npc_{:03}", point->NpcNum)));
    const std::vector<UnitAnimation*> units = rt::FindObjectsOfType<UnitAnimation>();
    ASSERT_EQ(units.size(), 5u);  // hero, three zombies, survivor
    for (UnitAnimation* unit : units) ExpectListsEveryClipItPlays(*unit);
}

// Also the unit templates no stage places yet.
TEST_F(UnitAnimationContent, EveryUnitTemplateListsEveryClipItPlaysOnceWithItsLoopAndPose) {
    const std::filesystem::path folder = std::filesystem::path(KESTRUNE_CONTENT_DIR) / "Prefab" / "Chr";
    int units = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        const std::string path = "Prefab/Chr/" + name.substr(0, name.size() - std::string(".prefab.json").size());
        SCOPED_TRACE(path);
        auto prefab = library.LoadTemplate(path);
        ASSERT_NE(prefab, nullptr);
        auto* unit = rt::Instantiate(*prefab)->GetComponent<UnitAnimation>();
        if (!unit) continue;
        ++units;
        ExpectListsEveryClipItPlays(*unit);
    }
    EXPECT_GE(units, 12);  // nine zombies, three NPCs
}

}  // namespace
