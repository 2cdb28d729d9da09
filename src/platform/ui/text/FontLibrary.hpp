#pragma once
// The face labels use: the first candidate file that opens (a CJK collection covers Latin,
// Hangul and Chinese in one face). It opens on first use, so a machine without the fonts still
// runs and only its labels stay empty (logged once).
#include "platform/ui/text/FontFace.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace rt::ui {

struct FontSource {
    std::filesystem::path file;
    int faceIndex = 0;
};

class FontLibrary {
public:
    // Noto Sans CJK (fonts-noto-cjk), Simplified Chinese face, bold then regular; DejaVu Sans last.
    static std::vector<FontSource> DefaultCandidates();

    explicit FontLibrary(std::vector<FontSource> defaultCandidates = DefaultCandidates());

    // Null when no candidate opens.
    FontFace* Default();

private:
    std::vector<FontSource> candidates_;
    std::unique_ptr<FontFace> default_;
    bool triedDefault_ = false;
};

}  // namespace rt::ui
