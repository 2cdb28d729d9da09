#pragma once
// TrueType text in the widget's rectangle. fontSize is the em size in UI units; glyphs are
// rendered at the window's real pixel size, so text stays sharp at any window size. Overflow:
// Resize makes the rectangle fit the text (one line per explicit break), Wrap breaks lines at the
// width, Shrink wraps and also lowers the size until the text fits the height. Lines align left,
// centre or right; the block sits at the top, middle or bottom by the pivot's row. An outline
// (in UI units) is drawn behind the glyphs in its own colour.
#include "platform/scene/Ref.hpp"
#include "platform/ui/text/TextLayout.hpp"
#include "platform/ui/widgets/Widget.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace rt::ui {

class FontFace;

enum class Overflow : std::int32_t { Resize = 0, Wrap = 1, Shrink = 2 };

class Label : public Widget {
public:
    static void Describe(TypeDescription<Label>& t);

    std::string text;
    int fontSize = 24;
    TextAlignment alignment = TextAlignment::Center;
    Overflow overflow = Overflow::Resize;
    float outlineWidth = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float lineSpacing = 0.0f;

    void Layout(DrawContext& ctx) override;
    void Draw(DrawContext& ctx) override;

    // The laid-out text after the last Layout, in UI units from the block's top-left corner.
    const TextBlock& block() const { return block_; }
    // Where the block's top-left corner sits in the widget's local space.
    glm::vec2 blockOrigin() const;
    // The outline's width in pixels at a window scale: 0 without one, else at least 1.
    int OutlinePixels(float windowScale) const;

private:
    struct Inputs {
        std::string text;
        const FontFace* face = nullptr;
        int pixelSize = 0;
        int outline = 0;
        TextAlignment alignment = TextAlignment::Left;
        Overflow overflow = Overflow::Resize;
        int width = 0;
        int height = 0;
        float lineSpacing = 0.0f;
        float windowScale = 0.0f;
        bool operator==(const Inputs&) const = default;
    };

    TextBlock Build(FontFace& face, GlyphAtlas& atlas, const std::u32string& codepoints, int pixelSize,
                    float windowScale) const;

    Inputs built_;
    TextBlock block_;
};

// Sets a label's text through a reference that may be empty (a designer-set label left unset, or
// one already destroyed): then nothing happens.
inline void SetText(Label* label, std::string text) {
    if (label) label->text = std::move(text);
}
inline void SetText(const Ref<Label>& label, std::string text) { SetText(label.get(), std::move(text)); }

}  // namespace rt::ui
