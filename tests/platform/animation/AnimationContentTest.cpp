/*
 * Loads animation controllers, clips and prefabs through a ContentLibrary and checks what comes
 * out. The first two tests build the library without a folder and read the Chr controller and a
 * hero clip from there. The last two write small JSON files into a temporary folder and point the
 * library at it, so they depend only on their own text. Each library borrows the fixture's
 * registry, which is filled with the animation types before a test body runs.
 */
#include "platform/animation/AnimationTypes.hpp"

#include "platform/animation/AnimationFixtures.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorOverrideController.hpp"
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

class AnimationContent : public testing::Test {
protected:
    AnimationContent() { rt::RegisterAnimationTypes(registry); }

    // Declared before the registry, so it is built first and destroyed last. Tests create objects
    // and step frames while it lives.
    rt::Engine engine;
    rt::TypeRegistry registry;
};

// The unit driver plays "ani_" + slot: 30 base slots, upper-body slots from 30 on.
TEST_F(AnimationContent, SharedControllerHasTheNumberedSlots) {
    rt::ContentLibrary library(registry);
    auto chr = library.Load<rt::AnimatorController>("AniCtl/Chr");
    ASSERT_TRUE(chr);
    ASSERT_EQ(chr->layers.size(), 2u);
    const auto& base = chr->layers[0].states;
    ASSERT_EQ(base.size(), 30u);
    // The position decides the expected name: the state at index 7 must be "ani_7". A reordered
    // list fails even when it holds the same names.
    for (std::size_t i = 0; i < base.size(); ++i) {
        EXPECT_EQ(base[i].name, "ani_" + std::to_string(i));
        // The clip in a slot carries the state's own name, the kind of name SetClip is given in
        // the next test.
        EXPECT_EQ(base[i].motion()->name, base[i].name);
    }
    const auto& upper = chr->layers[1].states;
    // The number of upper slots is left open. Without this check an empty layer would pass the
    // loop below, which would then compare nothing.
    ASSERT_FALSE(upper.empty());
    // Numbering goes on where the base layer stops: index 0 is "ani_30", index 5 is "ani_35".
    for (std::size_t i = 0; i < upper.size(); ++i) EXPECT_EQ(upper[i].name, "ani_" + std::to_string(30 + i));
    EXPECT_FLOAT_EQ(chr->layers[1].weight, 0.0f);
}

TEST_F(AnimationContent, HeroRunClipStepsInAFilledSlot) {
    rt::ContentLibrary library(registry);
    auto run = library.Load<rt::AnimationClip>("Anim/Hero/run0");
    ASSERT_TRUE(run);
    // The clip goes into an override laid over the shared controller, so slot "ani_3" is filled
    // without editing the controller itself.
    auto list = std::make_shared<rt::AnimatorOverrideController>(library.Load<rt::AnimatorController>("AniCtl/Chr"));
    ASSERT_TRUE(list->SetClip("ani_3", run));

    auto* hero = rt::GameObject::Create("Chr01");
    // The log sits on the same object as the animator, which is where it hears the clip's events.
    auto* steps = hero->AddComponent<anim_test::EventLog>();
    auto* animator = hero->AddComponent<rt::Animator>();
    animator->SetController(list);
    animator->Play("ani_3", 0, 0.0f);
    for (int frame = 0; frame < 8; ++frame) engine.Step(0.1);  // one pass of 0.8 s
    EXPECT_EQ(steps->Take(), (std::vector<std::string>{"OnSoundFoot", "OnSoundFoot"}));
}

// A folder of its own for one test. The random suffix keeps runs at the same time apart, and the
// destructor removes the folder even when a failed ASSERT returns early.
struct TempFolder {
    const fs::path path = fs::temp_directory_path() / ("kestrune-anim-" + std::to_string(std::random_device{}()));
    ~TempFolder() { fs::remove_all(path); }
};

