#include "platform/render/SoftwareRasterizer.hpp"

#include "platform/render/Texture.hpp"
#include "platform/render/WorkerPool.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace rt {

namespace {
constexpr int kSubBits = 8;
constexpr std::int64_t kSub = 1 << kSubBits;
// Vertices further out than this are clamped so the fixed-point sums cannot overflow.
constexpr float kLimit = 1 << 20;
// Lists of fewer triangles than this, on images of fewer pixels, are drawn on the calling
// thread alone.
constexpr std::size_t kTrianglesForThreads = 2000;
constexpr std::int64_t kPixelsForThreads = 512 * 512;
// Bands per thread: enough that a thread with light bands takes more of them.
constexpr int kBandsPerThread = 4;
constexpr int kMinBandHeight = 8;
// Opaque runs at least this long are filled by block copies.
constexpr std::size_t kLongRun = 64;

std::int64_t Fixed(float v) {
    float f = std::clamp(v, -kLimit, kLimit) * static_cast<float>(kSub);
    return static_cast<std::int64_t>(f + (f >= 0.0f ? 0.5f : -0.5f));
}

// floor(a / b) for b > 0: a floating-point guess made exact with integer checks (cheaper than
// an integer division for every edge of every triangle).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    auto q = static_cast<std::int64_t>(static_cast<double>(a) / static_cast<double>(b));
    while (q * b > a) --q;
    while ((q + 1) * b <= a) ++q;
    return q;
}

// floor and ceil of values within the vertex limit, without a library call.
int FloorInt(float v) {
    int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i));
}
int CeilInt(float v) {
    int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i));
}

std::uint8_t Mix(int src, int dst, int a) {  // a in 0..255
    int v = src * a + dst * (255 - a) + 128;
    return static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
}

void Blend(Rgba8& dst, int r, int g, int b, int a) {
    if (a >= 255) {
        dst = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
        return;
    }
    if (a <= 0) return;
    dst.r = Mix(r, dst.r, a);
    dst.g = Mix(g, dst.g, a);
    dst.b = Mix(b, dst.b, a);
    dst.a = Mix(255, dst.a, a);
}

// A run of pixels in one colour.
void FlatSpan(Rgba8* row, std::int64_t lo, std::int64_t hi, Rgba8 c) {
    if (c.a == 255) {
        const auto n = static_cast<std::size_t>(hi - lo + 1);
        Rgba8* run = row + lo;
        if (n < kLongRun) {
            std::fill(run, run + n, c);
            return;
        }
        // Copied from itself in doubling blocks: a backdrop's rows go at memory speed.
        run[0] = c;
        for (std::size_t done = 1; done < n;) {
            const std::size_t more = std::min(done, n - done);
            std::memcpy(run + done, run, more * sizeof(Rgba8));
            done += more;
        }
        return;
    }
    if (c.a == 0) return;
    const int a = c.a, keep = 255 - a;
    const int r = c.r * a + 128, g = c.g * a + 128, b = c.b * a + 128, al = 255 * a + 128;
    auto mix = [keep](int src, int dst) {
        int v = src + dst * keep;
        return static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
    };
    for (std::int64_t x = lo; x <= hi; ++x) {
        Rgba8& d = row[x];
        d = {mix(r, d.r), mix(g, d.g), mix(b, d.b), mix(al, d.a)};
    }
}

// A run of pixels whose colour changes along it, stepped in 16.16 fixed point. A run whose
// colour does not change (a backdrop shaded from top to bottom) is drawn as one colour.
void GradientSpan(Rgba8* row, std::int64_t lo, std::int64_t hi, std::array<float, 4> start, std::array<float, 4> step,
                  bool opaque) {
    constexpr float kOne = 65536.0f;
    int v[4], dv[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = static_cast<int>(std::clamp(start[i], 0.0f, 255.0f) * kOne + 0.5f * kOne);
        dv[i] = static_cast<int>(step[i] * kOne);
    }
    auto byte = [](int f) { return std::clamp(f >> 16, 0, 255); };
    if ((dv[0] | dv[1] | dv[2] | dv[3]) == 0) {
        auto b = [&](int i) { return static_cast<std::uint8_t>(byte(v[i])); };
        return FlatSpan(row, lo, hi, {b(0), b(1), b(2), opaque ? std::uint8_t{255} : b(3)});
    }
    for (std::int64_t x = lo; x <= hi; ++x) {
        if (opaque)
            row[x] = {static_cast<std::uint8_t>(byte(v[0])), static_cast<std::uint8_t>(byte(v[1])),
                      static_cast<std::uint8_t>(byte(v[2])), 255};
        else
            Blend(row[x], byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3]));
        for (int i = 0; i < 4; ++i) v[i] += dv[i];
    }
}

