// A stage come alive: on the first stage, the hero stands on the ground floor among 30 zombies,
// 5 survivors stand behind him within the zombies' reach, 20 doors, boxes and locks wait on the top
// floor, and N stage areas (electric floors, water, event areas, locked walls and key gates in
// turn) watch the ground floor on either side of the fight. Each frame's simulation (no drawing)
// is timed; mean, median, p99 and worst are counters (milliseconds of wall time). N = 0, 40, 80 and
// 160 side by side show what the areas cost; 640 lifts that cost above the noise of a busy machine,
// to show it grows in step with their number.
#include "FrameCounters.hpp"
#include "PlayedGame.hpp"
#include "ZombieCrowd.hpp"
#include "app/FrameTimes.hpp"
#include "core/Manager.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Resources.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Random.hpp"
#include "presentation/Hide.hpp"
#include "units/UnitNpc.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/LifeObj.hpp"
#include "world/NpcPoint.hpp"
#include "world/PoolManager.hpp"
#include "world/Trigger_Damage.hpp"
#include "world/Trigger_EventKey.hpp"
#include "world/Trigger_Fx.hpp"
#include "world/Trigger_IngameEventKey.hpp"
#include "world/Trigger_Wall.hpp"

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kHeroX = 12.0f;    // on the ground floor, in its long block
constexpr float kAround = 1.9f;    // the zombies stand this far to either side of him at most
constexpr std::size_t kZombies = 30;
constexpr int kSurvivors = 5;
constexpr int kObjects = 20;
constexpr float kKeepSafe = 1.0f;  // seconds of the hero's invulnerability, renewed every frame
constexpr int kEffects = 6;        // a water area's ripples: the hero and five zombies

// An area of the ground floor, 0.4 wide and as tall as a storey, its object still off.
rt::GameObject* Area(const std::string& name, float x, rt::BoxCollider*& box) {
    auto* go = rt::GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetPosition({x, 0.0f, 0.0f});
    box = go->AddComponent<rt::BoxCollider>();
    box->SetSize({0.4f, 1.4f, 1.0f});
    box->SetCenter({0.0f, 0.7f, 0.0f});
    box->SetTrigger(true);
    return go;
}

std::vector<rt::Ref<Hide>> Effects(const std::string& name) {
    std::vector<rt::Ref<Hide>> effects;
    for (int i = 0; i < kEffects; ++i) {
        auto* go = rt::GameObject::Create(name + "_" + std::to_string(i));
        Hide* hide = go->AddComponent<Hide>();
        hide->HideTime = 0.5f;
        effects.emplace_back(hide);
    }
    return effects;
}

// The kinds of area in turn; none of them fires at the hero where he stands.
const std::array<std::function<void(rt::GameObject&, rt::BoxCollider&)>, 5> kKinds{
    [](rt::GameObject& go, rt::BoxCollider& box) {
        auto* floor = go.AddComponent<Trigger_Damage>();
        floor->Coll_DamageArea = &box;
        floor->Fx_DamageName = "fx_ElectricDamage_01";
    },
    [](rt::GameObject& go, rt::BoxCollider& box) {
        auto* water = go.AddComponent<Trigger_Fx>();
        water->Coll_DamageArea = &box;
        water->FxMoveList = Effects(go.name() + "_Move");
        water->FxIdleList = Effects(go.name() + "_Idle");
    },
    [](rt::GameObject& go, rt::BoxCollider& box) {
        auto* event = go.AddComponent<Trigger_IngameEventKey>();
        event->Coll_TriggerArea = &box;
        event->info_Evenet = rt::Resources::Load<IngameEventList>("Info/Event_ItemKey_Key");
    },
    [](rt::GameObject& go, rt::BoxCollider& box) {
        auto* wall = go.AddComponent<Trigger_Wall>();
        wall->SpeechArea = &box;
        wall->Coll_WallBox = &box;
        wall->ShowTargetState = EnumList::EVENTSTATE::End;  // its camera show already seen
    },
    [](rt::GameObject& go, rt::BoxCollider& box) {
        auto* gate = go.AddComponent<Trigger_EventKey>();
        gate->coll_Box = &box;
        gate->KeyNum = 3;  // a count the stage never reaches
    },
};

// Areas spread over the ground floor left and right of the fight, never where the hero or a
// zombie stands, but each with the whole crowd on its floor to look at.
std::vector<rt::GameObject*> AddAreas(int count) {
    std::vector<rt::GameObject*> areas;
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        const bool left = i % 2 == 0;
        const float x = left ? 0.5f + 7.5f * share : 15.0f + 13.0f * share;
        rt::BoxCollider* box = nullptr;
        rt::GameObject* go = Area("Area_" + std::to_string(i), x, box);
        kKinds[static_cast<std::size_t>(i) % kKinds.size()](*go, *box);
        go->SetActive(true);
        areas.push_back(go);
    }
    return areas;
}

