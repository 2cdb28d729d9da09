#pragma once
// A preference store that cannot be opened, read or written; the message names the database.
// Damaged tells a file that is not a database, or a malformed one, from a passing failure.
#include <stdexcept>
#include <string>

namespace rt {

class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message, bool damaged = false)
        : std::runtime_error(message), damaged_(damaged) {}

    bool Damaged() const { return damaged_; }

private:
    bool damaged_;
};

}  // namespace rt
