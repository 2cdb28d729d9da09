/*
 * Builds the one-line message of a content error and keeps its three parts for callers.
 */
#include "platform/content/ContentError.hpp"

namespace rt {

namespace {
std::string Compose(const std::string& file, const std::string& location, const std::string& problem) {
    return location.empty() ? file + ": " + problem : file + ": " + location + ": " + problem;
}
}  // namespace

// The base is initialized first, so the message is composed before the strings are moved away.
ContentError::ContentError(std::string file, std::string location, std::string problem)
    : std::runtime_error(Compose(file, location, problem)),
      file_(std::move(file)),
      location_(std::move(location)),
      problem_(std::move(problem)) {}

}  // namespace rt
