#pragma once
// A file operation that failed; the message names the file and the system's reason.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace rt {

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message);
    FileError(const std::filesystem::path& file, const std::string& action, std::error_code reason);
    // From an errno value.
    FileError(const std::filesystem::path& file, const std::string& action, int reason);
};

}  // namespace rt
