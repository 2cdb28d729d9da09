#pragma once
// One parsed content file. Blueprints keep the documents they point into alive.
#include <nlohmann/json.hpp>

#include <string>

namespace rt {

struct Document {
    std::string file;
    nlohmann::json root;
};

}  // namespace rt
