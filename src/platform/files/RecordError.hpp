#pragma once
// Raised for bytes that are not exactly one well-formed single-string message.
#include <stdexcept>

namespace rt {

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
