/*
 * Times two animator costs: a frame in which a crowd of units plays looping clips while some
 * cross-fade, and the filling of a 30-slot override controller. Both begin with a shared layout of
 * named states, over which each unit or iteration lays an override controller of its own. The
 * crowd is built and stepped once before timing, so its loop holds just the cross-fade calls and
 * the engine steps.
 */
#include "platform/animation/AnimationEventReceiver.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorOverrideController.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Footsteps : rt::Behaviour, rt::AnimationEventReceiver {
    int steps = 0;
    void OnAnimationEvent(const std::string&) override { ++steps; }
};

// The shared layout: 30 base slots and 10 upper-body slots.
std::shared_ptr<rt::AnimatorController> SharedController() {
    auto controller = std::make_shared<rt::AnimatorController>();
    controller->layers.resize(2);
    for (int i = 0; i < 40; ++i) {
        rt::AnimatorState state;
        state.name = "ani_" + std::to_string(i);
        // Slot numbers run on across the layers: ani_0 to ani_29 go to layer 0, ani_30 to ani_39
        // to layer 1.
        controller->layers[i < 30 ? 0 : 1].states.push_back(state);
    }
    controller->layers[1].weight = 0.0f;
    return controller;
}

std::shared_ptr<rt::AnimationClip> Clip(const std::string& name, float length, bool events) {
    auto clip = std::make_shared<rt::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    if (events) clip->events = {{0.2f, "OnSoundFoot"}, {0.6f, "OnSoundFoot"}};
    return clip;
}

// A crowd of units, each filling its slots and running, while a quarter of them cross-fade
// between two slots every frame.
void BM_FrameOfRunningUnits(benchmark::State& state) {
    rt::Engine engine;
    auto shared = SharedController();
    const int units = static_cast<int>(state.range(0));
    std::vector<rt::Animator*> animators;
    for (int u = 0; u < units; ++u) {
        auto list = std::make_shared<rt::AnimatorOverrideController>(shared);
        // Each unit gets clips of its own, and just slot 1 carries events, so footsteps come from
        // ani_1 and not from ani_0.
        for (int slot = 0; slot < 30; ++slot)
            list->SetClip("ani_" + std::to_string(slot), Clip("clip" + std::to_string(slot), 0.8f, slot == 1));
        auto* go = rt::GameObject::Create("Unit");
        go->AddComponent<Footsteps>();
        auto* animator = go->AddComponent<rt::Animator>();
        animator->SetController(list);
        animator->Play("ani_1", 0, 0.0f);
        animators.push_back(animator);
    }
    // The first step is taken outside the loop, so start-up work is not timed.
    engine.Step(kFrame);
    bool toIdle = true;
    for (auto _ : state) {
        // Every fourth unit counting from 0: 50 units give 13 cross-fades a frame (0, 4, up to
        // 48), 200 give 50.
        for (int u = 0; u < units; u += 4) animators[u]->CrossFade(toIdle ? "ani_0" : "ani_1", 0.1f, 0, 0.0f);
        toIdle = !toIdle;
        engine.Step(kFrame);
    }
}
BENCHMARK(BM_FrameOfRunningUnits)->Arg(50)->Arg(200);

// What a unit does once at start-up: build its override controller over the shared layout.
void BM_FillThirtySlots(benchmark::State& state) {
    auto shared = SharedController();
    std::vector<std::shared_ptr<rt::AnimationClip>> clips;
    // The clips are made once, before timing, so an iteration pays for the controller, the slot
    // names and the SetClip calls.
    for (int slot = 0; slot < 30; ++slot) clips.push_back(Clip("clip" + std::to_string(slot), 1.0f, false));
    for (auto _ : state) {
        rt::AnimatorOverrideController list(shared);
        for (int slot = 0; slot < 30; ++slot) list.SetClip("ani_" + std::to_string(slot), clips[slot]);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_FillThirtySlots);

}  // namespace
