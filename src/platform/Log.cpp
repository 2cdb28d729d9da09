/*
 * Turns a level name into an spdlog level and installs a coloured stderr logger as the default
 * one.
 */
#include "platform/Log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <utility>

namespace rt {

// The match is exact and case-sensitive: "warn" is found, while "WARN" or an empty name gives
// nullopt.
std::optional<spdlog::level::level_enum> ParseLogLevel(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, spdlog::level::level_enum>, 7> kLevels{{
        {"trace", spdlog::level::trace},
        {"debug", spdlog::level::debug},
        {"info", spdlog::level::info},
        {"warn", spdlog::level::warn},
        {"error", spdlog::level::err},
        {"critical", spdlog::level::critical},
        {"off", spdlog::level::off},
    }};
    for (const auto& [text, level] : kLevels)
        if (text == name) return level;
    return std::nullopt;
}

void InitLogging(spdlog::level::level_enum level) {
    // spdlog registers the logger by name and throws if that name is taken, so this can run only
    // once per process.
    auto logger = spdlog::stderr_color_mt("kestrune");
    logger->set_pattern("[%L] %v");
    logger->set_level(level);
    spdlog::set_default_logger(logger);
}

}  // namespace rt