// One straight edge of a triangle as an integer half-plane test at pixel centres, walked down
// `rows` rows from `row`: its bound on the row is kept as a quotient and a remainder and stepped
// by additions, so no row needs a division.
class EdgeWalk {
public:
    EdgeWalk(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int row, int rows) {
        const std::int64_t dx = x1 - x0, dy = y1 - y0;
        const std::int64_t bias = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : -1;
        const std::int64_t py = static_cast<std::int64_t>(row) * kSub + kSub / 2;
        c_ = dx * (py - y0) - dy * (kSub / 2 - x0) + bias;  // inside when c - dy * kSub * x >= 0
        step_ = dx * kSub;
        lower_ = dy < 0;
        k_ = (dy < 0 ? -dy : dy) * kSub;
        if (k_ == 0) return;
        q_ = FloorDiv(c_, k_);
        r_ = c_ - q_ * k_;
        if (rows < 2) return;  // most triangles of soft edges
        dq_ = FloorDiv(step_, k_);
        dr_ = step_ - dq_ * k_;
    }

    // Narrows [lo, hi] to the pixels of this row inside the edge and moves to the next row.
    void Narrow(std::int64_t& lo, std::int64_t& hi) {
        if (k_ == 0) {
            if (c_ < 0) hi = lo - 1;
            c_ += step_;
            return;
        }
        if (lower_) lo = std::max(lo, -q_);
        else hi = std::min(hi, q_);
        // Without a branch: whether the remainder carries is as good as random on thin edges.
        r_ += dr_;
        const std::int64_t carry = r_ >= k_;
        q_ += dq_ + carry;
        r_ -= k_ & -carry;
    }

private:
    std::int64_t c_, step_, k_;
    std::int64_t q_ = 0, r_ = 0, dq_ = 0, dr_ = 0;  // floor(c / k) and what is left, and their steps
    bool lower_;  // bounds the row from the left
};

// An attribute that varies linearly over the triangle.
struct Plane {
    float at0, ddx, ddy;
    float At(float x, float y, glm::vec2 origin) const { return at0 + ddx * (x - origin.x) + ddy * (y - origin.y); }
};

Plane MakePlane(float f0, float f1, float f2, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, float invDet) {
    float ddx = ((f1 - f0) * (p2.y - p0.y) - (f2 - f0) * (p1.y - p0.y)) * invDet;
    float ddy = ((f2 - f0) * (p1.x - p0.x) - (f1 - f0) * (p2.x - p0.x)) * invDet;
    return {f0, ddx, ddy};
}

std::array<float, 4> Sample(const Image& img, float u, float v) {
    float x = u * static_cast<float>(img.width()) - 0.5f, y = v * static_cast<float>(img.height()) - 0.5f;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto texel = [&](int tx, int ty) {
        return img.At(std::clamp(tx, 0, img.width() - 1), std::clamp(ty, 0, img.height() - 1));
    };
    Rgba8 t00 = texel(x0, y0), t10 = texel(x0 + 1, y0), t01 = texel(x0, y0 + 1), t11 = texel(x0 + 1, y0 + 1);
    auto lerp2 = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        float top = a + (b - a) * fx, bottom = c + (d - c) * fx;
        return top + (bottom - top) * fy;
    };
    return {lerp2(t00.r, t10.r, t01.r, t11.r), lerp2(t00.g, t10.g, t01.g, t11.g), lerp2(t00.b, t10.b, t01.b, t11.b),
            lerp2(t00.a, t10.a, t01.a, t11.a)};
}
}  // namespace

void SoftwareRasterizer::Clear(Rgba8 colour) { target_.Fill(colour); }

void SoftwareRasterizer::Clear(Rgba8 colour, const Rect& area) {
    PixelBox box = ClipBox(area);
    for (int y = box.y0; y < box.y1; ++y) std::fill(target_.Row(y) + box.x0, target_.Row(y) + box.x1, colour);
}

SoftwareRasterizer::PixelBox SoftwareRasterizer::ClipBox(const Rect& clip) const {
    auto px = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -kLimit, kLimit))); };
    PixelBox box{std::max(0, px(clip.min.x)), std::max(0, px(clip.min.y)), std::min(target_.width(), px(clip.max.x)),
                 std::min(target_.height(), px(clip.max.y))};
    return box;
}

