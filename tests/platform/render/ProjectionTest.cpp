// World, viewport, screen and UI coordinates through the stage camera and the letterboxed UI
// camera, at window sizes of several shapes.
#include "platform/render/Camera.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/UiProjection.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using rt::Camera;

void ExpectNear(glm::vec3 a, glm::vec3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct ProjectionCase {
    glm::ivec2 screen;
    glm::vec3 world;
    glm::vec3 ui;  // UI units: virtual pixels from the centre, y up
};

class Projection : public ::testing::TestWithParam<ProjectionCase> {
protected:
    rt::Engine engine;
    Camera* stage = MakeCamera("Stage Camera", {5, 2, -10}, 4.5f);
    Camera* ui = MakeCamera("UI Camera", {0, 0, -100}, 360.0f);

    static Camera* MakeCamera(const char* name, glm::vec3 at, float size) {
        auto* go = rt::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
    void SetUp() override { rt::Screen::SetSize(GetParam().screen.x, GetParam().screen.y); }
    void TearDown() override { rt::Screen::SetSize(1280, 720); }
};

TEST_P(Projection, WorldReachesTheSameUiPointAtEveryWindowShape) {
    const auto& c = GetParam();
    glm::vec3 onUi = rt::UiProjection::Project(c.world, *stage, *ui);
    EXPECT_NEAR(onUi.x, c.ui.x, 0.5f);
    EXPECT_NEAR(onUi.y, c.ui.y, 0.5f);
}

TEST_P(Projection, RoundTripsThroughViewportAndScreen) {
    const auto& c = GetParam();
    glm::vec3 viewport = stage->WorldToViewportPoint(c.world);
    ExpectNear(stage->ViewportToWorldPoint(viewport), c.world, 1e-3f);
    glm::vec3 screen = stage->WorldToScreenPoint(c.world);
    ExpectNear(stage->ScreenToWorldPoint(screen), c.world, 1e-3f);
    ExpectNear(stage->ScreenToViewportPoint(screen), viewport, 1e-4f);
    // A pick ray through the screen point passes through the world point.
    rt::Ray ray = stage->ScreenPointToRay({screen.x, screen.y});
    glm::vec3 along = ray.origin + ray.direction * (c.world.z - ray.origin.z);
    ExpectNear(along, c.world, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Projection,
    ::testing::Values(
        // 16:9 at the virtual size and twice it; the camera's centre is the UI's centre.
        ProjectionCase{{1280, 720}, {5, 2, 0}, {0, 0, 0}}, ProjectionCase{{2560, 1440}, {5, 2, 0}, {0, 0, 0}},
        // The top-right corner of the stage view is the top-right of the virtual screen.
        ProjectionCase{{1280, 720}, {5 + 8, 2 + 4.5f, 0}, {640, 360, 0}},
        // 4:3 leaves bars above and below, 21:9 at the sides; the mapping holds inside them.
        ProjectionCase{{1024, 768}, {5 + 8, 2 + 4.5f, 3}, {640, 360, 0}},
        ProjectionCase{{2520, 1080}, {5 - 8, 2 - 4.5f, 0}, {-640, -360, 0}},
        ProjectionCase{{1024, 768}, {7, 2.5f, 1}, {160, 40, 0}},
        ProjectionCase{{800, 1000}, {3, 0.2f, -2}, {-160, -144, 0}}));

TEST(CameraRect, LetterboxesToItsAspect) {
    rt::Engine engine;
    auto* cam = rt::GameObject::Create("Cam")->AddComponent<Camera>();
    struct Case {
        glm::vec2 screen;
        glm::vec4 pixels;
    };
    const Case cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},
        {{1024, 768}, {0, 96, 1024, 576}},    // bars above and below
        {{1920, 720}, {320, 0, 1280, 720}},   // bars at the sides
        {{1000, 1000}, {0, 219, 1000, 562}},  // rounded to whole pixels
    };
    for (const Case& c : cases) {
        rt::CameraView view(*cam, c.screen);
        EXPECT_EQ(view.screenRect(), (rt::Rect{{c.pixels.x, c.pixels.y}, {c.pixels.x + c.pixels.z, c.pixels.y + c.pixels.w}}))
            << c.screen.x << "x" << c.screen.y;
    }
    cam->fixedAspect = 0;
    cam->rect = {0.5f, 0, 0.5f, 1};  // the right half, free aspect
    rt::CameraView half(*cam, {1024, 768});
    EXPECT_EQ(half.screenRect(), (rt::Rect{{512, 0}, {1024, 768}}));
    EXPECT_FLOAT_EQ(half.aspect(), 512.0f / 768.0f);
}

TEST(CameraView, TurnedCameraProjectsAlongItsAxes) {
    rt::Engine engine;
    auto* go = rt::GameObject::Create("Map Camera");
    go->transform()->SetPosition({0, 10, 0});
    go->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));  // looking down
    auto* cam = go->AddComponent<Camera>();
    rt::CameraView view(*cam, {1280, 720});
    ExpectNear(view.forward(), {0, -1, 0}, 1e-5f);
    EXPECT_NEAR(view.Depth({3, 0, 0}), 10.0f, 1e-4f);
    // World +z is up on the screen of a camera that looks down with its top toward +z.
    glm::vec3 v = view.WorldToViewport({0, 0, 5});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 1.0f, 1e-5f);
    glm::vec2 t = view.WorldToTarget({0, 0, 5});
    EXPECT_NEAR(t.y, 0.0f, 1e-3f);  // top row of the target
}

