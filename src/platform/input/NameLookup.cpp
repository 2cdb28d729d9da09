/*
 * A linear search that returns the index of the first name equal but for letter case, which
 * callers cast to their enum.
 */
#include "platform/input/NameLookup.hpp"

namespace rt {

namespace {

// Changes only A to Z, whatever the locale; other bytes must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

std::optional<std::size_t> FindNameIgnoringCase(std::span<const std::string_view> names,
                                                std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameIgnoringCase(names[i], name)) return i;
    return std::nullopt;
}

}  // namespace rt
