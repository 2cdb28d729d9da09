#pragma once
// The content folder as the running game sees it: data assets and templates by resource path
// (cached, so a path always gives the same record), scenes by name, and a check of everything.
// One library is current at a time; Resources::Load and scene loads go through it.
#include "platform/content/AssetType.hpp"
#include "platform/content/Document.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/ReadContext.hpp"
#include "platform/content/TypeRegistry.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace rt {

class Blueprint;
class GameObject;
class Scene;

class ContentLibrary {
public:
    // The registry must outlive the library.
    explicit ContentLibrary(const TypeRegistry& registry, std::filesystem::path root = KESTRUNE_CONTENT_DIR);
    // Restores the library that was current before.
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    static ContentLibrary* Current();

    const TypeRegistry& registry() const { return registry_; }

    // Null when there is no such file or it holds another type (logged); broken content throws
    // ContentError.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        if constexpr (std::is_same_v<T, Prefab>) {
            return LoadTemplate(path);
        } else {
            const AssetType* type = registry_.FindAsset(typeid(T));
            return type ? std::static_pointer_cast<T>(LoadAsset(*type, path)) : NotAnAsset(path);
        }
    }
    std::shared_ptr<Prefab> LoadTemplate(const std::string& path);
    std::shared_ptr<void> LoadAsset(const AssetType& type, const std::string& path);

    // As above, for paths named inside content: a missing file or another type is an error at `ctx`.
    std::shared_ptr<void> RequireAsset(const AssetType& type, const std::string& path, const ReadContext& ctx);
    std::shared_ptr<Prefab> RequireTemplate(const std::string& path, const ReadContext& ctx);

    // Builds "Scenes/<name>.scene.json" into `scene`: every object is created inactive, filled and
    // linked, then the roots take their active flags in file order. Throws ContentError, leaving
    // the scene as it was.
    void BuildScene(Scene& scene, const std::string& name);
    // Builds a scene document (read from any folder, or made in memory) below `holder`, every
    // object keeping its own active flag: nothing wakes while the holder is inactive, as in a
    // stage being prepared. Returns the file's roots in order. Throws ContentError.
    std::vector<GameObject*> BuildScene(GameObject& holder, std::shared_ptr<const Document> scene);
    // Whether "Scenes/<name>.scene.json" is there.
    bool HasScene(const std::string& name) const;
    // Makes SceneManager::LoadScene build scenes through the library current at the time, and
    // refuse names that library has no scene for.
    static void UseForSceneLoads();

    // Loads every scene, template and data asset under the root; throws the first ContentError.
    // Returns how many files were checked.
    int CheckAll();

    // The resource path a loaded data asset came from, or null.
    const std::string* PathOf(const void* asset) const;

private:
    struct LoadedAsset {
        const AssetType* type;
        std::shared_ptr<void> record;
    };

    std::filesystem::path FileOf(const std::string& path, const char* suffix) const;
    std::shared_ptr<const Document> Parse(const std::filesystem::path& file) const;
    // Any data asset at that path, loaded once; null when there is no file. `outer` lists the
    // assets whose fields asked for it.
    const LoadedAsset* Asset(const std::string& path, const ReadContext::AssetLink* outer = nullptr);
    const Blueprint& SceneBlueprint(const std::string& path);
    std::nullptr_t NotAnAsset(const std::string& path) const;
    // Each file that names another is read within the other's load: a chain too long is broken.
    void RefuseDeeperFiles(const ReadContext& ctx) const;

    const TypeRegistry& registry_;
    std::filesystem::path root_;
    ContentLibrary* previous_;
    std::unordered_map<std::string, LoadedAsset> assets_;
    std::unordered_map<const void*, std::string> assetPaths_;
    std::unordered_map<std::string, std::shared_ptr<Prefab>> templates_;
    std::unordered_map<std::string, std::shared_ptr<const Blueprint>> scenes_;
    int loading_ = 0;  // templates and data assets being loaded, each on the way to the next
};

}  // namespace rt
