/*
 * Picks the face the labels draw with by trying the candidates in order on the first request. The
 * library owns the face, so callers get a plain pointer that must not outlive it.
 */
#include "platform/ui/text/FontLibrary.hpp"

#include <spdlog/spdlog.h>

namespace rt::ui {

std::vector<FontSource> FontLibrary::DefaultCandidates() {
    const std::filesystem::path noto = "/usr/share/fonts/opentype/noto";
    return {{noto / "NotoSansCJK-Bold.ttc", 2},
            {noto / "NotoSansCJK-Regular.ttc", 2},
            {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
            {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}};
}

FontLibrary::FontLibrary(std::vector<FontSource> defaultCandidates) : candidates_(std::move(defaultCandidates)) {}

FontFace* FontLibrary::Default() {
    if (triedDefault_) return default_.get();
    // Set before the search, so a failed one is not repeated, nor its error logged again, on later
    // calls.
    triedDefault_ = true;
    for (const FontSource& source : candidates_) {
        try {
            default_ = std::make_unique<FontFace>(source.file, source.faceIndex);
            spdlog::info("UI font: {} (face {})", source.file.string(), source.faceIndex);
            return default_.get();
        } catch (const FontError& e) {
            spdlog::debug("{}", e.what());
        }
    }
    spdlog::error("no UI font could be opened: labels stay empty (install fonts-noto-cjk)");
    return nullptr;
}

}  // namespace rt::ui
