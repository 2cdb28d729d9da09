#pragma once
// Draws draw lists into a memory image without any display: the offscreen backend, headless
// screenshots and the pixel tests use it. Triangles are filled by pixel centre with a tie rule,
// so two triangles sharing an edge never both cover a pixel on it (translucent overlays show no
// seams); colours and texture coordinates are interpolated across each triangle and blended
// over what is there. Two triangles in a row that share an edge (a quad) are walked down their
// rows together, each getting the pixels it would get alone. Edges are softened by the draw
// list's feathering, not here. Large lists are drawn in horizontal bands on the threads of the
// shared worker pool: the triangles are sorted into the bands they reach once, and every band
// draws its own in the list's order, so the picture is the same however the bands fall to threads
// and wherever they are cut. Bands are cut where the last list's work splits evenly (frames follow
// each other closely), each row's work guessed from the shapes reaching it, so a band of sky and
// one full of fighters take about as long.
#include "platform/render/DrawList.hpp"
#include "platform/render/Image.hpp"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace rt {

class SoftwareRasterizer {
public:
    // `threads` 0 uses the whole worker pool for large lists; 1 draws on the calling thread
    // alone; more takes at most that many threads of the pool.
    explicit SoftwareRasterizer(Image& target, int threads = 0) : target_(target), threads_(threads) {}

    // Overwrites the pixels of `area` (the whole image by default) with no blending.
    void Clear(Rgba8 colour);
    void Clear(Rgba8 colour, const Rect& area);
    void Draw(const DrawList& list);

    // The processor seconds each band of the last list took, top to bottom.
    const std::vector<double>& bandTimes() const { return bandTimes_; }

private:
    struct PixelBox {
        int x0, y0, x1, y1;  // x1, y1 exclusive
    };

    struct Command {
        PixelBox box;
        const Texture* texture;  // null also for a texture without pixels
    };
    // A triangle that reaches a band, or two that share an edge: where its indices start, its
    // command, and whether the next triangle is drawn with it.
    struct Binned {
        std::uint32_t firstIndex;
        std::uint32_t command : 31;
        std::uint32_t pair : 1;
    };

    PixelBox ClipBox(const Rect& clip) const;
    // Runs part(0 .. count - 1) on this rasterizer's threads.
    void Each(int threads, int count, const std::function<void(int)>& part);
    // Cuts the image's rows into `count` bands of about equal work by the last list drawn.
    void CutBands(int height, int count);
    // Sorts the triangles of one share of the list into the bands they reach, and adds up the
    // work they give each row.
    void Bin(const DrawList& list, int share);
    // Adds up the shares' work by row, for cutting the next list's bands.
    void KeepRowWork(int height);
    void DrawBand(const DrawList& list, int band);
    static PixelBox Reach(std::initializer_list<const Vertex*> corners, const PixelBox& box);
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture, const PixelBox& box);
    // The triangles a, b, c and a, c, d.
    void DrawPair(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, const Texture* texture,
                  const PixelBox& box);

    Image& target_;
    int threads_;
    int bands_ = 1;
    int shares_ = 1;
    std::vector<int> bandTop_;  // each band's first row, then the image's height
    std::vector<int> bandOf_;   // by row
    std::vector<Command> commands_;
    std::vector<std::vector<Binned>> bins_;  // share * bands_ + band, each in list order
    // Work starting (+) and ending (-) at each row, share * (height + 1) + row.
    std::vector<float> workSteps_;
    std::vector<float> rowWork_;     // the last list's, by row
    std::vector<double> bandTimes_;  // processor seconds
};

}  // namespace rt
