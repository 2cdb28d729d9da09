#pragma once
// Owns the scenes, the clocks, the timed sequences, pending destroys and the pending scene load,
// and runs one frame per Step. One engine is current at a time.
#include "platform/scene/SceneManager.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/FrameClock.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class BehaviourRunner;
class GameObject;
class Object;
class Scene;
class SequenceScheduler;

// The points in a frame where other modules plug in.
enum class FramePhase {
    Input,        // after the main-loop queue is drained, before the fixed steps
    PhysicsSync,  // after each fixed step's FixedUpdate, before its fixed-step waits
    Tweens,       // after sequences resume, before LateUpdate
    Render,       // after LateUpdate, before end-of-frame waits
};

class Engine {
public:
    using HookId = int;

    Engine();
    // Quits if not done yet, then restores the engine that was current before.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();  // throws std::logic_error when there is none

    // One frame of the given real duration.
    void Step(double realSeconds);
    // Inside a frame, quits at its end; outside, at once. OnApplicationQuit runs on every awoken
    // behaviour, then every object is disabled and destroyed.
    void Quit();
    bool quitting() const { return quitRequested_ || quit_; }
    bool hasQuit() const { return quit_; }
    // Sends OnApplicationPause to the awoken behaviours on active objects.
    void SetApplicationPaused(bool paused);

    HookId AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(HookId id);

    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    SequenceScheduler& sequences() { return *scheduler_; }
    BehaviourRunner& behaviours() { return *runner_; }

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    // At the end of the frame; a scene that does not exist is logged and the current one stays.
    void LoadScene(const std::string& name);
    // Outside a frame only (start-up, tests): unloads and loads at once; the loader reports a
    // scene that does not exist.
    void LoadSceneNow(const std::string& name);
    // Moves a root object, with its hierarchy, to the end of another scene's roots.
    void MoveToScene(GameObject& root, Scene& scene);
    void SetSceneLoader(SceneManager::Loader loader) { loader_ = std::move(loader); }
    void SetSceneExists(SceneManager::Exists exists) { sceneExists_ = std::move(exists); }
    void AddSceneLoadedHook(SceneManager::LoadedHook hook) { loadedHooks_.push_back(std::move(hook)); }

    void QueueDestroy(Object* obj);
    bool inFrame() const { return inFrame_; }

    // Counts moves of active objects within the hierarchy (reparenting, sibling moves, scene
    // moves) and marks the moved object's subtree with the count, so a list of components kept
    // in hierarchy order re-places only what moved. New, destroyed and inactive objects do not
    // count: no listed component moves with them.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void NoteHierarchyMove(GameObject& moved);

private:
    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };

    void RunHooks(FramePhase phase);
    void RunFixedSteps();
    void FlushDestroys();
    void LoadPendingScene();
    void DoLoadScene(const std::string& name);
    void UnloadScenes(const std::vector<Scene*>& scenes);
    void DoQuit();

    Engine* previous_;
    FrameClock clock_;
    std::unique_ptr<SequenceScheduler> scheduler_;
    std::unique_ptr<BehaviourRunner> runner_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    std::vector<std::shared_ptr<Hook>> hooks_;
    HookId nextHookId_ = 1;
    std::vector<Ref<Object>> pendingDestroys_;
    std::optional<std::string> pendingScene_;
    SceneManager::Loader loader_;
    SceneManager::Exists sceneExists_;
    std::vector<SceneManager::LoadedHook> loadedHooks_;
    std::uint64_t hierarchyVersion_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
};

}  // namespace rt