void SoftwareRasterizer::Each(int threads, int count, const std::function<void(int)>& part) {
    if (threads <= 1) {
        for (int i = 0; i < count; ++i) part(i);
        return;
    }
    WorkerPool::Shared().Run(count, part, threads);
}

void SoftwareRasterizer::Draw(const DrawList& list) {
    const int height = target_.height();
    if (height == 0 || target_.width() == 0) return;
    int threads = threads_ > 0 ? threads_ : WorkerPool::Shared().threads();
    if (list.indices().size() < kTrianglesForThreads * 3 &&
        static_cast<std::int64_t>(target_.width()) * height < kPixelsForThreads)
        threads = 1;
    bandHeight_ = threads == 1 ? height
                               : std::max(kMinBandHeight, (height + threads * kBandsPerThread - 1) / (threads * kBandsPerThread));
    bands_ = (height + bandHeight_ - 1) / bandHeight_;
    shares_ = threads;
    commands_.clear();
    for (const DrawCommand& cmd : list.commands()) {
        const Texture* texture = (cmd.texture && !cmd.texture->image().empty()) ? cmd.texture : nullptr;
        commands_.push_back({ClipBox(cmd.clip), texture});
    }
    bins_.resize(static_cast<std::size_t>(shares_ * bands_));
    for (auto& bin : bins_) bin.clear();
    Each(threads, shares_, [&](int share) { Bin(list, share); });
    Each(threads, bands_, [&](int band) { DrawBand(list, band); });
}

void SoftwareRasterizer::Bin(const DrawList& list, int share) {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    const std::size_t triangles = idx.size() / 3;
    const auto from = static_cast<std::uint32_t>(triangles * share / shares_ * 3);
    const auto to = static_cast<std::uint32_t>(triangles * (share + 1) / shares_ * 3);
    std::vector<Binned>* bins = &bins_[static_cast<std::size_t>(share * bands_)];
    const auto& cmds = list.commands();
    for (std::size_t c = 0; c < cmds.size(); ++c) {
        const PixelBox& box = commands_[c].box;
        if (box.x0 >= box.x1 || box.y0 >= box.y1) continue;
        // The share's triangles of this command: those whose first index falls in [from, to).
        std::uint32_t i = cmds[c].firstIndex;
        if (i < from) i += (from - i + 2) / 3 * 3;
        const std::uint32_t end = cmds[c].firstIndex + cmds[c].indexCount - cmds[c].indexCount % 3;
        for (; i < std::min(end, to); i += 3) {
            const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
            const float limit = static_cast<float>(target_.height());
            const int top = std::max(box.y0, FloorInt(std::clamp(std::min({a.y, b.y, d.y}), 0.0f, limit)));
            const int bottom = std::min(box.y1, CeilInt(std::clamp(std::max({a.y, b.y, d.y}), 0.0f, limit)));
            if (top >= bottom || std::max({a.x, b.x, d.x}) < static_cast<float>(box.x0) ||
                std::min({a.x, b.x, d.x}) >= static_cast<float>(box.x1))
                continue;
            for (int band = top / bandHeight_; band <= (bottom - 1) / bandHeight_; ++band)
                bins[band].push_back({i, static_cast<std::uint32_t>(c)});
        }
    }
}

void SoftwareRasterizer::DrawBand(const DrawList& list, int band) {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    const int y0 = band * bandHeight_, y1 = std::min(target_.height(), y0 + bandHeight_);
    for (int share = 0; share < shares_; ++share) {
        for (const Binned& t : bins_[static_cast<std::size_t>(share * bands_ + band)]) {
            const Command& cmd = commands_[t.command];
            PixelBox box = cmd.box;
            box.y0 = std::max(box.y0, y0);
            box.y1 = std::min(box.y1, y1);
            DrawTriangle(v[idx[t.firstIndex]], v[idx[t.firstIndex + 1]], v[idx[t.firstIndex + 2]], cmd.texture, box);
        }
    }
}

