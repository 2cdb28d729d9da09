// What the render system draws now that renderers, cameras and colliders enlist instead of being
// found by a walk of the scene: after each change to a small scene, made in the middle of a
// frame, the frame draws exactly what a walk of the loaded scenes finds at drawing time, in the
// walk's order (cameras by depth, ties in hierarchy order; renderers in hierarchy order at equal
// depth), and the stage is drawn from the colliders in that same order.
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsScene.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace rt;
using Lines = std::vector<std::string>;

constexpr int kStageLayer = 8, kUiLayer = 9;
// Each camera's name, in order of its distance from the marks, from the nearest.
const std::string kCameras[] = {"StageCam", "UiCam", "AllCam", "NewCam", "OtherCam"};
constexpr std::size_t kNearest = 10;

// Draws nothing but its name into the journal, so the journal is the painter's order.
class Mark final : public Renderer {
public:
    Mark(Lines& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    // Each camera stands at its own distance, which names it: the journal reads "camera:mark".
    void Draw(RenderContext& ctx) override {
        const auto distance = static_cast<std::size_t>(std::lround(ctx.view.Depth(transform()->position())));
        journal_.push_back(kCameras[distance - kNearest] + ":" + label_);
    }
    const std::string& label() const { return label_; }

private:
    Lines& journal_;
    std::string label_;
};

// Runs the scenario's change from inside a frame, once.
class Script final : public Behaviour {
public:
    std::function<void()> change;

protected:
    void Update() override {
        if (change) std::exchange(change, nullptr)();
    }
};

// What the walk finds: for each enabled camera by depth (ties in walk order), the enabled marks
// on its layers in walk order, each as "camera:mark".
Lines WalkedFrame() {
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    Lines frame;
    for (const Camera* camera : cameras)
        for (const Mark* mark : FindObjectsOfType<Mark>())
            if (mark->enabled() && (camera->cullingMask & (1 << mark->gameObject()->layer())))
                frame.push_back(camera->name() + ":" + mark->label());
    return frame;
}

std::vector<BoxCollider*> WalkedColliders() {
    std::vector<BoxCollider*> found;
    for (BoxCollider* collider : FindObjectsOfType<BoxCollider>())
        if (collider->enabled()) found.push_back(collider);
    return found;
}

GameObject* Add(Scene& scene, const char* name, GameObject* parent, int layer = kStageLayer) {
    auto* go = GameObject::Create(name, scene, true);
    go->SetLayer(layer);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Named after its object, which stands at that name's distance from the marks.
Camera* CameraOn(GameObject* go, float depth, int mask) {
    const auto* at = std::find(std::begin(kCameras), std::end(kCameras), go->name());
    go->transform()->SetPosition({0, 0, -static_cast<float>(kNearest + (at - std::begin(kCameras)))});
    auto* camera = go->AddComponent<Camera>();
    camera->depth = depth;
    camera->cullingMask = mask;
    camera->clearFlags = CameraClearFlags::Depth;
    return camera;
}

GameObject* Find(const char* name) {
    GameObject* go = GameObject::Find(name);
    if (!go) ADD_FAILURE() << "no active object " << name;
    return go;
}

struct Change {
    const char* name;
    std::function<void(Lines& journal)> apply;
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class RenderRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetSceneLoader([this](Scene& scene, const std::string& name) { Build(scene, name); });
        engine.LoadSceneNow("Base");
        auto* scripted = GameObject::Create("Script");
        DontDestroyOnLoad(scripted);
        script = scripted->AddComponent<Script>();
        // Made after the scene: what was enabled before is taken in.
        renderer.emplace(engine, backend);
        // After the render system's own: the frame as drawn, and the scene it was drawn from.
        engine.AddHook(FramePhase::Render, [this] {
            walked.push_back({WalkedFrame(), Drawn(), WalkedColliders(), PhysicsScene::Find(engine)->colliders()});
        });
    }

    // Each frame's journal, recorded and cleared as the frame is drawn.
    struct Frame {
        Lines walked, drawn;
        std::vector<BoxCollider*> walkedColliders, listedColliders;
    };

    Lines Drawn() {
        Lines drawn;
        drawn.swap(journal);
        return drawn;
    }

    Mark* MarkOn(GameObject* go, const std::string& label) { return go->AddComponent<Mark>(journal, label); }

    // Two stage cameras at the same depth and a UI camera on top; three roots of marks, one with
    // two, some under children, and colliders along the way.
    void Build(Scene& scene, const std::string& name) {
        if (name == "Other") {
            CameraOn(Add(scene, "OtherCam", nullptr), 0, ~0);
            MarkOn(Add(scene, "Other", nullptr), "Other");
            return;
        }
        CameraOn(Add(scene, "StageCam", nullptr), 0, 1 << kStageLayer);
        CameraOn(Add(scene, "UiCam", nullptr), 1, 1 << kUiLayer);
        CameraOn(Add(scene, "AllCam", nullptr), 0, ~0);
        auto* a = Add(scene, "A", nullptr);
        MarkOn(a, "A");
        auto* a1 = Add(scene, "A1", a);
        MarkOn(a1, "A1");
        a1->AddComponent<BoxCollider>();
        auto* a2 = Add(scene, "A2", a);
        MarkOn(a2, "A2");
        auto* b = Add(scene, "B", nullptr, kUiLayer);
        MarkOn(b, "B");
        b->AddComponent<BoxCollider>();
        auto* b1 = Add(scene, "B1", b, kUiLayer);
        MarkOn(b1, "B1");
        MarkOn(Add(scene, "B1a", b1), "B1a");
        auto* c = Add(scene, "C", nullptr);
        c->AddComponent<BoxCollider>();
        MarkOn(c, "C#0");
        MarkOn(c, "C#1");
    }

    Lines journal;  // outlives the engine, whose teardown still reaches the marks
    Engine engine;
    OffscreenBackend backend{{64, 36}};
    std::optional<RenderSystem> renderer;
    Script* script = nullptr;
    std::vector<Frame> walked;
};

class RenderRegistrationChanges : public RenderRegistration, public ::testing::WithParamInterface<Change> {};

TEST_P(RenderRegistrationChanges, FramesDrawWhatAWalkFindsInItsOrder) {
    engine.Step(1.0 / 60.0);
    script->change = [&] { GetParam().apply(journal); };
    engine.Step(1.0 / 60.0);  // the change, mid-frame
    engine.Step(1.0 / 60.0);  // after what the end of that frame did
    ASSERT_EQ(walked.size(), 3u);
    for (std::size_t i = 0; i < walked.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_FALSE(walked[i].walked.empty());
        EXPECT_EQ(walked[i].drawn, walked[i].walked);
        EXPECT_EQ(walked[i].listedColliders, walked[i].walkedColliders);
    }
}

const Change kChanges[] = {
    {"first root off and on again", [](Lines&) { Find("A")->Restart(); }},
    {"roots on again last to first",
     [](Lines&) {
         std::vector<GameObject*> roots{Find("A"), Find("B"), Find("C")};
         for (GameObject* go : roots) go->SetActive(false);
         std::reverse(roots.begin(), roots.end());
         for (GameObject* go : roots) go->SetActive(true);
     }},
    {"child moved under another root", [](Lines&) { Find("A1")->transform()->SetParent(Find("B1")->transform()); }},
    {"last root moved first", [](Lines&) { Find("C")->transform()->SetSiblingIndex(0); }},
    {"first child moved last", [](Lines&) { Find("A1")->transform()->SetAsLastSibling(); }},
    {"renderer off and on again",
     [](Lines&) {
         auto* mark = Find("A")->GetComponent<Mark>();
         mark->SetEnabled(false);
         mark->SetEnabled(true);
     }},
    {"renderer off", [](Lines&) { Find("C")->GetComponent<Mark>()->SetEnabled(false); }},
    {"renderer added to a parent",
     [](Lines& journal) { Find("A")->AddComponent<Mark>(journal, "A#late"); }},
    {"object made under a parent",
     [](Lines& journal) {
         auto* go = GameObject::Create("A3", SceneManager::GetActiveScene(), false);
         go->AddComponent<Mark>(journal, "A3");
         go->transform()->SetParent(Find("A")->transform());
         go->SetActive(true);
     }},
    {"many objects at once",
     [](Lines& journal) {
         for (int i = 0; i < 40; ++i) {
             auto* go = GameObject::Create("Many");
             go->transform()->SetParent(Find(i % 2 ? "A2" : "B1")->transform());
             go->SetLayer(kStageLayer);
             go->AddComponent<Mark>(journal, "Many" + std::to_string(i));
             if (i % 5 == 0) go->AddComponent<BoxCollider>();
         }
     }},
    {"branch off", [](Lines&) { Find("B")->SetActive(false); }},
    {"object destroyed at the end of the frame", [](Lines&) { Destroy(Find("A")); }},
    {"object destroyed at once", [](Lines&) { DestroyImmediate(Find("B1")); }},
    {"renderer destroyed at once", [](Lines&) { DestroyImmediate(Find("C")->GetComponent<Mark>()); }},
    {"collider off", [](Lines&) { Find("B")->GetComponent<BoxCollider>()->SetEnabled(false); }},
    {"root kept across loads", [](Lines&) { DontDestroyOnLoad(Find("A")); }},
    {"stage camera off", [](Lines&) { Find("StageCam")->GetComponent<Camera>()->SetEnabled(false); }},
    {"stage camera moved behind its twin", [](Lines&) { Find("StageCam")->transform()->SetSiblingIndex(2); }},
    {"camera destroyed at once", [](Lines&) { DestroyImmediate(Find("AllCam")); }},
    {"camera made", [](Lines&) { CameraOn(GameObject::Create("NewCam"), 0, 1 << kUiLayer); }},
    {"scene loaded", [](Lines&) { SceneManager::LoadScene("Other"); }},
    {"scene loaded with a root kept",
     [](Lines&) {
         DontDestroyOnLoad(Find("B"));
         SceneManager::LoadScene("Base");
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, RenderRegistrationChanges, ::testing::ValuesIn(kChanges), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
});

// Changes made while the engine has no render system reach the next one, which takes in what is
// enabled when it is made; an engine has one render system at a time.
TEST_F(RenderRegistration, ANewRenderSystemTakesInTheSceneAsItStands) {
    EXPECT_THROW(RenderSystem(engine, backend), std::logic_error);
    renderer.reset();
    Find("A")->SetActive(false);
    Find("C")->GetComponent<Mark>()->SetEnabled(false);
    DestroyImmediate(Find("B1"));
    Find("StageCam")->transform()->SetSiblingIndex(2);
    renderer.emplace(engine, backend);
    engine.Step(1.0 / 60.0);
    // The stage camera now comes after its twin at the same depth.
    const Lines expected{"AllCam:B", "AllCam:C#1", "StageCam:C#1", "UiCam:B"};
    EXPECT_EQ(WalkedFrame(), expected);
    EXPECT_EQ(journal, expected);
}

}  // namespace
