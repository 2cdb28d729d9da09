#pragma once
// A clip definition that cannot be read: the text names the file and the wrong field.
#include <stdexcept>

namespace rt {

class ClipFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
