/*
 * Turns resource paths into files under the root, parses them, and keeps the resulting assets,
 * templates and scene blueprints in one map per kind, so a repeated request gets the same object.
 * The compiler and the read context are handed the library, which lets files named inside content
 * come back through RequireAsset and RequireTemplate while the outer load is still running.
 * loading_ counts those nested loads, and a failed load leaves no entry behind, so the next
 * request reads the file again. Scenes are spawned from their blueprint first and get their active
 * flags afterwards.
 */
#include "platform/content/ContentLibrary.hpp"

#include "platform/content/Blueprint.hpp"
#include "platform/content/BlueprintCompiler.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/DocumentParser.hpp"
#include "platform/content/NestingLimit.hpp"
#include "platform/content/ReadContext.hpp"
#include "platform/ScopedCount.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/scene/Transform.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace rt {

namespace {
// Head of a chain linked through previous_: a new library puts itself in front, and its destructor
// puts the one before it back.
ContentLibrary* current = nullptr;

constexpr const char* kSceneSuffix = ".scene.json";
constexpr const char* kTemplateSuffix = ".prefab.json";
constexpr const char* kAssetSuffix = ".asset.json";
// Hundreds of times the largest file the game has: more is a mistake, not content.
constexpr std::uintmax_t kLargestFile = 16u << 20;

// The size test comes first because the subtraction would wrap for a text shorter than the suffix.
bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

ContentLibrary::ContentLibrary(const TypeRegistry& registry, std::filesystem::path root)
    : registry_(registry), root_(std::move(root)), previous_(current) {
    current = this;
}

// Libraries must be destroyed in reverse order of creation, since previous_ is a plain pointer;
// destroying one that is not current leaves current alone.
ContentLibrary::~ContentLibrary() {
    if (current == this) current = previous_;
}

ContentLibrary* ContentLibrary::Current() { return current; }

std::shared_ptr<Prefab> ContentLibrary::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    const std::filesystem::path file = FileOf(path, kTemplateSuffix);
    if (!std::filesystem::is_regular_file(file)) {
        spdlog::debug("no template '{}' ({})", path, file.string());
        return nullptr;
    }
    auto prefab = std::make_shared<Prefab>(path, *this);
    // Cached before compiling, so a template that leads back to itself finds this Prefab, its
    // blueprint_ not yet assigned, instead of loading without end.
    templates_.emplace(path, prefab);
    const ScopedCount nested(loading_);
    try {
        // The default name is the part after the last slash: "Props/Crate" gives "Crate". Without
        // a slash, rfind returns npos, npos + 1 wraps to 0 and the whole path is used.
        BlueprintCompiler compiler(registry_, *this, Parse(file));
        // Copies are named after the template's file unless it names its root.
        prefab->blueprint_ = std::make_shared<const Blueprint>(compiler.CompileTemplate(path.substr(path.rfind('/') + 1)));
    } catch (...) {
        // Without this, later requests would get the cached Prefab without its blueprint instead
        // of the error.
        templates_.erase(path);
        throw;
    }
    return prefab;
}

std::shared_ptr<void> ContentLibrary::LoadAsset(const AssetType& type, const std::string& path) {
    const LoadedAsset* asset = Asset(path);
    if (!asset) {
        spdlog::debug("no data asset '{}'", path);
        return nullptr;
    }
    // Types are compared by address: the type the file names and the one asked for must be the
    // same registry object.
    if (asset->type != &type) {
        spdlog::warn("data asset '{}' is a {}, not a {}", path, asset->type->name(), type.name());
        return nullptr;
    }
    return asset->record;
}

std::shared_ptr<void> ContentLibrary::RequireAsset(const AssetType& type, const std::string& path, const ReadContext& ctx) {
    RefuseDeeperFiles(ctx);
    std::string loop;
    // Walks from the innermost asset being read outwards, putting each path in front. If A names B
    // and B names A, the text grows from "B -> " to "A -> B -> ", and the message ends in "A -> B
    // -> A". This has to run before Asset(), which would find the half-read A in the cache and
    // return it as if it were complete.
    for (const ReadContext::AssetLink* link = ctx.assetChain(); link; link = link->outer) {
        loop = link->path + " -> " + loop;
        if (link->path == path) ctx.Fail("data assets refer to each other in a loop: " + loop + path);
    }
    // Passing the chain on lets the next file see all the assets that are waiting for it.
    const LoadedAsset* asset = Asset(path, ctx.assetChain());
    // The dereference below relies on Fail not returning.
    if (!asset) ctx.Fail("missing resource: no data asset '" + path + "' (" + FileOf(path, kAssetSuffix).string() + ")");
    if (asset->type != &type)
        ctx.Fail("expected a " + type.name() + " asset, '" + path + "' is a " + asset->type->name());
    return asset->record;
}

