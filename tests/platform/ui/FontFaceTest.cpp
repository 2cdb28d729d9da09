#include "platform/ui/text/FontFace.hpp"

#include "platform/ui/text/FontLibrary.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

struct Look {
    int ascent, descent, lineHeight, advance, width, height;
    bool operator==(const Look&) const = default;
};

Look LookOf(rt::ui::FontFace& face, int size, int outline) {
    const rt::ui::LineMetrics m = face.Metrics(size);
    const rt::ui::GlyphBitmap g = face.Render(U'g', size, outline);
    return {m.ascent, m.descent, m.lineHeight, face.Advance(U'A', size), g.width, g.height};
}

std::optional<rt::ui::FontSource> InstalledFont() {
    for (const auto& source : rt::ui::FontLibrary::DefaultCandidates())
        if (std::filesystem::exists(source.file)) return source;
    return std::nullopt;
}

// One face serves every size a screen asks for, in any order: each size measures and renders as
// it does in a face that only ever had that size.
TEST(FontFace, ASizeAskedForAgainLooksAsInAFaceOfItsOwn) {
    const auto source = InstalledFont();
    if (!source) GTEST_SKIP() << "no UI font installed";
    rt::ui::FontFace shared(source->file, source->faceIndex);
    const struct {
        int size, outline;
    } asked[] = {{20, 0}, {32, 2}, {18, 0}, {20, 2}, {32, 0}, {20, 0}, {1, 1}, {18, 2}};
    for (const auto& a : asked) {
        rt::ui::FontFace alone(source->file, source->faceIndex);
        EXPECT_EQ(LookOf(shared, a.size, a.outline), LookOf(alone, a.size, a.outline))
            << "size " << a.size << ", outline " << a.outline;
    }
}

}  // namespace
