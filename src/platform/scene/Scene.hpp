#pragma once
// A set of root objects, each owning its hierarchy.
#include "platform/scene/SiblingList.hpp"

#include <functional>
#include <string>
#include <vector>

namespace rt {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // False while the scene is being built: its objects wake only once it is complete.
    bool isAwake() const { return awake_; }
    int rootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

    // Depth-first over every object in the scene, in sibling order; stop by returning false.
    // Returns false when stopped.
    bool Visit(const std::function<bool(GameObject&)>& visitor, bool includeInactive) const;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Transform;
    friend class Engine;

    std::string name_;
    bool awake_ = true;
    SiblingList roots_;
};

}  // namespace rt
