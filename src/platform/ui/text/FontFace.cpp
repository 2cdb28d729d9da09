/*
 * Turns code points into cropped coverage bitmaps and pixel metrics through SDL_ttf. The queries
 * go through Sized, which keeps one open font per outline width and resizes it on demand, so a
 * font it returns keeps its size only until the next request for the same outline. Measurements
 * come from the plain font (outline 0), so a glyph and its outline share one advance. A count
 * shared by all faces starts SDL_ttf with the first face and shuts it down after the last.
 */
#include "platform/ui/text/FontFace.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace rt::ui {

namespace {

// SDL_ttf is initialised while any face is open.
int openFaces = 0;

// Only the step from 0 to 1 starts the library. A failed start takes its count back, so the next
// face tries again.
void Acquire() {
    if (openFaces++ == 0 && TTF_Init() != 0) {
        --openFaces;
        throw FontError(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
}

void Release() {
    if (--openFaces == 0) TTF_Quit();
}

// The size a font is opened at before a label resizes it to its own.
constexpr int kOpeningPixels = 16;

// SDL_ttf renders planes above the basic one through the 32-bit calls only.
Uint32 Cp(char32_t c) { return static_cast<Uint32>(c); }

}  // namespace

FontFace::FontFace(std::filesystem::path file, int faceIndex) : file_(std::move(file)), faceIndex_(faceIndex) {
    Acquire();
    try {
        // Opening the plain font here makes a bad file fail in the constructor. The destructor
        // does not run for an object whose constructor threw, so the handler has to give the count
        // back.
        Sized(kOpeningPixels, 0);
    } catch (...) {
        Release();
        throw;
    }
}

FontFace::~FontFace() {
    // The fonts are closed before Release, which may shut SDL_ttf down.
    for (auto& [outline, sized] : fonts_) TTF_CloseFont(sized.font);
    Release();
}

TTF_Font* FontFace::Sized(int pixelSize, int outline) {
    pixelSize = std::max(pixelSize, 1);
    if (auto it = fonts_.find(outline); it != fonts_.end()) {
        SizedFont& sized = it->second;
        if (sized.pixelSize != pixelSize) {
            if (TTF_SetFontSize(sized.font, pixelSize) != 0)
                throw FontError("cannot size font " + file_.string() + ": " + TTF_GetError());
            // Recorded only after the resize succeeded, so a failed one is tried again at the next
            // request.
            sized.pixelSize = pixelSize;
        }
        return sized.font;
    }
    TTF_Font* font = TTF_OpenFontIndex(file_.c_str(), pixelSize, faceIndex_);
    if (!font) throw FontError("cannot open font " + file_.string() + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font, outline);
    fonts_.emplace(outline, SizedFont{font, pixelSize});
    return font;
}

// Its first glyph costs the font most (the face's tables are read then), so one is drawn too.
void FontFace::OpenOutline(int outline) { Render(U'0', kOpeningPixels, outline); }

LineMetrics FontFace::Metrics(int pixelSize) {
    TTF_Font* font = Sized(pixelSize, 0);
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

bool FontFace::Provides(char32_t codepoint) { return TTF_GlyphIsProvided32(Sized(kOpeningPixels, 0), Cp(codepoint)) != 0; }

// A glyph whose metrics cannot be read takes no room: the result is 0.
int FontFace::Advance(char32_t codepoint, int pixelSize) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(Sized(pixelSize, 0), Cp(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return advance;
}

int FontFace::Kerning(char32_t previous, char32_t codepoint, int pixelSize) {
    return TTF_GetFontKerningSizeGlyphs32(Sized(pixelSize, 0), Cp(previous), Cp(codepoint));
}

GlyphBitmap FontFace::Render(char32_t codepoint, int pixelSize, int outline) {
    GlyphBitmap glyph;
    TTF_Font* plain = Sized(pixelSize, 0);
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    // Failures from here on return a bitmap with empty coverage; once this call has succeeded, it
    // still carries its advance.
    if (TTF_GlyphMetrics32(plain, Cp(codepoint), &minx, &maxx, &miny, &maxy, &glyph.advance) != 0) return glyph;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(Sized(pixelSize, outline), Cp(codepoint), SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;
    // SDL_ttf puts the pen at the left edge (moved right by any overhang) on a baseline one ascent
    // below the top; an outline grows the surface on every side.
    const glm::ivec2 pen{std::max(0, -minx) + outline, TTF_FontAscent(plain) + outline};

    SDL_LockSurface(surface);
    auto alphaAt = [surface](int x, int y) {
        // Rows are pitch bytes apart, which can be more than the width needs, so the row is found
        // in bytes. In ARGB8888 the alpha is the top byte of the 32-bit value.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    // The box starts inside out, so without ink right stays below left and the glyph keeps no
    // bitmap.
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= left) {
        glyph.width = right - left + 1;
        glyph.height = bottom - top + 1;
        // With minx -2, outline 3 and ascent 20 the pen is at (5, 23); ink starting at (1, 8) then
        // gets the offset (-4, -15), 15 pixels above the baseline.
        glyph.offset = glm::ivec2(left, top) - pen;
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = alphaAt(left + x, top + y);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace rt::ui
