#pragma once
// An object template loaded from "<path>.prefab.json". Fields hold it by std::shared_ptr<Prefab>,
// and Instantiate makes live copies of it.
#include <memory>
#include <string>

namespace rt {

class Blueprint;
class ContentLibrary;

class Prefab {
public:
    Prefab(std::string path, ContentLibrary& library) : path_(std::move(path)), library_(library) {}
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    // The resource path, e.g. "Prefab/Chr/Zombie_001".
    const std::string& path() const { return path_; }
    // The name its copies' root objects get.
    const std::string& name() const;
    ContentLibrary& library() const { return library_; }

    // False only while its own file is being read (a template cannot contain itself).
    bool ready() const { return blueprint_ != nullptr; }
    const Blueprint& blueprint() const { return *blueprint_; }

private:
    friend class ContentLibrary;

    std::string path_;
    ContentLibrary& library_;
    std::shared_ptr<const Blueprint> blueprint_;
};

}  // namespace rt
