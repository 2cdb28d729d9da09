#pragma once
// Scene loading by name, through the current engine.
#include <functional>
#include <string>

namespace rt {

class Scene;

class SceneManager {
public:
    using Loader = std::function<void(Scene&, const std::string&)>;
    using Exists = std::function<bool(const std::string&)>;
    using LoadedHook = std::function<void(Scene&)>;

    // Takes effect at the end of the frame: the current scene's objects are disabled, then
    // destroyed, the loader builds the named scene, then its objects wake. A scene that does not
    // exist is an error in the log, and the current scene stays.
    static void LoadScene(const std::string& name);
    static Scene& GetActiveScene();
    static Scene& GetPersistentScene();
    static void SetSceneLoader(Loader loader);
    // Answers whether a scene can be loaded; with none set, every name can.
    static void SetSceneExists(Exists exists);
    // Called after each scene load, once the new scene's objects are awake.
    static void AddSceneLoadedHook(LoadedHook hook);
};

}  // namespace rt
