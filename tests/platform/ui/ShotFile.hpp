#pragma once
// Writes a test's offscreen picture as <name>.png into $KESTRUNE_SHOT_DIR when that is set, so a
// developer can look at what the test saw.
#include "platform/render/Image.hpp"
#include "platform/render/PngFile.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_ui {

inline void KeepShot(const rt::Image& image, const std::string& name) {
    if (const char* dir = std::getenv("KESTRUNE_SHOT_DIR")) rt::PngFile::Write(std::filesystem::path(dir) / (name + ".png"), image);
}

}  // namespace testing_ui
