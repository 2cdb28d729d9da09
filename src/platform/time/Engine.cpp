/*
 * Runs each frame as a fixed order of phases and carries out scene loads, destroys and quitting
 * around them. QueueDestroy, LoadScene and a Quit made inside a frame only record a request. Step
 * acts on these after the end-of-frame waits: destroys first, then the scene load, then the quit.
 * Loading and quitting share UnloadScenes, which disables everything before it destroys anything.
 */
#include "platform/time/Engine.hpp"

#include "platform/MainQueue.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/BehaviourRunner.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Lifecycle.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/SequenceScheduler.hpp"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace rt {

namespace {
// Each engine remembers the one before it and puts it back when destroyed, so nested engines must
// be destroyed in the reverse of the order they were made.
Engine* current = nullptr;

// Objects made by disable or destroy callbacks during an unload are unloaded too, a bounded number
// of times.
constexpr int kMaxUnloadRounds = 16;
}  // namespace

// The scheduler keeps a reference to clock_, which is declared before scheduler_ and so is
// destroyed after it.
Engine::Engine()
    : previous_(current),
      scheduler_(std::make_unique<SequenceScheduler>(clock_)),
      runner_(std::make_unique<BehaviourRunner>()),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      activeScene_(std::make_unique<Scene>("")) {
    current = this;
}

Engine::~Engine() {
    // Quit callbacks that ask for Engine::Current() must reach this engine, even if another is
    // current by now.
    current = this;
    DoQuit();
    current = previous_;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Step(double realSeconds) {
    if (quit_) return;
    if (inFrame_) throw std::logic_error("Engine::Step called from inside a frame");
    // Clears the flag when a callback throws; otherwise every later Step would be refused as
    // nested.
    struct FrameGuard {
        bool& flag;
        ~FrameGuard() { flag = false; }
    } guard{inFrame_};
    inFrame_ = true;

    // Time advances before anything else, so all phases below and the timed waits see the new
    // frame's clock.
    clock_.BeginFrame(realSeconds);
    MainQueue::Instance().Drain();
    RunHooks(FramePhase::Input);
    RunFixedSteps();
    runner_->RunStarts();
    runner_->RunUpdate();
    scheduler_->ResumeFrameWaits();
    RunHooks(FramePhase::Tweens);
    runner_->RunLateUpdate();
    RunHooks(FramePhase::Render);
    scheduler_->ResumeEndOfFrameWaits();
    FlushDestroys();
    LoadPendingScene();
    // Cleared ahead of the guard, so the quit below runs outside the frame.
    inFrame_ = false;
    if (quitRequested_) DoQuit();
}

void Engine::RunFixedSteps() {
    // From time zero, a frame of 0.05 s at scale 1 runs steps at 0.02 and 0.04 and leaves 0.01 s
    // for later frames. EndFixedStep comes last because the clock reports the step's time until
    // then.
    while (clock_.NextFixedStep()) {
        runner_->RunFixedUpdate();
        RunHooks(FramePhase::PhysicsSync);
        scheduler_->ResumeFixedStepWaits();
        clock_.EndFixedStep();
    }
}

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    const HookId id = nextHookId_++;
    hooks_.push_back(std::make_shared<Hook>(Hook{id, phase, std::move(fn)}));
    return id;
}

