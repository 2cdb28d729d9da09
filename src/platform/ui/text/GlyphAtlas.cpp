/*
 * Caches rasterised glyphs: Get looks a glyph up by its key and, on a miss, has the face render it
 * and Place copy it into a texture page. Packers and pages are added in pairs, so the last packer
 * always describes the last page, the only one that still takes glyphs.
 */
#include "platform/ui/text/GlyphAtlas.hpp"

#include <functional>
#include <string>

namespace rt::ui {

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.face);
    for (std::size_t part : {static_cast<std::size_t>(k.codepoint), static_cast<std::size_t>(k.pixelSize),
                             static_cast<std::size_t>(k.outline)})
        h = h * 1000003u ^ part;
    return h;
}

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, char32_t codepoint, int pixelSize, int outline) {
    const Key key{&face, codepoint, pixelSize, outline};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // References to unordered_map elements survive rehashing, so a returned glyph stays valid
    // while later ones are added.
    return glyphs_.emplace(key, Place(face.Render(codepoint, pixelSize, outline))).first->second;
}

AtlasGlyph GlyphAtlas::Place(const GlyphBitmap& bitmap) {
    AtlasGlyph glyph;
    glyph.advance = bitmap.advance;
    glyph.offset = bitmap.offset;
    glyph.size = {bitmap.width, bitmap.height};
    // Without ink nothing is packed and page stays null, but the advance is kept for the layout.
    if (bitmap.coverage.empty()) return glyph;

    std::optional<glm::ivec2> at;
    if (!packers_.empty()) at = packers_.back().Insert(bitmap.width, bitmap.height);
    if (!at) {
        pages_.push_back(std::make_unique<Texture>(Image(pageSize_, pageSize_, Rgba8{255, 255, 255, 0})));
        packers_.emplace_back(pageSize_, pageSize_);
        at = packers_.back().Insert(bitmap.width, bitmap.height);
        if (!at)
            throw FontError("glyph of " + std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) +
                            " pixels does not fit an atlas page");
    }
    // White texels whose alpha is the glyph's coverage, so the draw tint gives the colour.
    Texture& page = *pages_.back();
    Image& image = page.editableImage();
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            image.Set(at->x + x, at->y + y, {255, 255, 255, bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x]});
    page.Touch();
    const float s = 1.0f / static_cast<float>(pageSize_);
    glyph.page = &page;
    // On a 1024 page, a 32 x 64 glyph at (512, 0) gets uv (0.5, 0) to (0.53125, 0.0625).
    glyph.uv = {glm::vec2(*at) * s, glm::vec2(*at + glm::ivec2(bitmap.width, bitmap.height)) * s};
    return glyph;
}

}  // namespace rt::ui
