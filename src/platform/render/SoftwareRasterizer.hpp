#pragma once
// Draws draw lists into a memory image without any display: the offscreen backend, headless
// screenshots and the pixel tests use it. Triangles are filled by pixel centre with a tie rule,
// so two triangles sharing an edge never both cover a pixel on it (translucent overlays show no
// seams); colours and texture coordinates are interpolated across each triangle and blended
// over what is there. Edges are softened by the draw list's feathering, not here.
#include "platform/render/DrawList.hpp"
#include "platform/render/Image.hpp"

namespace rt {

class SoftwareRasterizer {
public:
    explicit SoftwareRasterizer(Image& target) : target_(target) {}

    // Overwrites the pixels of `area` (the whole image by default) with no blending.
    void Clear(Rgba8 colour);
    void Clear(Rgba8 colour, const Rect& area);
    void Draw(const DrawList& list);

private:
    struct PixelBox {
        int x0, y0, x1, y1;  // x1, y1 exclusive
    };

    PixelBox ClipBox(const Rect& clip) const;
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture, const PixelBox& box);

    Image& target_;
};

}  // namespace rt
