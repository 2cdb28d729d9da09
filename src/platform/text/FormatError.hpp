#pragma once
// A format or template the formatter cannot follow: a bad format item, a missing argument, a
// standard format that does not fit the value.
#include <stdexcept>

namespace rt {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
