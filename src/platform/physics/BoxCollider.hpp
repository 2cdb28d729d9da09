#pragma once
// A box on its object's layer, with its object's tag. Rays hit it while it is enabled on an active
// object and is not an area.
#include "platform/physics/OrientedBox.hpp"
#include "platform/scene/Behaviour.hpp"

#include <glm/vec3.hpp>

#include <memory>

namespace rt {

class PhysicsScene;
template <class T>
class TypeDescription;

class BoxCollider : public Behaviour {
public:
    ~BoxCollider() override;

    // center, size and isTrigger; enabled comes with every behaviour.
    static void Describe(TypeDescription<BoxCollider>& t);

    // In the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);
    // An area (trigger box): the game reads it as a rectangle, and rays pass through it.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    // The box in the world: its object's rotation and scale applied.
    OrientedBox worldBox() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene;

    // Tells the physics scene, which rebuilds the body before the next cast.
    void Changed();

    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    bool isTrigger_ = false;
    std::weak_ptr<PhysicsScene> scene_;  // set while enlisted
    int slot_ = -1;
};

}  // namespace rt
