#pragma once
// Small stage scenes for the stage tool's tests, built as content: boxes of level geometry by their
// lower left corner, and the objects every stage must have.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace stage_fixture {

using Json = nlohmann::json;

// A "BG" box with a collider: x and y of its lower left corner, its width and height.
Json Box(const std::string& name, const std::string& tag, float left, float bottom, float width, float height);
// Drawn only: a decor, wall or backdrop piece without a collider.
Json Decor(const std::string& name, const std::string& tag, float x, float y);
Json WithComponent(Json object, Json component);
Json Star(const std::string& name, float x, float y);
Json CashBox(const std::string& name, float x);
Json ZombiePoint(const std::string& name, int zombieNum, float x, float y);
// The MapCombineCheck, the start point and the finish: what every stage needs besides its
// stars and cash boxes.
Json Mandatory();
// Mandatory(), three stars and two cash boxes, and `more`.
Json Complete(const std::vector<Json>& more);
Json Scene(const Json& objects);

std::filesystem::path Write(const std::filesystem::path& folder, const std::string& name, const Json& scene);
std::string Read(const std::filesystem::path& file);

}  // namespace stage_fixture
