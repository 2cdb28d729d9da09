/*
 * Turns a string into positioned glyph rectangles: Build has BreakLines split the text, finds the
 * widest line, then walks each line with a pen and takes its glyphs from the atlas. Widths and pen
 * positions are whole window pixels, scaled by unitsPerPixel only when a rectangle is made.
 * FittingHead, Width and Build must advance the pen alike, kerning first and then the advance, or
 * wrapping and alignment would disagree with the drawn text.
 */
#include "platform/ui/text/TextLayout.hpp"

#include <algorithm>
#include <cmath>

namespace rt::ui {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Ideographs, kana and full-width forms may break on either side; Hangul words keep spaces.
bool BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

std::u32string_view TrimEnd(std::u32string_view s) {
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

int TextLayout::Width(FontFace& face, std::u32string_view line, int pixelSize) {
    int pen = 0;
    char32_t previous = 0;
    for (char32_t c : line) {
        if (previous) pen += face.Kerning(previous, c, pixelSize);
        pen += face.Advance(c, pixelSize);
        previous = c;
    }
    return pen;
}

// fits counts the characters within the limit, cut the last place a break is allowed. At 10 pixels
// a character and a limit of 45, "ab cdef" stops at d with fits 4 and cut 3, so the head is "ab ";
// "abcdef" has no cut and is split after 4.
std::size_t TextLayout::FittingHead(FontFace& face, std::u32string_view text, int limit, int pixelSize) {
    int pen = 0;
    char32_t previous = 0;
    std::size_t cut = 0, fits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const int next = pen + (previous ? face.Kerning(previous, c, pixelSize) : 0) + face.Advance(c, pixelSize);
        if (!IsSpace(c) && next > limit) break;  // spaces may hang past the edge
        pen = next;
        previous = c;
        fits = i + 1;
        const bool last = fits == text.size();
        if (last || IsSpace(c) || IsSpace(text[fits]) || BreaksAround(c) || BreaksAround(text[fits])) cut = fits;
    }
    if (fits == text.size()) return fits;
    // At least one character is taken even if it is wider than the line, otherwise BreakLines
    // would never finish.
    return cut > 0 ? cut : std::max<std::size_t>(fits, 1);  // a word longer than the line is cut
}

// The lines are views into text, so its characters must outlive them.
std::vector<TextLayout::Line> TextLayout::BreakLines(FontFace& face, std::u32string_view text, const TextStyle& style) {
    // Rounded down so a line never exceeds the box: 100 units at 1.5 units per pixel give 66
    // pixels.
    const int limit = static_cast<int>(std::floor(style.boxWidth / style.unitsPerPixel));
    const bool wrap = style.wrap && limit > 0;
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view paragraph = text.substr(start, end - start);
        // The body runs once even for an empty paragraph, so blank lines are kept and "a\n" gives
        // two lines.
        do {
            const std::size_t head = wrap ? FittingHead(face, paragraph, limit, style.pixelSize) : paragraph.size();
            lines.push_back({TrimEnd(paragraph.substr(0, head)), 0});
            paragraph.remove_prefix(head);
            while (!paragraph.empty() && IsSpace(paragraph.front())) paragraph.remove_prefix(1);
        } while (!paragraph.empty());
        if (end == text.size()) break;
        start = end + 1;
    }
    for (Line& line : lines) line.width = Width(face, line.text, style.pixelSize);
    return lines;
}

// The block points at the atlas's own glyph entries, so the atlas must outlive it.
TextBlock TextLayout::Build(FontFace& face, GlyphAtlas& atlas, std::u32string_view text, const TextStyle& style) {
    TextBlock block;
    if (text.empty()) return block;
    const std::vector<Line> lines = BreakLines(face, text, style);
    const LineMetrics metrics = face.Metrics(style.pixelSize);
    const float u = style.unitsPerPixel;

    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    const float box = style.boxWidth > 0.0f ? style.boxWidth : static_cast<float>(widest) * u;
    const float step = static_cast<float>(metrics.lineHeight) * u + style.lineSpacing;

    std::vector<PlacedGlyph> fills;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float slack = box - static_cast<float>(line.width) * u;
        // Centring rounds to whole pixels: a slack of 25 units at 2 units per pixel is 6.25
        // pixels, so the line starts at 6 pixels, 12 units.
        const float left = style.alignment == TextAlignment::Left     ? 0.0f
                           : style.alignment == TextAlignment::Center ? std::round(slack * 0.5f / u) * u
                                                                      : slack;
        // With ascent 18, line height 24, spacing 2 and one unit per pixel, the baselines are at
        // -18 and -44.
        const float baseline = -static_cast<float>(n) * step - static_cast<float>(metrics.ascent) * u;
        int pen = 0;
        char32_t previous = 0;
        for (char32_t c : line.text) {
            if (previous) pen += face.Kerning(previous, c, style.pixelSize);
            previous = c;
            for (int pass = 0; pass < (style.outline > 0 ? 2 : 1); ++pass) {
                const bool outline = pass == 1;
                const AtlasGlyph& g = atlas.Get(face, c, style.pixelSize, outline ? style.outline : 0);
                // A space draws nothing, but the pen still moves past it below.
                if (!g.page) continue;
                const float x = left + static_cast<float>(pen + g.offset.x) * u;
                const float top = baseline - static_cast<float>(g.offset.y) * u;
                const Rect rect{{x, top - static_cast<float>(g.size.y) * u}, {x + static_cast<float>(g.size.x) * u, top}};
                (outline ? block.glyphs : fills).push_back({&g, rect, outline});
            }
            pen += atlas.Get(face, c, style.pixelSize, 0).advance;
        }
    }
    block.glyphs.insert(block.glyphs.end(), fills.begin(), fills.end());
    block.lineCount = static_cast<int>(lines.size());
    // The last line has no spacing after it, so one lineSpacing is taken off.
    block.size = {std::max(box, static_cast<float>(widest) * u),
                  static_cast<float>(lines.size()) * step - style.lineSpacing};
    return block;
}

}  // namespace rt::ui
