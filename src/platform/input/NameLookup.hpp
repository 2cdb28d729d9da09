#pragma once
// Finds a name in a table of code names without regard to ASCII letter case, so scripts may
// write "escape" or "Escape".
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace rt {

std::optional<std::size_t> FindNameIgnoringCase(std::span<const std::string_view> names,
                                                std::string_view name);

}  // namespace rt
