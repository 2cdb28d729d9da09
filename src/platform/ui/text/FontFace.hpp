#pragma once
// One TrueType face (a file, and a face inside a collection such as NotoSansCJK's .ttc) opened
// through SDL_ttf at the pixel sizes and outline widths the labels ask for.
#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace rt::ui {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LineMetrics {
    int ascent = 0;      // pixels above the baseline
    int descent = 0;     // pixels below it
    int lineHeight = 0;  // baseline to baseline
};

// A glyph's coverage cropped to its ink. `offset` goes from the pen on the baseline to the
// bitmap's top-left corner, in pixels with y downward.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    glm::ivec2 offset{0};
    int advance = 0;
};

class FontFace {
public:
    // Throws FontError when the file cannot be opened as a font.
    FontFace(std::filesystem::path file, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& file() const { return file_; }
    LineMetrics Metrics(int pixelSize);
    bool Provides(char32_t codepoint);
    int Advance(char32_t codepoint, int pixelSize);
    int Kerning(char32_t previous, char32_t codepoint, int pixelSize);
    // With an outline, the bitmap is the glyph grown by that many pixels on every side.
    GlyphBitmap Render(char32_t codepoint, int pixelSize, int outline);
    // Opens the font of an outline width now, not in the frame of the first label that has it.
    void OpenOutline(int outline);
    // The outline widths opened so far (0, the plain glyphs, among them).
    std::size_t OpenOutlines() const { return fonts_.size(); }

private:
    // Opening the file costs milliseconds, resizing an open font microseconds: one font per
    // outline width is opened and resized as the labels ask.
    _TTF_Font* Sized(int pixelSize, int outline);

    struct SizedFont {
        _TTF_Font* font;
        int pixelSize;
    };

    std::filesystem::path file_;
    int faceIndex_;
    std::map<int, SizedFont> fonts_;  // by outline width
};

}  // namespace rt::ui
