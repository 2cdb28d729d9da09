#pragma once
// The small API each serialized type uses to list its fields, under their content names:
//
//   static void Describe(rt::TypeDescription<UnitNpc>& t) {
//       t.Base<UnitPlayer>();                 // the base's fields first
//       t.Field("MoveType", &UnitNpc::MoveType);
//   }
//
// Content that must give a field (`t.Required("Coll_DamageArea")`) or must place a component
// beside the type (`t.Accompanied<BoxCollider>("BoxCollider")`) is broken without it.
#include "platform/content/Codec.hpp"
#include "platform/content/ComponentType.hpp"
#include "platform/content/FieldSet.hpp"
#include "platform/content/RefCodec.hpp"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace rt {

namespace detail {
// Turns a pointer to the registered type into a pointer to the type whose Describe named a field.
using OwnerCast = std::function<void*(void*)>;

template <class Described, class V, class Owner>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, V Owner::*member, OwnerCast cast)
        : FieldInfo(std::move(name)), member_(member), cast_(std::move(cast)) {}

    void Read(void* owner, const nlohmann::json& value, ReadContext& ctx) const override {
        ReadValue(value, Member(owner), ctx);
    }
    void Check(const nlohmann::json& value, ReadContext& ctx) const override {
        V scratch{};
        ReadValue(value, scratch, ctx);
    }
    nlohmann::json Write(const void* owner, WriteContext& ctx) const override {
        return Codec<V>::Write(Member(const_cast<void*>(owner)), ctx);
    }

private:
    // A codec leaning on the JSON library's own checks still reports a content error here.
    static void ReadValue(const nlohmann::json& value, V& out, ReadContext& ctx) {
        try {
            Codec<V>::Read(value, out, ctx);
        } catch (const nlohmann::json::exception& e) {
            ctx.Fail(std::string("unreadable value: ") + e.what());
        }
    }

    V& Member(void* owner) const { return static_cast<Described*>(cast_(owner))->*member_; }

    V Owner::*member_;
    OwnerCast cast_;
};
}  // namespace detail

template <class T>
class TypeDescription {
public:
    explicit TypeDescription(FieldSet& fields, detail::OwnerCast cast = [](void* p) { return p; })
        : fields_(fields), cast_(std::move(cast)) {}

    // `member` may belong to a base class of T.
    template <class V, class Owner>
        requires std::is_base_of_v<Owner, T>
    TypeDescription& Field(std::string name, V Owner::*member) {
        fields_.Add(std::make_unique<detail::MemberField<T, V, Owner>>(std::move(name), member, cast_));
        return *this;
    }

    // Adds the fields B describes for itself.
    template <class B>
        requires std::is_base_of_v<B, T> && (!std::is_same_v<B, T>)
    TypeDescription& Base() {
        TypeDescription<B> base(fields_, [cast = cast_](void* p) -> void* {
            return static_cast<B*>(static_cast<T*>(cast(p)));
        });
        B::Describe(base);
        return *this;
    }

    // A field already described (here or by a base) that content may not leave unset or null.
    TypeDescription& Required(std::string_view name) {
        fields_.Require(name);
        return *this;
    }

    // A component of type C (or derived from it) must stand on the same object.
    template <class C>
    TypeDescription& Accompanied(std::string name) {
        fields_.Accompany({std::move(name), [](const ComponentType& type) { return type.Is<C>(); }});
        return *this;
    }

private:
    FieldSet& fields_;
    detail::OwnerCast cast_;
};

// Fills `fields` from T::Describe when T has one; a type without fields is valid too.
template <class T>
void DescribeInto(FieldSet& fields) {
    if constexpr (requires(TypeDescription<T>& t) { T::Describe(t); }) {
        TypeDescription<T> description(fields);
        T::Describe(description);
    }
}

template <class R>
const FieldSet& RecordFields() {
    static const FieldSet fields = [] {
        FieldSet set;
        DescribeInto<R>(set);
        return set;
    }();
    return fields;
}

}  // namespace rt
