// The stage's floor and chunk bookkeeping: a block query through the manager (a floor of ten
// blocks, the spot in the first or the last), and whole frames of a stage 200 long (25 chunks,
// each with its backdrop, walls and decor merged as play begins and its floors, walls, ladders,
// crates, water and a cash box) while the hero walks it end to end, so the three-chunk window
// moves every 8 units. A mean hides the frame that stutters, so the p99 and the slowest frame
// are counters too (milliseconds of wall time per frame). Argument of the frame benchmark: 0
// headless (nothing drawn), 1 drawn offscreen at 1280 x 720.
#include "BenchDataFolder.hpp"
#include "app/FrameTimes.hpp"
#include "app/GameTypes.hpp"
#include "app/ManagerWiring.hpp"
#include "core/Manager.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/NullBackend.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "presentation/GameArt.hpp"
#include "units/UnitPlayer.hpp"
#include "world/MapCombine.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/Trigger_CashBox.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int kChunks = 25;
constexpr float kStageLength = 8.0f * kChunks;

// Ten blocks per floor, as the block search leaves them: walls every 10, overlaps of 0.1.
MapCombineCheck::BlockList TenBlocks() {
    MapCombineCheck::BlockList blocks;
    for (int i = 0; i < 10; ++i) blocks.push_back({i == 0 ? 0.0f : 10.0f * i + 0.1f, i == 9 ? 100.0f : 10.0f * (i + 1) + 0.2f});
    return blocks;
}

rt::GameObject* Child(rt::GameObject* parent, const std::string& name, const std::string& tag, glm::vec3 at) {
    auto* go = rt::GameObject::Create(name);
    go->SetTag(tag);
    go->SetLayer(rt::LayerMask::NameToLayer("BG"));
    go->transform()->SetParent(parent->transform());
    go->transform()->SetPosition(at);
    return go;
}

void Decor(rt::GameObject* chunk, const std::string& tag, glm::vec3 at, glm::vec3 size, const char* material) {
    auto* go = Child(chunk, tag, tag, at);
    go->AddComponent<rt::MeshFilter>()->size = size;
    go->AddComponent<rt::MeshRenderer>()->material = rt::Resources::Load<rt::Material>(material);
}

void Collider(rt::GameObject* chunk, const std::string& tag, glm::vec3 at, glm::vec3 size) {
    Child(chunk, tag, tag, at)->AddComponent<rt::BoxCollider>()->SetSize(size);
}

rt::GameObject* Chunk(MapCombineCheck& stage, const std::string& prefix, int n, bool merged) {
    auto* chunk = rt::GameObject::Create(prefix + std::to_string(n));
    chunk->transform()->SetParent(stage.transform());
    chunk->transform()->SetPosition({8.0f * n, 0.0f, 0.0f});
    if (merged) chunk->AddComponent<MapCombine>();
    return chunk;
}

