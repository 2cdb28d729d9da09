#pragma once
// The faces labels can name. The default face is the first candidate file that opens (a CJK
// collection covers Latin, Hangul and Chinese in one face); faces open on first use, so a
// machine without the fonts still runs and only its labels stay empty (logged once).
#include "platform/ui/text/FontFace.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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
    // A named face, or the default one for an empty or unknown name.
    FontFace* Find(std::string_view name);
    // Throws FontError when the file does not open.
    void Add(std::string name, const FontSource& source);

private:
    std::vector<FontSource> candidates_;
    std::unique_ptr<FontFace> default_;
    bool triedDefault_ = false;
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> named_;
};

}  // namespace rt::ui
