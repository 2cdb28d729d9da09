#pragma once
// Broken content. The message is one line a designer can act on: the file, where in it, and
// what was expected there. The program prints it and refuses to start.
#include <stdexcept>
#include <string>

namespace rt {

class ContentError : public std::runtime_error {
public:
    // `location` is a JSON pointer ("/objects/2/components/0/go_Camera"), "line L, column C", or
    // empty when the problem is the file as a whole.
    ContentError(std::string file, std::string location, std::string problem);

    const std::string& file() const { return file_; }
    const std::string& location() const { return location_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string location_;
    std::string problem_;
};

}  // namespace rt
