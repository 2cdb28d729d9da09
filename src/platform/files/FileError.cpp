/*
 * Builds the message once, at construction, from the action, the path and the system's text for
 * the reason.
 */
#include "platform/files/FileError.hpp"

#include <fmt/format.h>

namespace rt {

FileError::FileError(const std::string& message) : std::runtime_error(message) {}

FileError::FileError(const std::filesystem::path& file, const std::string& action,
                     std::error_code reason)
    : std::runtime_error(fmt::format("{} '{}': {}", action, file.string(), reason.message())) {}

// The generic category reads the number as an errno value.
FileError::FileError(const std::filesystem::path& file, const std::string& action, int reason)
    : FileError(file, action, std::error_code(reason, std::generic_category())) {}

}  // namespace rt
