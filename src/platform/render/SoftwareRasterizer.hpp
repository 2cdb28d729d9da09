#pragma once
// Draws draw lists into a memory image without any display: the offscreen backend, headless
// screenshots and the pixel tests use it. Triangles are filled by pixel centre with a tie rule,
// so two triangles sharing an edge never both cover a pixel on it (translucent overlays show no
// seams); colours and texture coordinates are interpolated across each triangle and blended
// over what is there. Edges are softened by the draw list's feathering, not here. Large lists
// are drawn in horizontal bands on several threads.
#include "platform/render/DrawList.hpp"
#include "platform/render/Image.hpp"

namespace rt {

class SoftwareRasterizer {
public:
    // `threads` 0 uses the machine's cores for large lists; 1 draws on the calling thread.
    explicit SoftwareRasterizer(Image& target, int threads = 0) : target_(target), threads_(threads) {}

    // Overwrites the pixels of `area` (the whole image by default) with no blending.
    void Clear(Rgba8 colour);
    void Clear(Rgba8 colour, const Rect& area);
    void Draw(const DrawList& list);

private:
    struct PixelBox {
        int x0, y0, x1, y1;  // x1, y1 exclusive
    };

    PixelBox ClipBox(const Rect& clip) const;
    void DrawBand(const DrawList& list, int y0, int y1);
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture, const PixelBox& box);

    Image& target_;
    int threads_;
};

}  // namespace rt
