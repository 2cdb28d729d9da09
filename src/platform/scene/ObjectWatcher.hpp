#pragma once
// Told when an object's world placement changes (it moved, an ancestor moved, it was reparented)
// or its layer does. An object has at most one watcher: the physics scene, which keeps the
// bodies of the object's colliders in line this way.
namespace rt {

class GameObject;

class ObjectWatcher {
public:
    virtual void ObjectChanged(GameObject& object) = 0;

protected:
    ~ObjectWatcher() = default;
};

}  // namespace rt