std::shared_ptr<Prefab> ContentLibrary::RequireTemplate(const std::string& path, const ReadContext& ctx) {
    RefuseDeeperFiles(ctx);
    std::shared_ptr<Prefab> prefab = LoadTemplate(path);
    if (!prefab) ctx.Fail("missing resource: no template '" + path + "' (" + FileOf(path, kTemplateSuffix).string() + ")");
    return prefab;
}

// Callers run this before they look in a cache, so at the limit even a file that is already loaded
// is refused.
void ContentLibrary::RefuseDeeperFiles(const ReadContext& ctx) const {
    if (loading_ >= kDeepestNesting) ctx.Fail(NestedTooDeep("files naming the next (templates or data assets)"));
}

void ContentLibrary::BuildScene(Scene& scene, const std::string& name) {
    const Blueprint& blueprint = SceneBlueprint("Scenes/" + name);
    const std::vector<GameObject*> made = blueprint.Spawn(scene, registry_, this);
    // Spawn's result runs parallel to blueprint.objects, and a negative parent marks a root. Roots
    // are switched on only after the whole scene has been spawned, so nothing wakes among
    // half-linked objects.
    for (std::size_t i = 0; i < made.size(); ++i)
        if (blueprint.objects[i].parent < 0 && blueprint.objects[i].active) made[i]->SetActive(true);
}

std::vector<GameObject*> ContentLibrary::BuildScene(GameObject& holder, std::shared_ptr<const Document> scene) {
    BlueprintCompiler compiler(registry_, *this, std::move(scene));
    // This blueprint is local and not cached, because the document comes from the caller and has
    // no resource path to serve as a key.
    const Blueprint blueprint = compiler.CompileScene();
    const std::vector<GameObject*> made = blueprint.Spawn(*holder.scene(), registry_, this);
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (blueprint.objects[i].parent >= 0) continue;
        // Parent first, then set the flag: the other way round, an active root would wake before
        // it is below an inactive holder.
        made[i]->transform()->SetParent(holder.transform(), false);
        made[i]->SetActive(blueprint.objects[i].active);
        roots.push_back(made[i]);
    }
    return roots;
}

bool ContentLibrary::HasScene(const std::string& name) const {
    return std::filesystem::is_regular_file(FileOf("Scenes/" + name, kSceneSuffix));
}

void ContentLibrary::UseForSceneLoads() {
    // The library is looked up on each call rather than captured, so the installed functions never
    // hold on to one that has been destroyed.
    auto library = [](const std::string& name) -> ContentLibrary& {
        if (!Current()) throw std::logic_error("scene '" + name + "' requested with no content library");
        return *Current();
    };
    SceneManager::SetSceneLoader([library](Scene& scene, const std::string& name) { library(name).BuildScene(scene, name); });
    SceneManager::SetSceneExists([library](const std::string& name) { return library(name).HasScene(name); });
}

int ContentLibrary::CheckAll() {
    if (!std::filesystem::is_directory(root_))
        throw ContentError(root_.string(), "",
                           std::filesystem::exists(root_) ? "is not a folder; the content folder must be one"
                                                          : "the content folder does not exist");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && (EndsWith(name, kSceneSuffix) || EndsWith(name, kTemplateSuffix) || EndsWith(name, kAssetSuffix)))
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes the first error thrown the same on
    // every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // The forward slashes of generic_string give the same cache keys on every platform:
        // "Scenes/Main.scene.json" becomes the path "Scenes/Main", just as BuildScene asks for it.
        // Files loaded earlier are answered from the caches and not read again.
        const std::string relative = file.lexically_relative(root_).generic_string();
        auto resource = [&](std::string_view suffix) { return relative.substr(0, relative.size() - suffix.size()); };
        if (EndsWith(relative, kSceneSuffix))
            SceneBlueprint(resource(kSceneSuffix));
        else if (EndsWith(relative, kTemplateSuffix))
            LoadTemplate(resource(kTemplateSuffix));
        else
            Asset(resource(kAssetSuffix));
    }
    return static_cast<int>(files.size());
}

