/*
 * Writes small stages as JSON scene documents. The makers each return one object, Mandatory and
 * Complete gather objects into a list, Scene wraps a list as a document, and Write puts it on
 * disk. Everything is returned by value, so a test can alter or leave out parts before writing.
 */
#include "tools/StageFixture.hpp"

#include <fstream>
#include <sstream>

namespace stage_fixture {

// The corner becomes the middle: left 0, bottom -1, width 20 and height 1 give the position (10,
// -0.5).
Json Box(const std::string& name, const std::string& tag, float left, float bottom, float width, float height) {
    // In nlohmann JSON, nested braces whose items are all pairs starting with a string become an
    // object; lists are therefore spelled out with Json::array.
    return {{"name", name},
            {"tag", tag},
            {"layer", "BG"},
            {"transform", {{"position", {left + width * 0.5f, bottom + height * 0.5f, 0.0f}}}},
            {"components", Json::array({{{"component", "BoxCollider"}, {"size", {width, height, 2.0f}}}})}};
}

// Unlike in Box, x and y are the middle. It has a renderer but no collider, stands at z 1, and its
// tag serves as the renderer's style too.
Json Decor(const std::string& name, const std::string& tag, float x, float y) {
    return {{"name", name},
            {"tag", tag},
            {"layer", "BG"},
            {"transform", {{"position", {x, y, 1.0f}}}},
            {"components", Json::array({{{"component", "BoxRenderer"}, {"style", tag}, {"size", {1.0f, 1.0f, 0.1f}}}})}};
}

// Works on a copy, so the caller's object stays as it was. An object without components gets its
// list here, since push_back turns a null into an array.
Json WithComponent(Json object, Json component) {
    object["components"].push_back(std::move(component));
    return object;
}

Json Star(const std::string& name, float x, float y) {
    return {{"name", name},
            {"tag", "BG_COLL"},
            {"transform", {{"position", {x, y, 0.0f}}}},
            {"components", Json::array({{{"component", "Star"}}})}};
}

Json CashBox(const std::string& name, float x) {
    return {{"name", name},
            {"tag", "BG_COLL"},
            {"transform", {{"position", {x, 0.0f, 0.0f}}}},
            {"components", Json::array({{{"component", "Trigger_CashBox"}}})}};
}

Json ZombiePoint(const std::string& name, int zombieNum, float x, float y) {
    return {{"name", name},
            {"tag", "BG_COLL"},
            {"transform", {{"position", {x, y, 0.0f}}}},
            {"components", Json::array({{{"component", "ZombiePoint"}, {"ZombieNum", zombieNum}}})}};
}

// The end trigger is 2 wide around x 18, so it reaches from 17 to 19, well past the start point at
// 1.
Json Mandatory() {
    return Json::array(
        {{{"name", "MapCombineCheck"}, {"components", Json::array({{{"component", "MapCombineCheck"}}})}},
         {{"name", "PlayerStartPoint"},
          {"tag", "BG_NONE"},
          {"transform", {{"position", {1.0f, 0.0f, 0.0f}}}},
          {"components", Json::array({{{"component", "PlayerStartPoint"}}})}},
         {{"name", "StageEnd"},
          {"tag", "BG_NONE"},
          {"transform", {{"position", {18.0f, 0.0f, 0.0f}}}},
          {"components", Json::array({{{"component", "StageEnd"}},
                                      {{"component", "BoxCollider"}, {"isTrigger", true}, {"size", {2.0f, 2.0f, 2.0f}}}})}}});
}

Json Complete(const std::vector<Json>& more) {
    Json objects = Mandatory();
    // Stars at 3, 9 and 15 and cash boxes at 5 and 12 all lie between the start at 1 and the
    // trigger's near edge at 17.
    for (const Json& object : {Star("Star_0", 3.0f, 0.5f), Star("Star_1", 9.0f, 0.5f), Star("Star_2", 15.0f, 0.5f),
                               CashBox("CashBox_0", 5.0f), CashBox("CashBox_1", 12.0f)})
        objects.push_back(object);
    // The caller's objects come last and add to the ones above; they replace none, even under the
    // same name.
    for (const Json& object : more) objects.push_back(object);
    return objects;
}

Json Scene(const Json& objects) { return {{"objects", objects}}; }

// The folder must exist already, since opening a file stream makes none.
std::filesystem::path Write(const std::filesystem::path& folder, const std::string& name, const Json& scene) {
    const std::filesystem::path file = folder / (name + ".scene.json");
    std::ofstream(file, std::ios::binary) << scene.dump(2);
    return file;
}

// A file that cannot be opened gives empty text.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace stage_fixture
