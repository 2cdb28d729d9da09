// The UI through the real frame: the render system's UI camera draws the roots on its layer into
// the offscreen backend, and presses go through the same camera.
#include "platform/ui/UiFixture.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/UiProjection.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/ui/widgets/Label.hpp"

namespace {

using Log = std::vector<std::string>;

class UiCameraTest : public testing_ui::UiTest {
protected:
    UiCameraTest() {
        const int uiLayer = rt::LayerMask::NameToLayer("UI");
        rt::GameObject* cameraObject = Place("UiCamera", {0, 0});
        cameraObject->transform()->SetParent(nullptr);
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<rt::Camera>();
        camera->orthographicSize = 360;
        camera->cullingMask = 1 << uiLayer;
        camera->clearFlags = rt::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
        root->SetLayer(uiLayer);
        uiCamera = camera;
    }

    rt::Camera* uiCamera = nullptr;

    rt::OffscreenBackend backend{{1000, 1000}};
    rt::RenderSystem render{engine, backend};
};

TEST_F(UiCameraTest, TheUiCameraDrawsItsRootsAndPressesGoThroughIt) {
    MakeButton("Go", {300, -200})->target()->color = {1, 0, 0, 1};
    auto* label = Place("Title", {-300, 200})->AddComponent<rt::ui::Label>();
    label->text = "Kestrune 한국어 中文";
    label->fontSize = 40;
    // A root on another layer: no camera shows it, so it draws nothing and takes no press.
    rt::GameObject* hidden = MakeRoot("Hidden", 5);
    MakeButton("Under", {300, -200}, 400, 400, hidden);

    Frame();
    const rt::Image& image = backend.image();
    // 1000 x 1000 keeps 16:9 with bars of 218.75 above and below; 0.78125 pixels per unit.
    EXPECT_EQ(image.At(734, 656), (rt::Rgba8{255, 0, 0, 255})) << "the button's centre";
    EXPECT_EQ(image.At(734, 700), (rt::Rgba8{0, 0, 0, 255})) << "below the button";
    EXPECT_EQ(image.At(500, 100), (rt::Rgba8{0, 0, 0, 255})) << "the top bar";

    // Text ink lies inside the label's rectangle, as the camera maps it.
    const glm::vec2 half = glm::vec2(label->width, label->height) * 0.5f * 0.78125f;
    const glm::vec2 centre{(640.0f - 300.0f) * 0.78125f, 218.75f + (360.0f - 200.0f) * 0.78125f};
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const rt::Rgba8 p = image.At(x, y);
            if (p.g < 40 || p.r != p.g) continue;  // the white glyphs, not the red button
            const glm::vec2 d = glm::abs(glm::vec2(x + 0.5f, y + 0.5f) - centre) - half;
            (d.x <= 2.0f && d.y <= 2.0f ? inside : outside)++;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 400);

    EXPECT_EQ(ui.HitTest({734, 1000 - 656})->name(), "Go");
    EXPECT_EQ(ui.HitTest({734, 1000 - 700}), nullptr) << "the hidden root's big button is nowhere";
    Frame([](rt::Input& in) {
        in.pointer().MoveTo({734, 344});
        in.pointer().Press(0);
        in.pointer().Release(0);
    });
    EXPECT_EQ(TakeLog(), (Log{"Go.press", "Go.release", "Go.click"}));
}

TEST_F(UiCameraTest, AMarkerPlacedOverAWorldPointIsPressedWhereThatPointShows) {
    // A side-on stage camera drawing everything but the UI.
    rt::GameObject* stageObject = rt::GameObject::Create("StageCamera");
    stageObject->transform()->SetPosition({3, 2, -10});
    auto* stage = stageObject->AddComponent<rt::Camera>();
    stage->orthographicSize = 4;
    stage->cullingMask = ~(1 << rt::LayerMask::NameToLayer("UI"));

    rt::ui::Button* marker = MakeButton("HpBar", {0, 0}, 40, 40);
    const glm::vec3 zombie{5.5f, 1.0f, 0.0f};
    rt::UiProjection::Place(*marker->transform(), zombie, *stage, *uiCamera, true);

    const glm::vec3 screen = stage->WorldToScreenPoint(zombie);
    ASSERT_NE(ui.HitTest(glm::vec2(screen)), nullptr);
    EXPECT_EQ(ui.HitTest(glm::vec2(screen))->name(), "HpBar");
    EXPECT_EQ(ui.HitTest(glm::vec2(screen) + glm::vec2(40, 0)), nullptr) << "beside it";
}

}  // namespace
