#pragma once
// Data assets and templates by resource path, through the current content library:
//   auto info = rt::Resources::Load<UnitInfo>("Info/Zombie_Easy");
//   auto zombie = rt::Resources::Load<rt::Prefab>("Prefab/Chr/Zombie_001");
// Loading a path again gives the same shared record. A missing path or another type gives null.
#include "platform/content/ContentLibrary.hpp"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace rt {

class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        ContentLibrary* library = ContentLibrary::Current();
        if (!library) {
            spdlog::error("cannot load '{}': no content library", path);
            return nullptr;
        }
        return library->Load<T>(path);
    }
};

}  // namespace rt
