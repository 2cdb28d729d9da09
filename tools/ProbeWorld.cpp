/*
 * Builds the given scene under an active root in this world's own engine, and labels the document
 * "(as prepared)" to tell it from the file on disk.
 */
#include "tools/ProbeWorld.hpp"

#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Document.hpp"
#include "platform/scene/GameObject.hpp"

ProbeWorld::ProbeWorld(rt::ContentLibrary& library, nlohmann::json scene, const std::string& file) {
    auto document = std::make_shared<rt::Document>();
    document->file = file + " (as prepared)";
    document->root = std::move(scene);
    library.BuildScene(*rt::GameObject::Create("stage in play", engine_.activeScene(), true), std::move(document));
}