// Doors, boxes and locks along the top floor, out of the way of everything that moves.
std::vector<LifeObj*> AddObjects(rt::ContentLibrary& library) {
    const std::array<const char*, 3> kinds{"Prefab/LifeObj/Door_0", "Prefab/LifeObj/Box_0", "Prefab/LifeObj/Lock_0"};
    std::vector<LifeObj*> objects;
    for (int i = 0; i < kObjects; ++i) {
        const auto prefab = library.LoadTemplate(kinds[static_cast<std::size_t>(i) % kinds.size()]);
        if (!prefab) break;
        rt::GameObject* go =
            rt::Instantiate(*prefab, {1.0f + 1.4f * static_cast<float>(i), 4.5f, 0.0f}, glm::quat(1, 0, 0, 0));
        objects.push_back(go->GetComponent<LifeObj>());
    }
    return objects;
}

// Survivors standing behind the hero, within reach of the zombies, beyond harm.
std::vector<UnitNpc*> AddSurvivors(rt::ContentLibrary& library) {
    std::vector<UnitNpc*> survivors;
    for (int i = 0; i < kSurvivors; ++i) {
        const auto prefab = library.LoadTemplate(i % 2 == 0 ? "Prefab/Chr/Npc_001" : "Prefab/Chr/Npc_003");
        if (!prefab) break;
        rt::GameObject* go = rt::Instantiate(*prefab, {kHeroX - 1.5f - 0.2f * static_cast<float>(i), 0.0f, 0.0f},
                                             glm::quat(1, 0, 0, 0));
        auto* npc = go->GetComponent<UnitNpc>();
        npc->MoveType = EnumList::DIR::None;
        npc->Def = 1000000;
        // They look for targets every frame but hold fire: their rifle knocks zombies back, into
        // the areas, and the fight would change from one run to the next.
        npc->SetNpcState(false, false, true, true);
        survivors.push_back(npc);
    }
    Manager::Find()->bNpcActive = true;
    return survivors;
}

void BM_StageLifeFrame(benchmark::State& state) {
    const int areas = static_cast<int>(state.range(0));
    // The same fight in every run: what differs between the runs is the number of areas.
    rt::Random::Seed(1);
    PlayedGame content;
    rt::Engine& engine = content.engine;
    if (const char* failed = content.EnterStage(0, kFrame)) return state.SkipWithError(failed);
    Manager* manager = Manager::Find();
    // The stage's own survivor stays out: the bench's stand where they cannot die.
    for (NpcPoint* point : rt::FindObjectsOfType<NpcPoint>()) point->gameObject()->SetActive(false);
    for (UnitNpc* npc : rt::FindObjectsOfType<UnitNpc>()) npc->gameObject()->SetActive(false);
    UnitPlayer* hero = manager->sc_Player.get();
    hero->SetUnitPos({kHeroX, 0.0f, 0.0f});
    const ZombieCrowd crowd(*manager->sc_PoolManager, kZombies, kHeroX, kAround);
    if (crowd.zombies().size() != kZombies) return state.SkipWithError("the pools hold too few zombies");
    const std::vector<LifeObj*> objects = AddObjects(*content.library);
    if (objects.size() != kObjects) return state.SkipWithError("no stage object templates");
    const std::vector<UnitNpc*> survivors = AddSurvivors(*content.library);
    if (survivors.size() != kSurvivors) return state.SkipWithError("no survivor templates");
    const std::vector<rt::GameObject*> watching = AddAreas(areas);
    // The zombies' blows still land, but his short invulnerability after a hit is kept up.
    const auto frame = [&] {
        hero->DamageIgnore = true;
        hero->DamageIgnoreTime = kKeepSafe;
        engine.Step(kFrame);
    };
    for (int i = 0; i < 30; ++i) frame();

    FrameTimes times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        times.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        crowd.SendAgain();
    }
    if (!manager->isGamePlay()) return state.SkipWithError(("the stage ended: " + std::string(EnumName(manager->GetMode()))).c_str());
    // All still there and at work at the end: the figures are of a full stage.
    const auto count = [](const auto& list, const auto& alive) {
        return static_cast<double>(std::count_if(list.begin(), list.end(), alive));
    };
    state.counters["zombies_at_end"] = count(crowd.zombies(), [](const UnitZombie* z) { return z->gameObject()->activeSelf(); });
    state.counters["survivors_at_end"] = count(survivors, [](const UnitNpc* npc) { return npc->isLife(); });
    state.counters["objects_at_end"] = count(objects, [](const LifeObj* obj) { return obj->isActiveAndEnabled(); });
    state.counters["areas_at_end"] = count(watching, [](const rt::GameObject* go) { return go->activeSelf(); });
    ReportFrameTimes(state, times);
}
BENCHMARK(BM_StageLifeFrame)
    ->ArgName("triggers")
    ->Arg(0)
    ->Arg(40)
    ->Arg(80)
    ->Arg(160)
    ->Arg(640)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
