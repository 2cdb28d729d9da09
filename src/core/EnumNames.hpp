#pragma once
// The game's enumerations are 32-bit and their values are the data contract with saves,
// prefs, content and the sound table. Each one is declared once with KESTRUNE_ENUM, which also
// keeps its member list as text so that names can be looked up (animation state names, timer
// keys, enum names written in content files) without a second hand-kept table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

// Inside a holder struct: the enum plus a hidden friend that argument-dependent lookup finds
// through the enum (its holder is an associated class), so `Holder::E` needs nothing else.
#define KESTRUNE_ENUM(Name, ...)                                                   \
    enum class Name : std::int32_t { __VA_ARGS__ };                                \
    friend constexpr std::string_view KestruneEnumSource(Name) { return #__VA_ARGS__; }

// At namespace scope, for the few enumerations that stand on their own.
#define KESTRUNE_FREE_ENUM(Name, ...)                                              \
    enum class Name : std::int32_t { __VA_ARGS__ };                                \
    constexpr std::string_view KestruneEnumSource(Name) { return #__VA_ARGS__; }

struct EnumMember {
    std::string_view name;
    std::int32_t value;
};

template <class E>
concept GameEnum = std::is_enum_v<E> && requires(E e) {
    { KestruneEnumSource(e) } -> std::convertible_to<std::string_view>;
};

namespace enum_detail {

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Calls `each(item)` for every non-empty comma-separated item (a trailing comma is allowed).
template <class F>
constexpr void ForEachItem(std::string_view list, F each) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        const auto item = Trim(list.substr(0, comma));
        if (!item.empty()) each(item);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
}

constexpr std::size_t CountMembers(std::string_view list) {
    std::size_t n = 0;
    ForEachItem(list, [&n](std::string_view) { ++n; });
    return n;
}

// Values are written as decimal literals; anything else stops the build here.
constexpr std::int32_t ParseValue(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text = Trim(text.substr(1));
    if (text.empty()) throw std::logic_error("enum value must be a decimal literal");
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') throw std::logic_error("enum value must be a decimal literal");
        v = v * 10 + (c - '0');
    }
    return static_cast<std::int32_t>(negative ? -v : v);
}

// Same rule as the language: an explicit value, else one more than the previous member.
template <std::size_t N>
constexpr std::array<EnumMember, N> ParseMembers(std::string_view list) {
    std::array<EnumMember, N> members{};
    std::size_t i = 0;
    std::int32_t next = 0;
    ForEachItem(list, [&](std::string_view item) {
        const auto eq = item.find('=');
        const auto name = Trim(item.substr(0, eq));
        const auto value = eq == std::string_view::npos ? next : ParseValue(Trim(item.substr(eq + 1)));
        members[i++] = {name, value};
        next = value + 1;
    });
    return members;
}

template <class E>
inline constexpr auto kMembers =
    ParseMembers<CountMembers(KestruneEnumSource(E{}))>(KestruneEnumSource(E{}));

}  // namespace enum_detail

template <GameEnum E>
constexpr std::int32_t ToInt(E e) {
    return static_cast<std::int32_t>(e);
}

// Members in declaration order, with their values.
template <GameEnum E>
constexpr std::span<const EnumMember> EnumMembers() {
    return enum_detail::kMembers<E>;
}

// The member's name; empty for a value that names no member.
template <GameEnum E>
constexpr std::string_view EnumName(E e) {
    for (const auto& m : EnumMembers<E>())
        if (m.value == ToInt(e)) return m.name;
    return {};
}

template <GameEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& m : EnumMembers<E>())
        if (m.name == name) return static_cast<E>(m.value);
    return std::nullopt;
}
