#pragma once
// Something attached to a game object. Its name and tag are its object's.
#include "platform/scene/Object.hpp"

#include <string>
#include <string_view>

namespace rt {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Forward to the object (defined in GameObject.hpp).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Lifecycle;
    GameObject* gameObject_ = nullptr;
};

}  // namespace rt

#include "platform/scene/GameObject.hpp"