// A hook removed while a phase runs is still called if its turn is yet to come, since RunHooks
// walks a copy that shares ownership.
void Engine::RemoveHook(HookId id) {
    std::erase_if(hooks_, [id](const auto& hook) { return hook->id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // A copy, so hooks may add or remove hooks while they run.
    const auto hooks = hooks_;
    for (const auto& hook : hooks)
        if (hook->phase == phase) hook->fn();
}

void Engine::NoteHierarchyMove(GameObject& moved) {
    if (moved.activeInHierarchy()) moved.MarkMoved(++hierarchyVersion_);
}

void Engine::QueueDestroy(Object* obj) { pendingDestroys_.emplace_back(obj); }

void Engine::FlushDestroys() {
    // Destroy callbacks may queue more; those go in this same pass.
    for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
        // Copied out of the vector, because a destroy callback may queue another object and move
        // the storage.
        Ref<Object> ref = pendingDestroys_[i];
        if (Object* obj = ref.get()) Lifecycle::DestroyNow(*obj);
    }
    pendingDestroys_.clear();
}

// Only the last request in a frame counts; an earlier name is overwritten.
void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::LoadPendingScene() {
    if (!pendingScene_) return;
    const std::string name = std::move(*pendingScene_);
    // Emptied before loading, so a LoadScene call made by a callback during this load stays
    // pending for the next frame.
    pendingScene_.reset();
    // Checked before the current scene is unloaded, so a bad name leaves the game where it was.
    if (sceneExists_ && !sceneExists_(name)) {
        spdlog::error("LoadScene('{}'): there is no such scene; '{}' stays loaded", name, activeScene_->name());
        return;
    }
    DoLoadScene(name);
}

void Engine::LoadSceneNow(const std::string& name) {
    if (inFrame_) {
        spdlog::warn("LoadSceneNow('{}') inside a frame: the load waits for the end of the frame", name);
        LoadScene(name);
        return;
    }
    DoLoadScene(name);
}

void Engine::MoveToScene(GameObject& root, Scene& scene) {
    if (root.scene() == &scene || root.transform()->parent()) return;
    // This local owns the object between leaving its old owner and joining the new scene's roots.
    std::unique_ptr<GameObject> owned = root.DetachFromOwner();
    root.SetSceneRecursive(&scene);
    scene.roots_.Append(std::move(owned));
    NoteHierarchyMove(root);
    Lifecycle::RefreshActive({&root});
}

void Engine::UnloadScenes(const std::vector<Scene*>& scenes) {
    // Every object is disabled first, then every object is destroyed.
    std::vector<GameObject*> roots;
    for (Scene* scene : scenes) {
        scene->awake_ = false;
        for (GameObject* root : scene->GetRootGameObjects()) roots.push_back(root);
    }
    Lifecycle::RefreshActive(roots);
    for (int round = 0; round < kMaxUnloadRounds; ++round) {
        // Gathered as refs, since destroying one root can run callbacks that destroy others on the
        // list. If a callback makes one new root, the second round destroys it and the third finds
        // nothing and returns.
        std::vector<Ref<GameObject>> doomed;
        for (Scene* scene : scenes)
            for (GameObject* root : scene->GetRootGameObjects()) doomed.emplace_back(root);
        if (doomed.empty()) return;
        for (const auto& ref : doomed)
            if (GameObject* go = ref.get()) Lifecycle::DestroyNow(*go);
    }
    spdlog::error("Unload: objects kept being created while the scene was destroyed; the rest is dropped");
    for (Scene* scene : scenes) scene->roots_.Clear();
}

void Engine::DoLoadScene(const std::string& name) {
    // The old scene stays active until its unload callbacks have run, so activeScene() is valid
    // inside them.
    UnloadScenes({activeScene_.get()});
    auto scene = std::make_unique<Scene>(name);
    // Not awake while the loader fills it; the RefreshActive call below then handles all its roots
    // together.
    scene->awake_ = false;
    activeScene_ = std::move(scene);
    if (loader_)
        loader_(*activeScene_, name);
    else
        spdlog::warn("No scene loader is set: scene '{}' starts empty", name);
    activeScene_->awake_ = true;
    Lifecycle::RefreshActive(activeScene_->GetRootGameObjects());
    spdlog::info("Scene loaded: {}", name);
    // The size is read each turn and the hook is copied, so a hook may add another, which then
    // runs for this load too.
    for (size_t i = 0; i < loadedHooks_.size(); ++i) {
        auto hook = loadedHooks_[i];
        hook(*activeScene_);
    }
}

void Engine::Quit() {
    if (inFrame_)
        quitRequested_ = true;
    else
        DoQuit();
}

void Engine::DoQuit() {
    if (quit_) return;
    // Set before any callback runs, so a Quit call from one of them returns at once.
    quit_ = true;
    quitRequested_ = false;
    for (const auto& ref : runner_->Snapshot())
        if (Behaviour* b = ref.get(); b && b->awoken_) b->OnApplicationQuit();
    // Both scenes go in one call, so objects in either are all disabled before the first is
    // destroyed. Requests the callbacks make meanwhile are dropped below.
    UnloadScenes({activeScene_.get(), persistentScene_.get()});
    pendingDestroys_.clear();
    pendingScene_.reset();
    scheduler_->StopEverything();
}

void Engine::SetApplicationPaused(bool paused) {
    // Each ref is looked up again at its turn, as an earlier callback may have destroyed the
    // behaviour.
    for (const auto& ref : runner_->Snapshot())
        if (Behaviour* b = ref.get(); b && b->awoken_ && b->gameObject()->activeInHierarchy())
            b->OnApplicationPause(paused);
}

}  // namespace rt
