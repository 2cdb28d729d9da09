#pragma once
// The development log. Game code logs through spdlog's default logger; this header is the one
// place that decides how that logger looks.
#include <spdlog/spdlog.h>

#include <optional>
#include <string_view>

namespace rt {

// Parses "trace", "debug", "info", "warn", "error", "critical" or "off".
std::optional<spdlog::level::level_enum> ParseLogLevel(std::string_view name);

// Sets the default logger to stderr with a short pattern and the given level.
void InitLogging(spdlog::level::level_enum level);

}  // namespace rt
