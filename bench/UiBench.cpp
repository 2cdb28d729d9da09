// The UI's share of a frame: building a HUD-sized screen's draw list (and rasterizing it in
// software, as headless screenshots do), the hit test a press makes, and counters whose text
// changes every frame; the pointer router with many fingers down.
#include "platform/input/Input.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SoftwareRasterizer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/Sprite.hpp"
#include "platform/ui/widgets/UiRoot.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Indexed with i % 10, so each name serves eight of a panel's 80 sprites.
const char* const kIcons[] = {"button", "coin", "gem", "star", "heart", "gun", "hammer", "round", "ring", "bullet"};

// About what the stage HUD holds: 160 sprites (a quarter with fills), 40 labels, 24 buttons, two
// clipping panels.
class Hud {
public:
    // Sets the screen size first, since the benchmarks size their draw lists from
    // rt::Screen::size() once a Hud exists. The tree is root, two panels, 80 sprites in each, and
    // a label under some of the sprites.
    Hud() {
        rt::Screen::SetSize(1280, 720);
        root_ = rt::GameObject::Create("Hud");
        root_->AddComponent<rt::ui::UiRoot>();
        for (int p = 0; p < 2; ++p) {
            // The centres lie 640 apart and each clip area is 600 wide, which leaves a gap of 40
            // between the panels: x from -620 to -20 and from 20 to 620.
            rt::GameObject* panel = Child(root_, "Panel", {p == 0 ? -320.0f : 320.0f, 0.0f});
            auto* clip = panel->AddComponent<rt::ui::Panel>();
            clip->clipping = true;
            clip->clipSize = {600, 700};
            for (int i = 0; i < 80; ++i) {
                // Ten columns 60 apart and eight rows 80 apart; i / 10 is a whole-number division
                // that gives the row. Sprite 37 is in column 7, row 3, at (150, -80).
                rt::GameObject* go = Child(panel, "img@" + std::to_string(i), {-270.0f + 60.0f * (i % 10), -320.0f + 80.0f * (i / 10)});
                auto* sprite = go->AddComponent<rt::ui::Sprite>();
                sprite->SetSize(52, 52);
                sprite->spriteName = kIcons[i % 10];
                if (i % 4 == 0) {
                    // Only multiples of 4 get here, and they alternate: 0, 8, 16 fill
                    // horizontally, 4, 12, 20 radially, ten of each in a panel.
                    sprite->fillType = i % 8 ? rt::ui::FillType::Radial360 : rt::ui::FillType::Horizontal;
                    sprite->fillAmount = 0.65f;
                }
                // The multiples of 7 from 0 to 77 make 12 buttons in a panel, 24 in all.
                if (i % 7 == 0) go->AddComponent<rt::ui::Button>();
                // Remainder 1 picks 20 sprites in a panel, none of them a filled one.
                if (i % 4 == 1) labels_.push_back(Label(go));
            }
        }
    }

    // Adds the label as a child object 30 below its parent's origin; the constructor keeps the
    // returned pointers so that a benchmark can change the texts later.
    rt::ui::Label* Label(rt::GameObject* parent) {
        auto* label = Child(parent, "Label", {0, -30})->AddComponent<rt::ui::Label>();
        label->text = "12,345";
        label->fontSize = 20;
        label->outlineWidth = 1.5f;
        return label;
    }

    const std::vector<rt::ui::Label*>& labels() const { return labels_; }

private:
    static rt::GameObject* Child(rt::GameObject* parent, const std::string& name, glm::vec2 at) {
        rt::GameObject* go = rt::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        // Set once the parent is known, so the offset counts from the parent's origin.
        go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        return go;
    }

    rt::GameObject* root_;
    std::vector<rt::ui::Label*> labels_;
};

void BM_UiDrawHud(benchmark::State& state) {
    rt::Engine engine;
    rt::ui::UiSystem ui(engine);
    Hud hud;
    // Has to follow the Hud, whose constructor sets the screen size read here.
    rt::DrawList list(rt::Screen::size());
    for (auto _ : state) {
        // One list serves all passes and is reset before each draw, so the vertices counter after
        // the loop tells the size of a single frame.
        list.Reset(rt::Screen::size());
        ui.Draw(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices().size());
}
BENCHMARK(BM_UiDrawHud)->Unit(benchmark::kMicrosecond);

// The same drawing as in BM_UiDrawHud plus the software rasterizer, so the difference between the
// two results is roughly the cost of the pixels. The image has the size that Hud gives the screen.
void BM_UiDrawAndRasterizeHud(benchmark::State& state) {
    rt::Engine engine;
    rt::ui::UiSystem ui(engine);
    Hud hud;
    rt::DrawList list(rt::Screen::size());
    rt::Image image(1280, 720);
    for (auto _ : state) {
        list.Reset(rt::Screen::size());
        ui.Draw(list);
        rt::SoftwareRasterizer(image).Draw(list);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_UiDrawAndRasterizeHud)->Unit(benchmark::kMillisecond);

// Every counter's text changes every frame: layout and glyph lookups each time.
void BM_UiDrawHudWithChangingCounters(benchmark::State& state) {
    rt::Engine engine;
    rt::ui::UiSystem ui(engine);
    Hud hud;
    rt::DrawList list(rt::Screen::size());
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Each label's number grows by 7 a frame, so its text differs from the one before: label 0
        // shows 7, then 14, while label 39 shows 46, then 53.
        for (std::size_t i = 0; i < hud.labels().size(); ++i) hud.labels()[i]->text = std::to_string(frame * 7 + i);
        list.Reset(rt::Screen::size());
        ui.Draw(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
}
BENCHMARK(BM_UiDrawHudWithChangingCounters)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
    rt::Engine engine;
    rt::ui::UiSystem ui(engine);
    Hud hud;
    int i = 0;
    for (auto _ : state) {
        // The steps 37 and 53 share no factor with 1280 and 720, so the points wander over the
        // whole screen, yet are the same in each run. Pass 35 gives x = 1295 % 1280 = 15 and y =
        // 1855 % 720 = 415.
        benchmark::DoNotOptimize(ui.HitTest({static_cast<float>(i * 37 % 1280), static_cast<float>(i * 53 % 720)}));
        ++i;
    }
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

// One frame of the pointer router with N fingers held on the HUD: each is looked up by its id.
void BM_UiRouterHeldFingers(benchmark::State& state) {
    rt::Engine engine;
    rt::ui::UiSystem ui(engine);
    Hud hud;
    rt::Input input;
    const int fingers = static_cast<int>(state.range(0));
    for (int f = 0; f < fingers; ++f) input.touches().Down(f, {static_cast<float>(f * 37 % 1280), static_cast<float>(f * 53 % 720)});
    // Takes in the new presses before timing starts; the loop sends no further touches, so it
    // times fingers that are merely held.
    ui.ProcessInput(input);
    for (auto _ : state) {
        input.BeginFrame();
        ui.ProcessInput(input);
    }
    // Hands the finger count to the Complexity() fit, which estimates from the runs with 10, 100,
    // 1000 and 10000 fingers how the time grows.
    state.SetComplexityN(fingers);
}
BENCHMARK(BM_UiRouterHeldFingers)->RangeMultiplier(10)->Range(10, 10000)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
