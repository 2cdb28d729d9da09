/*
 * Reads a local id into a Ref and writes a Ref back as an id. Read serves two phases chosen by the
 * scope: checking looks only at registered types and leaves the Ref empty, while a live scope
 * resolves the id to an object or component. An id may name an object where a component is wanted,
 * and the reverse, so both phases convert between the two.
 */
#pragma once
// References to objects and components of the same file, written as their local ids. While
// content is checked the target's kind is verified; in a live instance the handle is resolved.
#include "platform/content/ComponentType.hpp"
#include "platform/content/LocalScope.hpp"
#include "platform/content/ReadContext.hpp"
#include "platform/content/WriteContext.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>

namespace rt {

template <class V>
struct Codec;

template <class T>
struct Codec<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& out, ReadContext& ctx) {
        // Cleared first, so null content and the checking phase both leave an empty reference.
        out.reset();
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Expected("a local id or null", j);
        const std::string id = j.get<std::string>();
        const LocalScope* scope = ctx.scope();
        const LocalScope::Target* target = scope ? scope->Find(id) : nullptr;
        // A missing scope and an unknown id end here alike. Fail does not return, so scope and
        // target are both non-null below.
        if (!target) ctx.Fail("dangling local reference '" + id + "': nothing in this file has that id");
        if (scope->live())
            out = Resolve(*scope, *target);
        else
            CheckKind(*scope, *target, id, ctx);
    }

    static nlohmann::json Write(const Ref<T>& ref, WriteContext& ctx) {
        T* target = ref.get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return ctx.IdOf(target);
        } else {
            const Component* component = target;
            // A transform is written as its object's id; on reading, Resolve gets from that object
            // back to the transform through GetComponent.
            if (dynamic_cast<const Transform*>(component)) return ctx.IdOf(component->gameObject());
            return ctx.IdOf(component);
        }
    }

private:
    static T* Resolve(const LocalScope& scope, const LocalScope::Target& target) {
        if constexpr (std::is_same_v<T, GameObject>) {
            // A component's id is accepted for an object reference and means the object carrying
            // it, which is why CheckKind has nothing to verify for GameObject.
            return target.component < 0 ? scope.object(target.object) : scope.component(target.component)->gameObject();
        } else {
            // The cast yields null for a component of another type; CheckKind is the step that
            // reports such a mismatch as a content error.
            if (target.component >= 0) return dynamic_cast<T*>(scope.component(target.component));
            return scope.object(target.object)->template GetComponent<T>();
        }
    }

    static void CheckKind(const LocalScope& scope, const LocalScope::Target& target, const std::string& id,
                          ReadContext& ctx) {
        if constexpr (!std::is_same_v<T, GameObject>) {
            if (target.component >= 0) {
                const ComponentType& type = scope.typeOf(target.component);
                if (!type.Is<T>()) ctx.Fail("expected a reference to " + Wanted(ctx) + ", '" + id + "' is a " + type.name());
                return;
            }
            // Holds for T being Transform or one of its bases, which the object's own transform
            // satisfies, so the search is skipped.
            if constexpr (!std::is_base_of_v<T, Transform>) {  // every object has a transform
                for (int component : scope.componentsOf(target.object))
                    if (scope.typeOf(component).Is<T>()) return;
                ctx.Fail("expected a reference to " + Wanted(ctx) + ", object '" + id + "' has none");
            }
        }
    }

    static std::string Wanted(const ReadContext& ctx) {
        std::string name = ctx.ComponentName(typeid(T));
        // An unregistered T, such as an abstract base, has no content name to show.
        return name.empty() ? std::string("a component of this field's type") : "a " + name;
    }
};

}  // namespace rt