void SoftwareRasterizer::DrawTriangle(const Vertex& a, const Vertex& b0, const Vertex& c0, const Texture* texture,
                                      const PixelBox& box) {
    if (!texture && a.color.a == 0 && b0.color.a == 0 && c0.color.a == 0) return;  // draws nothing
    const float top = std::min({a.position.y, b0.position.y, c0.position.y});
    const float bottom = std::max({a.position.y, b0.position.y, c0.position.y});
    if (bottom < static_cast<float>(box.y0) || top > static_cast<float>(box.y1)) return;
    std::int64_t ax = Fixed(a.position.x), ay = Fixed(a.position.y);
    std::int64_t bx = Fixed(b0.position.x), by = Fixed(b0.position.y);
    std::int64_t cx = Fixed(c0.position.x), cy = Fixed(c0.position.y);
    std::int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area == 0) return;
    const Vertex* b = &b0;
    const Vertex* c = &c0;
    if (area < 0) {
        std::swap(b, c);
        std::swap(bx, cx);
        std::swap(by, cy);
    }

    float minY = std::min({a.position.y, b->position.y, c->position.y});
    float maxY = std::max({a.position.y, b->position.y, c->position.y});
    float minX = std::min({a.position.x, b->position.x, c->position.x});
    float maxX = std::max({a.position.x, b->position.x, c->position.x});
    int y0 = std::max(box.y0, FloorInt(std::max(minY, -kLimit)));
    int y1 = std::min(box.y1, CeilInt(std::min(maxY, kLimit)));
    std::int64_t x0 = std::max(box.x0, FloorInt(std::max(minX, -kLimit)));
    std::int64_t x1 = std::min(box.x1, CeilInt(std::min(maxX, kLimit))) - 1;
    if (y0 >= y1 || x0 > x1) return;
    const glm::vec2 p0 = a.position, p1 = b->position, p2 = c->position;
    float det = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (std::abs(det) < 1e-12f) return;
    // Named apart and with the image's layout in locals, the walks stay in registers across the
    // pixel stores.
    const int rows = y1 - y0;
    EdgeWalk e0{ax, ay, bx, by, y0, rows}, e1{bx, by, cx, cy, y0, rows}, e2{cx, cy, ax, ay, y0, rows};
    Rgba8* const pixels = target_.data();
    const std::ptrdiff_t stride = target_.width();
    const float invDet = 1.0f / det;
    const bool flat = !texture && a.color == b->color && a.color == c->color;
    const bool opaque = a.color.a == 255 && b->color.a == 255 && c->color.a == 255;
    auto plane = [&](bool needed, auto get) {
        return needed ? MakePlane(get(a), get(*b), get(*c), p0, p1, p2, invDet) : Plane{0, 0, 0};
    };
    const Plane pr = plane(!flat, [](const Vertex& v) { return float(v.color.r); });
    const Plane pg = plane(!flat, [](const Vertex& v) { return float(v.color.g); });
    const Plane pb = plane(!flat, [](const Vertex& v) { return float(v.color.b); });
    const Plane pa = plane(!flat, [](const Vertex& v) { return float(v.color.a); });
    const Plane pu = plane(texture != nullptr, [](const Vertex& v) { return v.uv.x; });
    const Plane pv = plane(texture != nullptr, [](const Vertex& v) { return v.uv.y; });

    for (int y = y0; y < y1; ++y) {
        std::int64_t lo = x0, hi = x1;
        e0.Narrow(lo, hi);
        e1.Narrow(lo, hi);
        e2.Narrow(lo, hi);
        if (lo > hi) continue;
        Rgba8* row = pixels + y * stride;
        if (flat) {
            FlatSpan(row, lo, hi, a.color);
            continue;
        }
        const float fx = static_cast<float>(lo) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        if (!texture) {
            GradientSpan(row, lo, hi, {pr.At(fx, fy, p0), pg.At(fx, fy, p0), pb.At(fx, fy, p0), pa.At(fx, fy, p0)},
                         {pr.ddx, pg.ddx, pb.ddx, pa.ddx}, opaque);
            continue;
        }
        float r = pr.At(fx, fy, p0), g = pg.At(fx, fy, p0), bl = pb.At(fx, fy, p0), al = pa.At(fx, fy, p0);
        float u = pu.At(fx, fy, p0), v = pv.At(fx, fy, p0);
        for (std::int64_t x = lo; x <= hi; ++x) {
            auto t = Sample(texture->image(), u, v);
            constexpr float k = 1.0f / 255.0f;
            auto clampByte = [](float f) { return static_cast<int>(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
            Blend(row[x], clampByte(r * t[0] * k), clampByte(g * t[1] * k), clampByte(bl * t[2] * k),
                  clampByte(al * t[3] * k));
            r += pr.ddx;
            g += pg.ddx;
            bl += pb.ddx;
            al += pa.ddx;
            u += pu.ddx;
            v += pv.ddx;
        }
    }
}

}  // namespace rt
