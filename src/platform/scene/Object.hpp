#pragma once
// Base of everything that lives in a scene: game objects and their components.
#include <memory>
#include <string>

namespace rt {

namespace detail {
// Shared by an object and every weak handle to it; cleared when the object is gone.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

    // The token weak handles keep; reads dead once this object has been destroyed.
    const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

protected:
    explicit Object(std::string name = {});

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<detail::Liveness> liveness_;
};

// Destroys a game object (with its children) or a component at the end of the frame.
void Destroy(Object* obj);
// Destroys at once: disable and destroy callbacks run inside this call.
void DestroyImmediate(Object* obj);

class GameObject;
// Moves a root object, with its hierarchy, to the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* go);

}  // namespace rt