TEST(UiProjection, AStageCameraOnPartOfTheWindowPutsMarkersOverItsPartOfTheWindow) {
    rt::Engine engine;
    auto* stage = rt::GameObject::Create("Side View")->AddComponent<Camera>();
    stage->transform()->SetPosition({500, 1, -10});
    stage->orthographicSize = 1.0f;
    stage->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half of the window
    stage->fixedAspect = 0.0f;
    auto* ui = rt::GameObject::Create("UI")->AddComponent<Camera>();
    ui->transform()->SetPosition({0, 0, -10});
    ui->orthographicSize = 360.0f;
    struct Case {
        glm::vec3 world;
        glm::vec2 onUi;  // virtual pixels from the centre
    };
    // The view is 640 x 720 pixels showing 2 units high: 360 pixels a unit.
    for (const Case& c : {Case{{500, 1, 0}, {320, 0}}, Case{{500, 2, 0}, {320, 360}}, Case{{499.5f, 0, 0}, {140, -360}}}) {
        const glm::vec3 at = rt::UiProjection::Project(c.world, *stage, *ui);
        EXPECT_NEAR(at.x, c.onUi.x, 0.5f) << c.world.x << ", " << c.world.y;
        EXPECT_NEAR(at.y, c.onUi.y, 0.5f) << c.world.x << ", " << c.world.y;
    }
}

TEST(UiProjection, PlaceFloorsTheLocalPosition) {
    rt::Engine engine;
    auto* stage = rt::GameObject::Create("Stage")->AddComponent<Camera>();
    stage->transform()->SetPosition({0, 0, -10});
    auto* ui = rt::GameObject::Create("UI")->AddComponent<Camera>();
    ui->orthographicSize = 1.0f;  // UI root scaled so one local unit is a virtual pixel
    auto* root = rt::GameObject::Create("UI Root")->transform();
    root->SetLocalScale(glm::vec3(2.0f / 720.0f));
    auto* marker = rt::GameObject::Create("HpBar")->transform();
    marker->SetParent(root, false);

    const glm::vec3 target{1.234f, 0.987f, 0};
    rt::UiProjection::Place(*marker, target, *stage, *ui, false);
    glm::vec3 exact = marker->localPosition();
    EXPECT_NEAR(exact.x, 1.234f / 5.0f * 360.0f, 1e-2f);
    EXPECT_NE(exact.z, 0.0f);  // unfloored: the stage distance stays
    rt::UiProjection::Place(*marker, target, *stage, *ui, true);
    EXPECT_EQ(marker->localPosition(), glm::vec3(std::floor(exact.x), std::floor(exact.y), 0.0f));
}

}  // namespace
