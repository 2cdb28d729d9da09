#pragma once
// Screenshots as PNG files (libpng). Written to a temporary file and renamed, so a screenshot
// taken while the program stops is either whole or absent.
#include "platform/render/Image.hpp"

#include <filesystem>

namespace rt {

class PngFile {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const std::filesystem::path& path, const Image& image);
    // Throws std::runtime_error naming the file when it cannot be read as a PNG.
    static Image Read(const std::filesystem::path& path);
};

}  // namespace rt
