#pragma once
// The 2D drawing API every backend understands: shapes become anti-aliased triangles in target
// pixels (x right, y down from the top-left corner), grouped into commands by texture and clip
// rectangle.
//
// Callers draw in their own coordinates: PushTransform maps them to the target (the UI camera
// pushes its virtual-screen transform, the stage camera its world projection). Sizes such as
// stroke thickness and corner radius are in those coordinates too. PushClipRect and PushAlpha
// nest the same way. Angles are radians, counter-clockwise when the caller's y axis points up.
#include "platform/Color.hpp"
#include "platform/render/Rect.hpp"
#include "platform/render/Vertex.hpp"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace rt {

class Texture;

struct DrawCommand {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    const Texture* texture = nullptr;  // null: vertex colours only
    Rect clip;                         // target pixels, whole numbers
};

class DrawList {
public:
    // Holds every point a list draws: the clip of an unclipped list, a reach that leaves out nothing.
    static constexpr Rect kEverywhere{glm::vec2(-1e9f), glm::vec2(1e9f)};

    explicit DrawList(glm::vec2 targetSize = {0.0f, 0.0f});

    // A list that clips nothing, for geometry cached in target pixels and appended later.
    static DrawList Unclipped();

    // Empties the list and its state stacks for a target of this many pixels.
    void Reset(glm::vec2 targetSize);
    // Empties the list and its state stacks down to their first entries (an unclipped list stays
    // unclipped), keeping the room it had.
    void Clear();

    // Leaves out shapes wholly outside `reach` (target pixels) without clipping the others:
    // geometry kept for later need not be made where no view will show it. Everywhere until set;
    // Reset and Clear put it back.
    void SetReach(const Rect& reach);
    // How many shapes were left out, for the clip or the reach, since the reach was set.
    std::size_t leftOut() const { return leftOut_; }
    glm::vec2 targetSize() const { return targetSize_; }

    // Composes with the current transform: points go through `localToParent` first.
    void PushTransform(const glm::mat3& localToParent);
    void PopTransform();
    const glm::mat3& transform() const { return transforms_.back(); }
    glm::vec2 ToTarget(glm::vec2 local) const;
    // How many target pixels one local unit spans (the mean of the two axes).
    float PixelScale() const;

    // Narrows drawing to `rect` (local coordinates; its bounding box on the target is used).
    void PushClipRect(const Rect& rect);
    void PopClipRect();
    const Rect& clipRect() const { return clips_.back(); }

    // Multiplies the alpha of everything drawn until the matching pop.
    void PushAlpha(float alpha);
    void PopAlpha();
    float alpha() const { return alphas_.back(); }

    void FillRect(const Rect& rect, Color color);
    // Corner colours in the order (min.x, min.y), (max.x, min.y), max, (min.x, max.y).
    void FillRectGradient(const Rect& rect, Color c00, Color c10, Color c11, Color c01);
    // The outline lies inside the rectangle.
    void StrokeRect(const Rect& rect, Color color, float thickness);
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    void StrokeRoundedRect(const Rect& rect, float radius, Color color, float thickness);
    void FillCircle(glm::vec2 center, float radius, Color color);
    void StrokeCircle(glm::vec2 center, float radius, Color color, float thickness);
    // The slice of a disc between two angles (radial fills).
    void FillPie(glm::vec2 center, float radius, float from, float to, Color color);
    // The slice of a ring between two angles.
    void FillRing(glm::vec2 center, float innerRadius, float outerRadius, float from, float to, Color color);
    void StrokeArc(glm::vec2 center, float radius, float from, float to, Color color, float thickness);
    // Any simple polygon, either winding.
    void FillPolygon(std::span<const glm::vec2> points, Color color);
    // Convex polygon with a colour per point.
    void FillPolygon(std::span<const glm::vec2> points, std::span<const Color> colors);
    void StrokePolyline(std::span<const glm::vec2> points, Color color, float thickness, bool closed);
    void Line(glm::vec2 a, glm::vec2 b, Color color, float thickness);
    // A bar with round ends.
    void FillCapsule(glm::vec2 a, glm::vec2 b, float radius, Color color);
    // Samples `uv` (0..1 over the texture, v down) into `dst`, tinted. Not anti-aliased: glyphs
    // and icons come with their own soft edges.
    void DrawTexture(const Texture& texture, const Rect& dst, const Rect& uv, Color tint);

    // Copies another list's triangles moved by `offset` target pixels, inside the current clip.
    // Cached geometry (a chunk's merged mesh) is drawn this way.
    void Append(const DrawList& other, glm::vec2 offset);
    // While on, Append only makes room and the copies wait for CopyAppended: the frame's many
    // cached drawings are copied side by side on worker threads. Until then the appended lists
    // must stay as they are and this list's vertices and indices are not to be read.
    void DeferAppends(bool on) { deferring_ = on; }
    std::size_t appendsWaiting() const { return waiting_.size(); }
    // Makes waiting copy i; the copies may be made in any order, at once.
    void CopyAppended(std::size_t i);
    // Forgets the waiting copies, once every one is made.
    void AppendsCopied() {
        waiting_.clear();
        runs_.clear();
    }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool empty() const { return indices_.empty(); }

private:
    Rgba8 Shade(Color color) const;
    // Whether a shape with these bounds can show; counts it left out when not.
    bool Shows(const Rect& bounds);
    DrawCommand& CommandFor(const Texture* texture);
    std::uint32_t AddVertex(glm::vec2 target, Rgba8 color, glm::vec2 uv = {0.0f, 0.0f});
    void AddIndices(std::initializer_list<std::uint32_t> idx);
    std::vector<glm::vec2> ToTarget(std::span<const glm::vec2> local) const;
    int SegmentsFor(float localRadius) const;

    // Both take target pixels.
    void FillTarget(std::vector<glm::vec2> pts, std::span<const Rgba8> colors);
    void StrokeTarget(std::vector<glm::vec2> pts, Rgba8 color, float thickness, bool closed);

    // An append whose copy waits: from where, moved how far, and where its vertices and its
    // commands' indices go.
    struct Waiting {
        const DrawList* from;
        glm::vec2 offset;
        float alpha;
        std::uint32_t firstVertex;
        std::size_t firstRun, endRun;  // in runs_
    };
    struct IndexRun {
        std::uint32_t from, to, count;
    };
    void CopyVertices(const DrawList& other, glm::vec2 offset, float alpha, std::uint32_t at);

    glm::vec2 targetSize_;
    std::vector<glm::mat3> transforms_;
    std::vector<Rect> clips_;
    std::vector<float> alphas_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    Rect reach_;
    std::size_t leftOut_ = 0;
    bool deferring_ = false;
    std::vector<Waiting> waiting_;
    std::vector<IndexRun> runs_;
};

}  // namespace rt
