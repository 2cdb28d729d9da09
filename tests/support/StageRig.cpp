/*
 * Builds chosen pieces of the game's content into a bare engine, then steps that engine by hand.
 * The hero and the stage camera are also handed to the manager, which is asked whether play is on.
 * Play and EnterStage step until it says so. Content that is not found, or play that does not
 * begin within a second, throws, so a test stops at the cause and not at a later null pointer.
 */
#include "support/StageRig.hpp"

#include "app/GameTypes.hpp"
#include "platform/content/Document.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/scene/EulerAngles.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/scene/Transform.hpp"
#include "units/UnitPlayer.hpp"
#include "units/UnitZombie.hpp"
#include "world/ZS_Camera.hpp"

#include "support/ContentObjects.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// Exactly one object must have been built and it must carry a T. None, several or a missing
// component throw with `what` in the message, so callers get a reference they need not check.
template <class T>
T& Only(const std::vector<rt::GameObject*>& built, const std::string& what) {
    T* found = built.size() == 1 ? built.front()->GetComponent<T>() : nullptr;
    if (!found) throw std::runtime_error(what + " is not where the content had it");
    return *found;
}

}  // namespace

StageRig::StageRig() {
    // The library was made over this registry while it was still empty; the types go in before any
    // content is built.
    RegisterGameTypes(registry);
    manager = Manager::Instance();
}

UnitPlayer* StageRig::AddHero() {
    auto& hero = Only<UnitPlayer>(BuildObjectsOf(library, "0_Loading", {"Chr_00"}), "the hero");
    manager->sc_Player = &hero;
    return &hero;
}

UnitZombie* StageRig::AddZombie(const std::string& name) {
    const auto zombieKind = library.LoadTemplate("Prefab/Chr/Zombie_000");
    if (!zombieKind) throw std::runtime_error("no zombie template Prefab/Chr/Zombie_000");
    // Where the first stage's first zombie point stands, facing the hero's way in.
    rt::GameObject* zombie = rt::Instantiate(*zombieKind, {8.0f, 0.0f, 0.0f}, rt::QuatFromEuler({0.0f, 180.0f, 0.0f}));
    zombie->SetName(name);
    // The braces make a list of one, so the template's object passes the same component check as
    // the scene's objects.
    return &Only<UnitZombie>({zombie}, name);
}

ZS_Camera* StageRig::AddStageCamera() {
    auto& camera = Only<ZS_Camera>(BuildObjectsOf(library, "0_Loading", {"ZS_Camera"}), "the stage camera");
    camera.gameObject()->SetActive(true);  // as playing a stage switches it on
    manager->sc_Camera = &camera;
    return &camera;
}

void StageRig::AddHud() {
    // The indexes below follow the order of these names. The third, the pause window, is not
    // touched, and at() throws when too few objects came back.
    const auto built = BuildObjectsOf(library, "0_Loading", {"UiCamera", "ui_InGameInfo", "ui_InGamePause"});
    // Playing a stage switches on the camera and the buttons; the pause window waits.
    built.at(0)->SetActive(true);
    built.at(1)->SetActive(true);
}

void StageRig::Play(const glm::vec3& at) {
    manager->GamePlay_Init(at);
    if (!Until([&] { return manager->isGamePlay(); }, 1.0)) throw std::runtime_error("play never began");
}

void StageRig::EnterStage(const std::string& scene) {
    // The scene goes into the active one beside what was added before, so a hero or camera the
    // stage needs is added first.
    library.BuildScene(engine.activeScene(), scene);
    if (!Until([&] { return manager->isGamePlay(); }, 1.0)) throw std::runtime_error(scene + " never began play");
}

rt::GameObject* StageRig::BuildFixture(const std::string& file, bool active) {
    const auto path = std::filesystem::path(KESTRUNE_TEST_DIR) / "fixtures" / file;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("no fixture " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    auto document = std::make_shared<rt::Document>();
    document->file = path.string();
    // The arguments after the text mean no callback, an exception on malformed JSON, and comments
    // skipped, so fixtures may carry comments.
    document->root = nlohmann::json::parse(text.str(), nullptr, true, true);
    rt::GameObject* holder = rt::GameObject::Create("Fixture", engine.activeScene(), false);
    library.BuildScene(*holder, document);
    // Only now, with the whole scene built, are the objects switched on together.
    if (active) holder->SetActive(true);
    return holder;
}

rt::GameObject* StageRig::Box(const std::string& tag, float left, float bottom, float width, float height) {
    auto* go = rt::GameObject::Create("Rig_" + tag);
    go->SetTag(tag);
    go->SetLayer(rt::LayerMask::NameToLayer("BG"));
    // The position is the middle of the box: left 2 and width 4 give x 4. The depth of 2 around z
    // 0 reaches from -1 to 1.
    go->transform()->SetPosition({left + width * 0.5f, bottom + height * 0.5f, 0.0f});
    go->AddComponent<rt::BoxCollider>()->SetSize({width, height, 2.0f});
    return go;
}

void StageRig::Frames(int n, const std::function<void()>& each) {
    for (int i = 0; i < n; ++i) {
        // Called before the step, so what it changes is there for this same frame.
        if (each) each();
        engine.Step(kFrame);
    }
}

bool StageRig::Until(const std::function<bool()>& done, double seconds, const std::function<void()>& each) {
    // The cast drops part frames: 0.02 s is 1.2 frames and gives one step.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        if (done()) return true;
        Frames(1, each);
    }
    // The last step may have just brought it about, so it is asked once more; with zero seconds
    // this is the only look.
    return done();
}
