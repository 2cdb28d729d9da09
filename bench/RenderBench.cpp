// One frame of a stage view in the software renderer at 1280 x 720, in the game's own art: 300
// stage boxes (collision boxes from colliders, decor in styles) and 50 posed characters whose
// poses change every frame. And finding what to draw on a large stage: 3,000 objects, a few
// hundred of them drawn.
#include "app/GameTypes.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/render/SoftwareRasterizer.hpp"
#include "platform/render/WorkerPool.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/time/Engine.hpp"
#include "presentation/GameArt.hpp"

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace {

// Wall time of each frame, reported as its 99th percentile and its worst (milliseconds) beside
// the mean the library gives: one slow frame in a hundred is a visible hitch.
class FrameTimes {
public:
    template <class Frame>
    void Time(const Frame& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        times_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void Report(benchmark::State& state) {
        if (times_.empty()) return;
        std::sort(times_.begin(), times_.end());
        state.counters["p99_ms"] = times_[(times_.size() - 1) * 99 / 100];
        state.counters["max_ms"] = times_.back();
    }

private:
    std::vector<double> times_;
};

// How evenly a rasterizer's bands could fall to the pool's threads, over many lists: their
// processor times handed in order to whichever thread is free first, as the pool hands them,
// the last to finish over an even split (1 is even). Free of what else the machine is doing.
class BandBalance {
public:
    void Add(const std::vector<double>& bandTimes) {
        const int threads = rt::WorkerPool::Shared().threads();
        std::vector<double> freeAt(static_cast<std::size_t>(threads), 0.0);
        double sum = 0.0;
        for (double t : bandTimes) {
            *std::min_element(freeAt.begin(), freeAt.end()) += t;
            sum += t;
        }
        last_ += *std::max_element(freeAt.begin(), freeAt.end());
        even_ += sum / threads;
        ++lists_;
    }
    // And the processor time of a list's bands together, milliseconds.
    void Report(benchmark::State& state) const {
        if (even_ <= 0.0) return;
        state.counters["last_over_even"] = last_ / even_;
        state.counters["bands_cpu_ms"] = even_ * rt::WorkerPool::Shared().threads() * 1e3 / lists_;
    }

private:
    double last_ = 0.0, even_ = 0.0;
    int lists_ = 0;
};

// Builds the frame's draw list but rasterizes nothing: the cost of drawing without the pixels.
class ListOnlyBackend final : public rt::RenderBackend {
public:
    glm::ivec2 BeginFrame() override { return {1280, 720}; }
    void Draw(const rt::DrawList& list) override { benchmark::DoNotOptimize(list.indices().size()); }
    rt::Image Capture() override { return {}; }
    void Present() override {}
};

// Rasterizes every frame on the calling thread alone: the whole work of drawing the pixels,
// whatever else the machine is doing.
class OneThreadBackend final : public rt::RenderBackend {
public:
    glm::ivec2 BeginFrame() override { return {image_.width(), image_.height()}; }
    void Draw(const rt::DrawList& list) override { rasterizer_.Draw(list); }
    rt::Image Capture() override { return image_; }
    void Present() override {}

private:
    rt::Image image_{1280, 720};
    rt::SoftwareRasterizer rasterizer_{image_, 1};
};

// The game's looks and poses, from the content folder, handed to the renderer.
struct GameLooks {
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry};

    explicit GameLooks(rt::RenderSystem& renderer) {
        RegisterGameTypes(registry);
        GameArt::HandTo(renderer);
    }
};

struct Stage {
    std::vector<rt::FigureRenderer*> figures;

    Stage() {
        auto* cam = rt::GameObject::Create("Stage Camera");
        cam->transform()->SetPosition({8, 2.4f, -10});
        auto* camera = cam->AddComponent<rt::Camera>();
        camera->orthographicSize = 3.0f;
        camera->clearFlags = rt::CameraClearFlags::Skybox;
        camera->fogStart = 9;
        camera->fogEnd = 22;
        const int bg = rt::LayerMask::NameToLayer("BG");
        const std::array<const char*, 3> tags{"BG_COLL", "CLIMB", "BG_COLL_PUSH"};
        const std::array<const char*, 4> decor{"BG_WALL", "BG_OBJ", "glass", "door"};
        // 150 collider boxes and 150 decor boxes across and behind the view.
        for (int i = 0; i < 150; ++i) {
            auto* go = rt::GameObject::Create("Box");
            go->SetTag(tags[i % 3]);
            go->SetLayer(bg);
            go->transform()->SetPosition({(i % 30) * 0.6f - 1.0f, (i / 30) * 1.2f - 0.3f, 0});
            go->AddComponent<rt::BoxCollider>()->SetSize({0.5f, 0.25f + 0.1f * (i % 4), 1});
        }
        for (int i = 0; i < 150; ++i) {
            auto* go = rt::GameObject::Create("Decor");
            go->transform()->SetPosition({(i % 25) * 0.7f - 1.0f, (i / 25) * 0.9f, 1.0f + (i % 3)});
            auto* box = go->AddComponent<rt::BoxRenderer>();
            box->style = decor[i % 4];
            box->size = {0.6f, 0.7f, 0.2f};
        }
        const std::array<const char*, 6> clips{"run0", "idle0", "attack01", "run1", "climb_ing01", "hammer01"};
        for (int i = 0; i < 50; ++i) {
            auto* go = rt::GameObject::Create("Unit");
            go->transform()->SetPosition({(i % 17) * 1.0f, (i / 17) * 1.5f, 0});
            if (i % 2) go->transform()->SetRotation(glm::quat(0, 0, 1, 0));
            auto* figure = go->AddComponent<rt::FigureRenderer>();
            figure->figure = i % 3 == 0 ? GameArt::Hero : GameArt::Zombie;
            figure->variant = i % 9;
            figure->clip = clips[i % clips.size()];
            figures.push_back(figure);
        }
    }
    void Animate(float t) {
        for (std::size_t i = 0; i < figures.size(); ++i) figures[i]->normalizedTime = t + 0.13f * i;
    }
};

// The stage above with the game's looks, drawn through `Backend`.
template <class Backend>
struct StageView {
    rt::Engine engine;
    Backend backend;
    rt::RenderSystem renderer{engine, backend};
    const GameLooks looks{renderer};
    Stage stage;
};

template <class Backend>
void BM_StageFrameSoftware(benchmark::State& state) {
    StageView<Backend> view;
    FrameTimes times;
    float t = 0.0f;
    for (auto _ : state) {
        view.stage.Animate(t += 0.02f);
        times.Time([&] { view.renderer.RenderFrame(); });
    }
    times.Report(state);
    state.counters["triangles"] = static_cast<double>(view.renderer.frame().indices().size() / 3);
}
BENCHMARK(BM_StageFrameSoftware<rt::OffscreenBackend>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StageFrameSoftware<OneThreadBackend>)->Unit(benchmark::kMillisecond)->UseRealTime();

// A backend that keeps the frame's draw list.
class ListKeepingBackend final : public rt::RenderBackend {
public:
    glm::ivec2 BeginFrame() override { return {1280, 720}; }
    void Draw(const rt::DrawList& list) override { list_ = list; }
    rt::Image Capture() override { return {}; }
    void Present() override {}
    const rt::DrawList& list() const { return list_; }

private:
    rt::DrawList list_;
};

// Only the pixels of the stage frame above: its draw list made once and rasterized every
// iteration, on one thread (1) or the whole worker pool (0).
void BM_RasterizeStageFrame(benchmark::State& state) {
    StageView<ListKeepingBackend> view;
    view.stage.Animate(0.3f);
    view.renderer.RenderFrame();
    rt::Image image(1280, 720);
    rt::SoftwareRasterizer rasterizer(image, static_cast<int>(state.range(0)));
    FrameTimes times;
    BandBalance balance;
    for (auto _ : state) {
        times.Time([&] { rasterizer.Draw(view.backend.list()); });
        if (state.range(0) != 1) balance.Add(rasterizer.bandTimes());
    }
    times.Report(state);
    balance.Report(state);
}
BENCHMARK(BM_RasterizeStageFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// A stage view with nothing in it: the sky shaded from top to bottom over the whole frame.
void BM_EmptyStageFrameSoftware(benchmark::State& state) {
    rt::Engine engine;
    rt::OffscreenBackend backend;
    rt::RenderSystem renderer(engine, backend);
    auto* camera = rt::GameObject::Create("Stage Camera")->AddComponent<rt::Camera>();
    camera->clearFlags = rt::CameraClearFlags::Skybox;
    camera->fogStart = 9;
    camera->fogEnd = 22;
    FrameTimes times;
    for (auto _ : state) times.Time([&] { renderer.RenderFrame(); });
    times.Report(state);
}
BENCHMARK(BM_EmptyStageFrameSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();

// `Posed`: the characters take new poses every frame; otherwise they hold theirs.
template <bool Posed>
void BM_StageFrameDrawListOnly(benchmark::State& state) {
    StageView<ListOnlyBackend> view;
    FrameTimes times;
    float t = 0.0f;
    view.stage.Animate(t);
    for (auto _ : state) {
        if constexpr (Posed) view.stage.Animate(t += 0.02f);
        times.Time([&] { view.renderer.RenderFrame(); });
    }
    times.Report(state);
}
BENCHMARK(BM_StageFrameDrawListOnly<true>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrameDrawListOnly<false>)->Unit(benchmark::kMillisecond);

// A behaviour that draws nothing, standing for the scripts on a stage's objects.
class Idle final : public rt::Behaviour {};

// 100 chunks of 30 objects each (3,000): every tenth object draws a box or a figure (300), as
// many have a stage collider, and all have a script; one camera sees it all.
struct LargeStage {
    static constexpr int kChunks = 100, kPerChunk = 30;
    std::vector<rt::GameObject*> drawn;

    LargeStage() {
        rt::GameObject::Create("Stage Camera")->AddComponent<rt::Camera>();
        for (int c = 0; c < kChunks; ++c) {
            auto* chunk = rt::GameObject::Create("Chunk");
            for (int i = 0; i < kPerChunk - 1; ++i) {
                auto* go = rt::GameObject::Create("Object");
                go->transform()->SetParent(chunk->transform(), false);
                go->transform()->SetLocalPosition({i * 0.5f, 0, 0});
                go->AddComponent<Idle>();
                if (i % 10 == 0) drawn.push_back(go);
                if (i == 10) go->AddComponent<rt::FigureRenderer>();
                else if (i % 10 == 0) go->AddComponent<rt::BoxRenderer>()->style = "BG_WALL";
                else if (i % 10 == 5) {
                    go->SetTag("BG_COLL");
                    go->AddComponent<rt::BoxCollider>();
                }
            }
        }
    }
};

void BM_GatherLargeStage(benchmark::State& state) {
    rt::Engine engine;
    ListOnlyBackend backend;
    rt::RenderSystem renderer(engine, backend);
    LargeStage stage;
    for (auto _ : state) renderer.Gather();
}
BENCHMARK(BM_GatherLargeStage)->Unit(benchmark::kMicrosecond);

// The same with one drawn object going out or coming back before every gather, as pooled
// zombies and effects do.
void BM_GatherLargeStageWithChanges(benchmark::State& state) {
    rt::Engine engine;
    ListOnlyBackend backend;
    rt::RenderSystem renderer(engine, backend);
    LargeStage stage;
    std::size_t next = 0;
    for (auto _ : state) {
        rt::GameObject* go = stage.drawn[next / 2 * 7 % stage.drawn.size()];
        go->SetActive(next++ % 2 == 1);
        renderer.Gather();
    }
}
BENCHMARK(BM_GatherLargeStageWithChanges)->Unit(benchmark::kMicrosecond);

}  // namespace
