#pragma once
// What a widget needs while it paints itself: the frame's draw list (already holding the widget's
// transform, clip and alpha, so it draws in its own local units), the fonts and glyph atlas, the
// icon painters, and the window's pixels per UI unit (labels render their glyphs at that size).
namespace rt {
class DrawList;
}

namespace rt::ui {

class FontLibrary;
class GlyphAtlas;
class IconRegistry;

struct DrawContext {
    DrawList& draw;
    FontLibrary& fonts;
    GlyphAtlas& atlas;
    IconRegistry& icons;
    float windowScale = 1.0f;
};

}  // namespace rt::ui
