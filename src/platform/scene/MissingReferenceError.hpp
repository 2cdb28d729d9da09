#pragma once
// Reaching through a handle whose object has been destroyed, or was never set.
#include <stdexcept>

namespace rt {

class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace rt
