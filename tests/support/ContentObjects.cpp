/*
 * Builds a few objects of a scene by cutting a smaller scene out of its file. The whole JSON is
 * parsed, the named entries are copied into a new document, unwanted fields are erased from the
 * copies, and the result is compiled and spawned into the active scene. Only root objects are
 * returned, and MapPopupRig picks them by position, so their order matters.
 */
#include "support/ContentObjects.hpp"

#include "platform/content/Blueprint.hpp"
#include "platform/content/BlueprintCompiler.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Document.hpp"
#include "platform/content/DocumentParser.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// Searches depth first, so a match nested under an earlier entry wins over a later sibling. The
// pointer leads into `entries` and is good only while that document lives; null means no match.
const nlohmann::json* Named(const nlohmann::json& entries, const std::string& name) {
    for (const nlohmann::json& entry : entries) {
        if (entry.value("name", "") == name) return &entry;
        if (const nlohmann::json* inside = entry.contains("children") ? Named(entry["children"], name) : nullptr)
            return inside;
    }
    return nullptr;
}

// Erasing a key that a component lacks does nothing, so one list of fields can serve unlike
// components.
void LeaveOut(nlohmann::json& entry, const std::vector<std::string>& fields) {
    if (entry.contains("components"))
        for (nlohmann::json& component : entry["components"])
            for (const std::string& field : fields) component.erase(field);
    if (entry.contains("children"))
        for (nlohmann::json& child : entry["children"]) LeaveOut(child, fields);
}

}  // namespace

std::vector<rt::GameObject*> BuildObjectsOf(rt::ContentLibrary& library, const std::string& scene,
                                            const std::vector<std::string>& names,
                                            const std::vector<std::string>& leftOut) {
    const std::string file = std::string(KESTRUNE_CONTENT_DIR) + "/Scenes/" + scene + ".scene.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json whole = rt::DocumentParser::Parse(text.str(), file);

    auto excerpt = std::make_shared<rt::Document>();
    excerpt->file = file;
    excerpt->root["objects"] = nlohmann::json::array();
    for (const std::string& name : names) {
        const nlohmann::json* entry = Named(whole.at("objects"), name);
        if (!entry) throw std::runtime_error(file + " has no object " + name);
        // push_back copies the entry, so LeaveOut changes the excerpt and never `whole`.
        excerpt->root["objects"].push_back(*entry);
        LeaveOut(excerpt->root["objects"].back(), leftOut);
    }

    const rt::Blueprint blueprint = rt::BlueprintCompiler(library.registry(), library, excerpt).CompileScene();
    const std::vector<rt::GameObject*> made =
        blueprint.Spawn(rt::Engine::Current().activeScene(), library.registry(), &library);
    std::vector<rt::GameObject*> roots;
    // `made` and `blueprint.objects` share their indices. Roots are switched on only after Spawn
    // has returned them all; one the file has inactive is returned inactive, for the caller to
    // switch on.
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (blueprint.objects[i].parent >= 0) continue;
        if (blueprint.objects[i].active) made[i]->SetActive(true);
        roots.push_back(made[i]);
    }
    return roots;
}
