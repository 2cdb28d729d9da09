#pragma once
// A registered component type: its content name, its fields, and how to add one to an object.
#include "platform/content/FieldSet.hpp"

#include <string>
#include <typeindex>

namespace rt {

class Component;
class GameObject;

class ComponentType {
public:
    using Adder = Component* (*)(GameObject&);
    using Caster = void* (*)(Component&);
    using Enabler = void (*)(Component&, bool);
    using Prober = void (*)();

    ComponentType(std::string name, std::type_index type, Adder add, Caster cast, Enabler setEnabled, Prober probe)
        : name_(std::move(name)), type_(type), add_(add), cast_(cast), setEnabled_(setEnabled), probe_(probe) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    FieldSet& fields() { return fields_; }
    const FieldSet& fields() const { return fields_; }

    Component* AddTo(GameObject& object) const { return add_(object); }
    // The component as the registered type its fields belong to.
    void* InstanceOf(Component& component) const { return cast_(component); }
    // Behaviours can start disabled; other components have no enabled flag.
    bool canDisable() const { return setEnabled_ != nullptr; }
    void SetEnabled(Component& component, bool enabled) const { setEnabled_(component, enabled); }

    // Whether this type is a U (itself, a base class, Component...). Used while checking content,
    // before any instance exists, so it asks the compiler's own conversion rules.
    template <class U>
    bool Is() const {
        if (type_ == typeid(U)) return true;
        try {
            probe_();
        } catch (U*) {
            return true;
        } catch (...) {
        }
        return false;
    }

private:
    std::string name_;
    std::type_index type_;
    Adder add_;
    Caster cast_;
    Enabler setEnabled_;
    Prober probe_;
    FieldSet fields_;
};

}  // namespace rt
