#pragma once
// A preference store that cannot be opened, read or written; the message names the database.
#include <stdexcept>

namespace rt {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