// The stage component with its 25 chunks of each kind, built inactive and then switched on as a
// loaded stage comes into play.
MapCombineCheck& BuildStage() {
    auto* root = rt::GameObject::Create("MapCombineCheck");
    root->SetActive(false);
    auto& stage = *root->AddComponent<MapCombineCheck>();
    for (int n = 0; n < kChunks; ++n) {
        const float x = 8.0f * n + 4.0f;
        auto* back = Chunk(stage, "Combine_Back@", n, true);
        Decor(back, "BG_BACK", {x, 3.0f, 4.0f}, {8.0f, 7.0f, 0.2f}, "FBX/Materials/Color_bg_Back");
        auto* wall = Chunk(stage, "Combine_Wall@", n, true);
        for (int f = 0; f < 4; ++f) Decor(wall, "BG_WALL", {x, 1.5f * f + 0.75f, 1.2f}, {8.0f, 1.5f, 0.2f}, "FBX/Materials/Color_bg_Wall");
        auto* obj = Chunk(stage, "Combine_Obj@", n, true);
        for (int f = 0; f < 4; ++f)
            for (float dx : {-2.5f, 0.0f, 2.5f}) Decor(obj, "BG_OBJ", {x + dx, 1.5f * f + 0.4f, 0.8f}, {1.0f, 0.8f, 0.4f}, "FBX/Materials/Color_bg_Obj");
        auto* coll = Chunk(stage, "BG_Coll@", n, false);
        for (int f = 0; f < 4; ++f) Collider(coll, "BG_COLL", {x, 1.5f * f - 0.25f, 0.0f}, {8.0f, 0.5f, 2.0f});
        if (n % 2 == 0) Collider(coll, "BG_COLL", {x + 3.5f, 3.0f, 0.0f}, {0.3f, 6.0f, 2.0f});
        Collider(coll, "CLIMB", {x - 2.0f, 0.6f, 0.0f}, {0.4f, 1.2f, 2.0f});
        Collider(coll, "BG_COLL_PUSH", {x + 1.0f, 1.85f, 0.0f}, {0.7f, 0.7f, 0.7f});
        auto* water = Child(coll, "Water", "BG_COLL", {x, 3.2f, 0.0f})->AddComponent<rt::BoxRenderer>();
        water->style = "water";
        water->size = {2.0f, 0.4f, 1.0f};
        stage.CashBoxList.emplace_back(Child(coll, "CashBox", "BG_COLL", {x, 4.6f, 0.0f})->AddComponent<Trigger_CashBox>());
    }
    for (auto* list : {&stage.Combine_Back_List, &stage.Combine_Wall_List, &stage.Combine_Obj_List, &stage.Bg_Coll_List})
        list->clear();
    for (int i = 0; i < root->transform()->childCount(); ++i) {
        rt::GameObject* chunk = root->transform()->GetChild(i)->gameObject();
        const std::string& name = chunk->name();
        auto& list = name.starts_with("Combine_Back") ? stage.Combine_Back_List
                     : name.starts_with("Combine_Wall") ? stage.Combine_Wall_List
                     : name.starts_with("Combine_Obj")  ? stage.Combine_Obj_List
                                                        : stage.Bg_Coll_List;
        list.emplace_back(chunk);
    }
    for (int f = 0; f < 4; ++f) *stage.FloorBlocks(f) = TenBlocks();
    root->SetActive(true);
    return stage;
}

struct BlockRig {
    BenchDataFolder folder;
    rt::Engine engine;
    rt::TypeRegistry registry;
    std::unique_ptr<rt::ContentLibrary> library;
    Manager* manager = nullptr;

    BlockRig() {
        RegisterGameTypes(registry);
        WireManager();
        library = std::make_unique<rt::ContentLibrary>(registry, KESTRUNE_CONTENT_DIR);
        manager = Manager::Instance();
    }
};

void BM_GetBlockNum(benchmark::State& state) {
    BlockRig rig;
    BuildStage();
    const float x = state.range(0) == 0 ? 3.0f : 95.0f;  // the first block, or the last of ten
    int floor = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.manager->GetBlockNum(floor, x));
        floor = (floor + 1) & 3;
    }
}
BENCHMARK(BM_GetBlockNum)->Arg(0)->Arg(1);

void BM_StageFrameWalking(benchmark::State& state) {
    BlockRig rig;
    const bool drawn = state.range(0) == 1;
    std::unique_ptr<rt::RenderBackend> backend;
    if (drawn)
        backend = std::make_unique<rt::OffscreenBackend>(glm::ivec2(1280, 720));
    else
        backend = std::make_unique<rt::NullBackend>();
    rt::RenderSystem renderer(rig.engine, *backend);
    GameArt::HandTo(renderer);
    auto* cam = rt::GameObject::Create("StageCamera");
    cam->AddComponent<rt::Camera>()->orthographicSize = 3.5f;
    BuildStage();
    auto* heroGo = rt::GameObject::Create("Hero");
    heroGo->SetLayer(rt::LayerMask::kIgnoreRaycastLayer);
    auto* hero = heroGo->AddComponent<UnitPlayer>();
    hero->SetEnabled(false);  // the walk is set frame by frame; the hero's own step is not measured here
    rig.manager->sc_Player = hero;
    rig.manager->SetGamePlayActive(true);
    rig.engine.Step(1.0 / 60.0);  // the chunks merge

    FrameTimes times;
    float x = 0.5f, step = 0.1f;  // 6 units a second at 60 frames a second, there and back
    for (auto _ : state) {
        x += step;
        if (x > kStageLength - 0.5f || x < 0.5f) step = -step;
        hero->SetUnitPos({x, 0.0f, 0.0f});
        cam->transform()->SetPosition({x, 2.0f, -10.0f});
        const auto start = std::chrono::steady_clock::now();
        rig.engine.Step(1.0 / 60.0);
        times.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["mean_ms"] = times.Mean() * 1e3;
    state.counters["p99_ms"] = times.Percentile(0.99) * 1e3;
    state.counters["max_ms"] = times.Max() * 1e3;
}
BENCHMARK(BM_StageFrameWalking)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(4000);

}  // namespace