// A template authoring both players, over its own small content folder.
TEST_F(AnimationContent, ComponentsReadFromATemplate) {
    // Declared before the library so that it is destroyed after it; the folder stays in place as
    // long as something may read from it.
    const TempFolder folder;
    const fs::path& root = folder.path;
    fs::create_directories(root / "Anim");
    fs::create_directories(root / "AniCtl");
    fs::create_directories(root / "Prefab");
    // The unnamed stream is closed at the end of the statement, so the text is fully on disk
    // before the library opens the file.
    std::ofstream(root / "Anim" / "idle01.asset.json")
        << R"({"asset": "AnimationClip", "name": "idle01", "length": 2, "loop": true,
              "events": [{"time": 0.5, "function": "Blink"}]})";
    std::ofstream(root / "Anim" / "open01.asset.json") << R"({"asset": "AnimationClip", "name": "open01", "length": 0.5})";
    // The default state is the second one listed. Starting in "open" therefore shows that
    // defaultState was read, since taking the first state would give "closed".
    std::ofstream(root / "AniCtl" / "Door.asset.json") << R"({
      "asset": "AnimatorController", "name": "Door",
      "layers": [{"name": "Base", "defaultState": "open",
                  "states": [{"name": "closed", "clip": "Anim/idle01"}, {"name": "open", "clip": "Anim/open01"}]}]
    })";
    std::ofstream(root / "Prefab" / "Door.prefab.json") << R"({
      "components": [
        {"component": "Animator", "controller": "AniCtl/Door"},
        {"component": "LegacyAnimation", "clip": "Anim/idle01", "clips": ["Anim/idle01", "Anim/open01"]}
      ]
    })";

    rt::ContentLibrary library(registry, root);
    auto prefab = library.Load<rt::Prefab>("Prefab/Door");
    ASSERT_TRUE(prefab);
    rt::GameObject* door = rt::Instantiate(*prefab);
    auto* animator = door->GetComponent<rt::Animator>();
    auto* legacy = door->GetComponent<rt::LegacyAnimation>();
    ASSERT_TRUE(animator && legacy);

    ASSERT_TRUE(animator->controller());
    EXPECT_EQ(animator->controller()->name(), "Door");
    const auto state = animator->GetCurrentState(0);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->name, "open") << "the authored starting state";
    // Half a second and no looping are the values of open01. Its file has no "loop" entry, so
    // false is what a clip gets when that is left out.
    EXPECT_FLOAT_EQ(state->length, 0.5f);
    EXPECT_FALSE(state->loop);

    EXPECT_TRUE(legacy->IsPlaying("idle01"));
    // This compares pointers, not contents: loading the path again must return the very object the
    // component holds.
    EXPECT_EQ(legacy->GetClip("idle01"), library.Load<rt::AnimationClip>("Anim/idle01")) << "one shared clip";
    ASSERT_EQ(legacy->GetClip("idle01")->events.size(), 1u);
    EXPECT_EQ(legacy->GetClip("idle01")->events[0].function, "Blink");
}

TEST_F(AnimationContent, AClipNeedsANameAndAPositiveLength) {
    struct Case {
        const char* fields;
        const char* location;
        const char* problem;
    };
    // The fields are spliced in after the asset type. A clip without a length reads as 0 and fails
    // the same check as a negative one, hence "got 0" in the third case.
    const Case cases[] = {
        {R"("length": 0.5)", "/name", "expected a clip name"},
        {R"("name": "", "length": 0.5)", "/name", "expected a clip name"},
        {R"("name": "open01")", "/length", "expected a length of more than 0 seconds, got 0"},
        {R"("name": "open01", "length": -0.25)", "/length", "expected a length of more than 0 seconds, got -0.25"},
    };
    const TempFolder folder;
    fs::create_directories(folder.path / "Anim");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::ofstream(folder.path / "Anim" / "bad.asset.json") << R"({"asset": "AnimationClip", )" << c.fields << "}";
        // Each case rewrites the same file, so each takes a new library that has not yet loaded
        // that path.
        rt::ContentLibrary library(registry, folder.path);
        try {
            library.Load<rt::AnimationClip>("Anim/bad");
            // Reached only when Load returns normally. ADD_FAILURE records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "loaded";
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.file(), (folder.path / "Anim" / "bad.asset.json").string());
            EXPECT_EQ(e.location(), c.location);
            EXPECT_EQ(e.problem(), c.problem);
        }
    }
}

}  // namespace
