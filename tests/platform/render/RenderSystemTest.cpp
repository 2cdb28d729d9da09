// Frames drawn offscreen through the cameras: chosen pixels of small known scenes.
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/time/Engine.hpp"

#include "platform/render/TestArt.hpp"

#include <gtest/gtest.h>

namespace {

using namespace rt;

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Color kSky{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Rgba8 kSkyPixel{51, 102, 153, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

void ExpectPixel(const Image& image, int x, int y, Rgba8 expected, int tolerance = 2) {
    Rgba8 got = image.At(x, y);
    EXPECT_TRUE(std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
                std::abs(got.b - expected.b) <= tolerance)
        << "pixel " << x << "," << y << " is " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " not "
        << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
}

class RenderScene : public ::testing::Test {
protected:
    // 4:3, so the 16:9 camera leaves 30-pixel bars above and below a 320 x 180 picture.
    Engine engine;
    OffscreenBackend backend{{320, 240}};
    RenderSystem renderer{engine, backend};
    Camera* stage = AddCamera("Stage Camera", 0);

    RenderScene() { renderer.SetBoxLooks(render_test::BoxLooks()); }

    Camera* AddCamera(const char* name, float depth) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = 1.0f;  // 90 pixels per unit
        cam->backgroundColor = kSky;
        cam->depth = depth;
        return cam;
    }
    BoxRenderer* AddBox(glm::vec3 center, glm::vec3 size, Color color, int layer = 0) {
        auto* go = GameObject::Create("Box");
        go->SetLayer(layer);
        go->transform()->SetPosition(center);
        auto* box = go->AddComponent<BoxRenderer>();
        box->size = size;
        box->color = color;
        return box;
    }
    const Image& Frame() {
        engine.Step(1.0 / 60.0);
        return backend.image();
    }
};

TEST_F(RenderScene, BoxColourInsideAndOutsideItsEdgesAndLetterboxBars) {
    AddBox({0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});  // pixels 115..205 across, 75..165 down
    const Image& image = Frame();
    ExpectPixel(image, 160, 120, kRed);      // centre
    ExpectPixel(image, 119, 80, kRed);       // just inside the outline
    ExpectPixel(image, 113, 120, kSkyPixel);  // just left of the box
    ExpectPixel(image, 160, 167, kSkyPixel);  // just below
    ExpectPixel(image, 115, 120, {24, 22, 30, 255}, 12);  // the outline on the edge
    ExpectPixel(image, 160, 10, kBlack);   // bar above
    ExpectPixel(image, 160, 229, kBlack);  // bar below
    ExpectPixel(image, 160, 31, kSkyPixel);   // first row of the picture
    ExpectPixel(image, 160, 208, kSkyPixel);  // last row of the picture
}

TEST_F(RenderScene, NearerBoxCoversFurtherOneWhateverTheOrderMade) {
    AddBox({0, 0, -1}, {1, 1, 1}, {1, 0, 0, 1});     // nearer, made first
    AddBox({0.3f, 0, 2}, {1, 1, 1}, {0, 0, 1, 1});   // further
    const Image& image = Frame();
    ExpectPixel(image, 160, 120, kRed);
    ExpectPixel(image, 200, 120, kRed);
    ExpectPixel(image, 225, 120, {0, 0, 255, 255});  // the part of the further box that shows
}

TEST_F(RenderScene, UiCameraDrawsItsLayerOverTheStageAndOnlyThere) {
    const int ui = LayerMask::NameToLayer("UI");
    stage->cullingMask = ~(1 << ui);
    Camera* overlay = AddCamera("UI Camera", 1);
    overlay->clearFlags = CameraClearFlags::Depth;
    overlay->cullingMask = 1 << ui;
    AddBox({0, 0, 0}, {2, 2, 1}, {1, 0, 0, 1});                 // stage: fills the middle
    AddBox({0, 0, 0}, {0.5f, 0.5f, 1}, {0, 1, 0, 1}, ui);       // UI: on top of it
    const Image& image = Frame();
    ExpectPixel(image, 160, 120, {0, 255, 0, 255});
    ExpectPixel(image, 100, 120, kRed);
    overlay->SetEnabled(false);
    ExpectPixel(Frame(), 160, 120, kRed);  // the stage camera alone never draws the UI layer
}

TEST_F(RenderScene, StageBoxesFromCollidersAreCachedUntilOneMoves) {
    auto* floor = GameObject::Create("Floor");
    floor->SetTag("Slab");
    floor->SetLayer(LayerMask::NameToLayer("BG"));
    floor->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    auto* trigger = GameObject::Create("Area");
    trigger->SetTag("Slab");
    auto* area = trigger->AddComponent<BoxCollider>();
    area->SetTrigger(true);  // areas are not drawn
    area->SetCenter({1.2f, 0, 0});
    auto* hero = GameObject::Create("Hero");
    hero->SetTag("Human");  // names no style: not drawn
    hero->AddComponent<BoxCollider>()->SetCenter({-1.2f, 0, 0});

    const Image& first = Frame();
    EXPECT_NE(first.At(160, 120), kSkyPixel);
    ExpectPixel(first, 160 + 108, 120, kSkyPixel);
    ExpectPixel(first, 160 - 108, 120, kSkyPixel);
    ASSERT_EQ(renderer.stage().batchCount(), 1u);
    const auto builds = renderer.stage().rebuilds();

    // Panning moves the cached geometry without tessellating it again.
    stage->transform()->SetPosition({0.5f, 0, -10});
    const Image& panned = Frame();
    EXPECT_EQ(renderer.stage().rebuilds(), builds);
    EXPECT_NE(panned.At(160 - 30, 120), kSkyPixel);
    ExpectPixel(panned, 160 + 30, 120, kSkyPixel);

    // A moved box is drawn where it now is.
    floor->transform()->SetPosition({1.0f, 0, 0});
    const Image& moved = Frame();
    EXPECT_GT(renderer.stage().rebuilds(), builds);
    EXPECT_NE(moved.At(160 + 30, 120), kSkyPixel);
    ExpectPixel(moved, 160 - 30, 120, kSkyPixel);
}

// The renderer draws in the looks it is handed: without any, a tagged collider is not drawn and
// a box is plain white; handed over mid-run, the stage is made again in the new styles.
TEST_F(RenderScene, BoxesTakeTheLooksHandedOver) {
    auto* floor = GameObject::Create("Floor");
    floor->SetTag("Slab");
    floor->AddComponent<BoxCollider>()->SetCenter({-0.8f, 0, 0});
    AddBox({0.8f, 0, 0}, {1, 1, 1}, {0, 0, 0, 0});  // the style's own fill
    ExpectPixel(Frame(), 160 + 72, 120, {153, 153, 153, 255});
    ASSERT_EQ(renderer.stage().batchCount(), 1u);

    renderer.SetBoxLooks(nullptr);
    const Image& bare = Frame();
    EXPECT_EQ(renderer.stage().batchCount(), 0u);
    ExpectPixel(bare, 160 - 72, 120, kSkyPixel);
    ExpectPixel(bare, 160 + 72, 120, {255, 255, 255, 255});

    auto green = std::make_shared<BoxLooks>(*render_test::BoxLooks());
    green->styles[1].pattern = BoxPattern::Plain;  // the "Slab" style
    green->styles[1].fill = {0, 1, 0, 1};
    renderer.SetBoxLooks(green);
    const Image& again = Frame();
    ExpectPixel(again, 160 - 72, 120, {0, 255, 0, 255});
    ExpectPixel(again, 160 + 72, 120, {153, 153, 153, 255});
}

}  // namespace
