#pragma once
// Something other than a file stands where a file should be (a folder, a link). It is damage
// like unreadable bytes: the thing is kept aside and the file made anew.
#include "platform/files/FileError.hpp"

#include <string>

namespace rt {

class DamagedFile : public FileError {
public:
    DamagedFile(const std::filesystem::path& file, std::string fault)
        : FileError("'" + file.string() + "' is unusable: " + fault), fault_(std::move(fault)) {}

    // What stands there, e.g. "a folder in its place".
    const std::string& fault() const { return fault_; }

private:
    std::string fault_;
};

}  // namespace rt
