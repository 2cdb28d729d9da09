/*
 * Picks at compile time, from a field's C++ type, the pair of functions that converts it from and
 * to JSON. Read fills an existing variable and reports bad content through the ReadContext; Write
 * returns a JSON value. Codecs for vectors, arrays and glm vectors call the codec of their element
 * type, so nested types work without code of their own. While reading elements they open a Step
 * for each index, which gives an error its position. Code that needs no template parameter is kept
 * in the codec namespace.
 */
#pragma once
// How each kind of field value is read from and written to content. One specialisation per
// kind; containers and records compose them, so errors inside carry the full pointer.
#include "platform/Color.hpp"
#include "platform/content/FieldSet.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/ReadContext.hpp"
#include "platform/content/EnumTable.hpp"
#include "platform/content/WriteContext.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace rt {

// Declared ahead so that the concept below can name it in the signature of Describe.
template <class T>
class TypeDescription;

// Plain records: structs with their own `static void Describe(TypeDescription<T>&)`.
template <class T>
concept DescribedRecord = std::is_class_v<T> && requires(TypeDescription<T>& t) { T::Describe(t); };

template <class R>
const FieldSet& RecordFields();

// No specialisation for a type means it cannot be a serialized field.
template <class V>
struct Codec;

namespace codec {
// Integral value of a JSON number, or an error naming the accepted range.
std::int64_t ReadInteger(const nlohmann::json& value, ReadContext& ctx, std::int64_t min, std::int64_t max);
// Accepts integers as well as decimals, so a floating-point field may be written as 2.
double ReadNumber(const nlohmann::json& value, ReadContext& ctx);
// A number a float holds: a larger one is an error, not an infinity.
float ReadFloat(const nlohmann::json& value, ReadContext& ctx);
// Shortest text that reads back as the same float, so 0.3f is written as 0.3.
nlohmann::json WriteFloat(float value);
// Three elements are taken as Euler angles and four as a quaternion; another length is an error.
glm::quat ReadRotation(const nlohmann::json& value, ReadContext& ctx);
Color ReadColor(const nlohmann::json& value, ReadContext& ctx);
// Fails unless the value is an array of at most maxSize elements. Shorter arrays, including empty
// ones, pass.
void CheckArray(const nlohmann::json& value, ReadContext& ctx, std::size_t maxSize);
}  // namespace codec

template <>
struct Codec<bool> {
    // Strict on purpose of type: 0, 1 and "true" are refused, as they are not JSON booleans.
    static void Read(const nlohmann::json& j, bool& out, ReadContext& ctx) {
        if (!j.is_boolean()) ctx.Expected("true or false", j);
        out = j.get<bool>();
    }
    static nlohmann::json Write(bool v, WriteContext&) { return v; }
};

// Covers the integer types except bool, which has its own codec above and must not be read as a
// number.
template <class I>
    requires std::integral<I> && (!std::same_as<I, bool>)
