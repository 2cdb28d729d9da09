/*
 * Parses the integer after the first "@" in place, without copying the name.
 */
#include "platform/ui/AtNumber.hpp"

#include <charconv>

namespace rt::ui {

std::optional<int> AtNumber(std::string_view name) {
    const auto at = name.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = name.substr(at + 1);
    // from_chars accepts a minus but no plus: "+5" is cut to "5", while "+-5" stays whole and
    // fails.
    if (rest.size() > 1 && rest[0] == '+' && rest[1] != '-') rest.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end == rest.data()) return std::nullopt;
    return value;
}

}  // namespace rt::ui
