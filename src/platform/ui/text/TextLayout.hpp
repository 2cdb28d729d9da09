#pragma once
// Lays text out in lines: kerning, explicit line breaks, wrapping at spaces and between CJK
// characters, alignment of each line. Positions are in UI units from the block's top-left
// corner (y upward, so glyphs sit at negative y).
#include "platform/render/Rect.hpp"
#include "platform/ui/text/GlyphAtlas.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace rt::ui {

enum class TextAlignment : std::int32_t { Left = 0, Center = 1, Right = 2 };

struct TextStyle {
    int pixelSize = 20;          // glyph size in window pixels
    float unitsPerPixel = 1.0f;  // UI units per window pixel
    int outline = 0;             // outline width in window pixels, 0 for none
    TextAlignment alignment = TextAlignment::Left;
    float boxWidth = 0.0f;       // width the lines align in (UI units); 0 aligns in the widest line
    bool wrap = false;           // break lines longer than boxWidth
    float lineSpacing = 0.0f;    // extra UI units between lines
};

struct PlacedGlyph {
    const AtlasGlyph* glyph = nullptr;
    Rect rect;  // UI units
    bool outline = false;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;  // outlines first, so no outline covers a neighbour's fill
    glm::vec2 size{0.0f};             // UI units
    int lineCount = 0;
};

class TextLayout {
public:
    struct Line {
        std::u32string_view text;  // without the spaces it broke at
        int width = 0;             // pixels
    };

    static TextBlock Build(FontFace& face, GlyphAtlas& atlas, std::u32string_view text, const TextStyle& style);
    static std::vector<Line> BreakLines(FontFace& face, std::u32string_view text, const TextStyle& style);
    static int Width(FontFace& face, std::u32string_view line, int pixelSize);

private:
    // How many characters of `text` start the next line when lines are `limit` pixels wide.
    static std::size_t FittingHead(FontFace& face, std::u32string_view text, int limit, int pixelSize);
};

}  // namespace rt::ui