struct Codec<I> {
    static void Read(const nlohmann::json& j, I& out, ReadContext& ctx) {
        // ReadInteger works in signed 64 bits, which cannot hold the upper half of the unsigned
        // 64-bit range.
        static_assert(sizeof(I) < 8 || std::is_signed_v<I>, "64-bit unsigned fields are not supported");
        // The limits of the field's own type are the accepted range, so the cast cannot lose
        // anything: for an 8-bit unsigned field 255 passes and 256 is an error instead of wrapping
        // to 0.
        out = static_cast<I>(codec::ReadInteger(j, ctx, std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
    }
    static nlohmann::json Write(I v, WriteContext&) { return v; }
};

template <>
struct Codec<float> {
    static void Read(const nlohmann::json& j, float& out, ReadContext& ctx) {
        out = codec::ReadFloat(j, ctx);
    }
    static nlohmann::json Write(float v, WriteContext&) { return codec::WriteFloat(v); }
};

template <>
struct Codec<double> {
    // Needs no range check like the one for floats, since the number is already held as a double.
    static void Read(const nlohmann::json& j, double& out, ReadContext& ctx) { out = codec::ReadNumber(j, ctx); }
    static nlohmann::json Write(double v, WriteContext&) { return v; }
};

template <>
struct Codec<std::string> {
    static void Read(const nlohmann::json& j, std::string& out, ReadContext& ctx) {
        if (!j.is_string()) ctx.Expected("a string", j);
        out = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v, WriteContext&) { return v; }
};

// Stored as the member's integer; member names registered with TypeRegistry::Enum read too, and
// then a number must be one of the members'.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    using Underlying = std::underlying_type_t<E>;
    // A string needs a registered table to give it a value. A number is first read as the
    // underlying type, which refuses what that type cannot hold, and is then checked against the
    // table if there is one.
    static void Read(const nlohmann::json& j, E& out, ReadContext& ctx) {
        const EnumTable* table = ctx.FindEnum(typeid(E));
        if (j.is_string()) {
            if (!table) ctx.Fail("expected a number, got a string (this enumeration has no member names)");
            out = static_cast<E>(table->ValueOf(j.get<std::string>(), ctx));
            return;
        }
        if (!j.is_number()) ctx.Expected(table ? table->Expectation() : std::string("a number"), j);
        Underlying v{};
        Codec<Underlying>::Read(j, v, ctx);
        if (table) table->CheckValue(static_cast<std::int64_t>(v), ctx);
        out = static_cast<E>(v);
    }
    // Writes the number even when names are registered, so content that used a name comes back as
    // its integer.
    static nlohmann::json Write(E v, WriteContext&) { return static_cast<Underlying>(v); }
};

template <glm::length_t L, class T, glm::qualifier Q>
struct Codec<glm::vec<L, T, Q>> {
    // The length must match exactly; unlike fixed-size arrays, a vector has no optional trailing
    // elements. Elements use the codec of T, so an integer vector refuses 1.5.
    static void Read(const nlohmann::json& j, glm::vec<L, T, Q>& out, ReadContext& ctx) {
        if (!j.is_array() || j.size() != static_cast<std::size_t>(L))
            ctx.Expected("an array of " + std::to_string(L) + " numbers", j);
        for (glm::length_t i = 0; i < L; ++i) {
            ReadContext::Step step(ctx, static_cast<std::size_t>(i));
            Codec<T>::Read(j[static_cast<std::size_t>(i)], out[i], ctx);
        }
    }
    static nlohmann::json Write(const glm::vec<L, T, Q>& v, WriteContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (glm::length_t i = 0; i < L; ++i) out.push_back(Codec<T>::Write(v[i], ctx));
        return out;
    }
};

// [x, y, z, w], or Euler angles in degrees [x, y, z].
template <>
struct Codec<glm::quat> {
    static void Read(const nlohmann::json& j, glm::quat& out, ReadContext& ctx) { out = codec::ReadRotation(j, ctx); }
    // Writes four elements with w last, the order ReadRotation expects. Euler angles from the
    // source are not restored, so a rotation read from three numbers is written as four.
    static nlohmann::json Write(const glm::quat& q, WriteContext&) {
        return {codec::WriteFloat(q.x), codec::WriteFloat(q.y), codec::WriteFloat(q.z), codec::WriteFloat(q.w)};
    }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct Codec<Color> {
    static void Read(const nlohmann::json& j, Color& out, ReadContext& ctx) { out = codec::ReadColor(j, ctx); }
    // Writes an array with alpha, whichever form was read. Hex text would round each channel to a
    // step of 1/255.
    static nlohmann::json Write(const Color& c, WriteContext&) {
        return {codec::WriteFloat(c.r), codec::WriteFloat(c.g), codec::WriteFloat(c.b), codec::WriteFloat(c.a)};
    }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(const nlohmann::json& j, std::vector<V>& out, ReadContext& ctx) {
        // The largest size_t as limit means that just the array type is checked.
        codec::CheckArray(j, ctx, std::numeric_limits<std::size_t>::max());
        // Replaces the old contents with fresh defaults before reading, so nothing from an earlier
        // value shows through, and an empty array yields an empty vector.
        out.assign(j.size(), V{});
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext::Step step(ctx, i);
            // std::vector<bool> packs its elements and returns a proxy instead of a bool&, so the
            // value is read into a local and then stored.
            if constexpr (std::is_same_v<V, bool>) {
                bool element = false;
                Codec<bool>::Read(j[i], element, ctx);
                out[i] = element;
            } else {
                Codec<V>::Read(j[i], out[i], ctx);
            }
        }
    }
    static nlohmann::json Write(const std::vector<V>& v, WriteContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& element : v) out.push_back(Codec<V>::Write(element, ctx));
        return out;
    }
};

// Fixed-size lists: shorter content leaves the trailing elements at their defaults.
template <class V, std::size_t N>
struct Codec<std::array<V, N>> {
    static void Read(const nlohmann::json& j, std::array<V, N>& out, ReadContext& ctx) {
        codec::CheckArray(j, ctx, N);
        // Clears earlier values first. With N = 4 and two elements in the content, the last two
        // end up value-initialised, not at what the variable held before.
        out = {};
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext::Step step(ctx, i);
            Codec<V>::Read(j[i], out[i], ctx);
        }
    }
    static nlohmann::json Write(const std::array<V, N>& v, WriteContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& element : v) out.push_back(Codec<V>::Write(element, ctx));
        return out;
    }
};

// Data assets and templates, by resource path ("Info/Zombie_Easy", "Prefab/Chr/Star").
template <class T>
struct Codec<std::shared_ptr<T>> {
    // null is a valid value and clears the pointer. A path is resolved through the context: as a
    // template when T is Prefab, otherwise as a data asset of the type registered for T.
    static void Read(const nlohmann::json& j, std::shared_ptr<T>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) ctx.Expected("a resource path or null", j);
        const std::string path = j.get<std::string>();
        if constexpr (std::is_same_v<T, Prefab>) {
            out = ctx.Template(path);
        } else {
            const AssetType* type = ctx.FindAsset(typeid(T));
            if (!type) ctx.Fail("this field's record type is not a registered data asset");
            // The asset type was looked up by typeid(T), which is what makes the unchecked cast to
            // T fit.
            out = std::static_pointer_cast<T>(ctx.Asset(*type, path));
        }
    }
    // Mirrors Read: an empty pointer becomes null and the rest become paths. A Prefab carries its
    // own path, while for other assets the context finds it from the object's address.
    static nlohmann::json Write(const std::shared_ptr<T>& v, WriteContext& ctx) {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<T, Prefab>) {
            return v->path();
        } else {
            return ctx.PathOf(v.get());
        }
    }
};

// Chosen for structs that have Describe. Both directions go through the one FieldSet from
// RecordFields, so a record's fields are listed in a single place for reading and writing.
template <class R>
    requires DescribedRecord<R>
struct Codec<R> {
    static void Read(const nlohmann::json& j, R& out, ReadContext& ctx) {
        RecordFields<R>().ReadObject(&out, j, ctx, {});
    }
    static nlohmann::json Write(const R& v, WriteContext& ctx) { return RecordFields<R>().WriteObject(&v, ctx); }
};

}  // namespace rt
