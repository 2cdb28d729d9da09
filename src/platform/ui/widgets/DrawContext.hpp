#pragma once
// What a widget needs while it paints itself: the mesh builder (already set to its transform, clip
// and alpha), the fonts and glyph atlas, the icon painters, and the window's pixels per UI unit.
namespace rt::ui {

class FontLibrary;
class GlyphAtlas;
class IconRegistry;
class MeshBuilder;

struct DrawContext {
    MeshBuilder& mesh;
    FontLibrary& fonts;
    GlyphAtlas& atlas;
    IconRegistry& icons;
    float windowScale = 1.0f;
};

}  // namespace rt::ui