// Looks up by the record's address, which stays valid as a key because assets_ keeps the record
// alive.
const std::string* ContentLibrary::PathOf(const void* asset) const {
    auto it = assetPaths_.find(asset);
    return it == assetPaths_.end() ? nullptr : &it->second;
}

std::filesystem::path ContentLibrary::FileOf(const std::string& path, const char* suffix) const {
    return root_ / (path + suffix);
}

std::shared_ptr<const Document> ContentLibrary::Parse(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "cannot be read");
    // On failure file_size returns the largest possible value, which would pass as too large,
    // hence the test of error after the comparison. The shift by 20 turns 16777216 bytes into the
    // 16 of the message.
    if (std::error_code error; std::filesystem::file_size(file, error) > kLargestFile && !error)
        throw ContentError(file.string(), "", "larger than " + std::to_string(kLargestFile >> 20) +
                                                  " MiB, the most a content file may hold");
    std::stringstream text;
    text << in.rdbuf();
    auto document = std::make_shared<Document>();
    document->file = file.string();
    document->root = DocumentParser::Parse(text.str(), document->file);
    return document;
}

// Returns a pointer into assets_. A missing file gives null and is not remembered, so a file added
// later is found.
const ContentLibrary::LoadedAsset* ContentLibrary::Asset(const std::string& path, const ReadContext::AssetLink* outer) {
    if (auto it = assets_.find(path); it != assets_.end()) return &it->second;
    const std::filesystem::path file = FileOf(path, kAssetSuffix);
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    const ScopedCount nested(loading_);
    const std::shared_ptr<const Document> document = Parse(file);
    ReadContext ctx(registry_, this, document->file);
    // The link lives on this call's stack, so the chain may be followed only while this load is
    // running.
    const ReadContext::AssetLink link{path, outer};
    ctx.SetAssetChain(&link);
    const nlohmann::json& root = document->root;
    if (!root.is_object()) ctx.Expected("a data-asset object", root);
    auto typeName = root.find("asset");
    if (typeName == root.end()) ctx.Fail("expected an \"asset\" member naming the data-asset type");
    const AssetType* type = nullptr;
    {
        ReadContext::Step step(ctx, "asset");
        if (!typeName->is_string()) ctx.Expected("a data-asset type name", *typeName);
        type = registry_.FindAsset(typeName->get<std::string>());
        if (!type) ctx.Fail("unknown data-asset type '" + typeName->get<std::string>() + "'");
    }
    // Cached before its fields are read: a template checked on the way may name this asset again.
    LoadedAsset& loaded = assets_.emplace(path, LoadedAsset{type, type->Make()}).first->second;
    assetPaths_.emplace(loaded.record.get(), path);
    try {
        // Reading fields may add more assets to assets_; the reference stays valid because
        // unordered_map does not move its elements when it grows.
        type->fields().ReadObject(loaded.record.get(), root, ctx, type->name(), "asset");
        type->Validate(loaded.record.get(), ctx);
    } catch (...) {
        // The address entry goes first, since erasing from assets_ ends the life of loaded and the
        // record pointer read through it.
        assetPaths_.erase(loaded.record.get());
        assets_.erase(path);
        throw;
    }
    return &loaded;
}

// The blueprint is stored only once it has compiled, so a failure needs no undoing. The returned
// reference stays good for the life of the library, as entries are not removed.
const Blueprint& ContentLibrary::SceneBlueprint(const std::string& path) {
    if (auto it = scenes_.find(path); it != scenes_.end()) return *it->second;
    const std::filesystem::path file = FileOf(path, kSceneSuffix);
    if (!std::filesystem::is_regular_file(file))
        throw ContentError(file.string(), "", "missing resource: no such scene");
    BlueprintCompiler compiler(registry_, *this, Parse(file));
    auto blueprint = std::make_shared<const Blueprint>(compiler.CompileScene());
    return *scenes_.emplace(path, std::move(blueprint)).first->second;
}

// Returning nullptr_t lets Load use this call as one branch of its conditional, where it converts
// to an empty shared_ptr of the requested type.
std::nullptr_t ContentLibrary::NotAnAsset(const std::string& path) const {
    spdlog::error("cannot load '{}': the requested type is not a registered data asset", path);
    return nullptr;
}

}  // namespace rt
