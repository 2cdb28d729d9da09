#pragma once
// Glyphs rendered once and kept in texture pages: each (face, code point, pixel size, outline)
// is rasterised the first time a label needs it. A new page opens when one is full.
#include "platform/render/Rect.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/text/FontFace.hpp"
#include "platform/ui/text/ShelfPacker.hpp"

#include <glm/vec2.hpp>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rt::ui {

struct AtlasGlyph {
    const Texture* page = nullptr;  // null for glyphs without ink (spaces)
    Rect uv;                        // in 0..1 of the page, y downward
    glm::ivec2 size{0};               // pixels
    glm::ivec2 offset{0};             // pen on the baseline to the top-left corner, y downward
    int advance = 0;
};

class GlyphAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;

    explicit GlyphAtlas(int pageSize = kDefaultPageSize) : pageSize_(pageSize) {}

    // Throws FontError for a glyph larger than a page.
    const AtlasGlyph& Get(FontFace& face, char32_t codepoint, int pixelSize, int outline);
    const std::vector<std::unique_ptr<Texture>>& pages() const { return pages_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Key {
        const FontFace* face;
        char32_t codepoint;
        int pixelSize;
        int outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    AtlasGlyph Place(const GlyphBitmap& bitmap);

    int pageSize_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<ShelfPacker> packers_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace rt::ui
