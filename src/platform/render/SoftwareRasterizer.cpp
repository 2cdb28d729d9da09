#include "platform/render/SoftwareRasterizer.hpp"

#include "platform/render/Texture.hpp"
#include "platform/render/WorkerPool.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <numeric>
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
// Bands per thread: enough that a thread with light bands takes another, few enough that the
// shapes crossing from one band into the next, set up again in each, stay few (at four bands a
// thread they were an eighth of the stage frame's work, at two a sixteenth).
constexpr int kBandsPerThread = 2;
constexpr int kMinBandHeight = 8;
// A shape's work on a row, in pixels: those it spans and a few for walking its edges; and its
// setup, spread over its rows.
constexpr float kRowWork = 12.0f;
constexpr float kShapeWork = 300.0f;
// Opaque runs at least this long are filled by block copies.
constexpr std::size_t kLongRun = 64;

std::int64_t Fixed(float v) {
    float f = std::clamp(v, -kLimit, kLimit) * static_cast<float>(kSub);
    return static_cast<std::int64_t>(f + (f >= 0.0f ? 0.5f : -0.5f));
}

// floor(a / b) for b > 0 given 1 / b: a floating-point guess made exact with integer checks
// (cheaper than an integer division for every edge of every triangle).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b, double inverse) {
    auto q = static_cast<std::int64_t>(static_cast<double>(a) * inverse);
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

// Blending works on two channels at once, red and blue, then green and alpha, each in 16 bits of
// a word: the sums are the same as channel by channel and none reaches the next channel.
static_assert(std::endian::native == std::endian::little && sizeof(Rgba8) == 4);
constexpr std::uint32_t kLanes = 0x00FF00FFu;

std::uint32_t Word(const Rgba8& p) {
    std::uint32_t w;
    std::memcpy(&w, &p, sizeof w);
    return w;
}

// (v + v / 256) / 256 in each lane: v / 255 rounded, for v = src * a + dst * (255 - a) + 128.
std::uint32_t Divide255(std::uint32_t v) { return ((v + ((v >> 8) & kLanes)) >> 8) & kLanes; }

// `src` already multiplied by alpha with the rounding half added, in lanes.
void Over(Rgba8& dst, std::uint32_t srcRB, std::uint32_t srcGA, std::uint32_t keep) {
    const std::uint32_t d = Word(dst);
    const std::uint32_t w = Divide255(srcRB + (d & kLanes) * keep) | Divide255(srcGA + ((d >> 8) & kLanes) * keep) << 8;
    std::memcpy(static_cast<void*>(&dst), &w, sizeof w);
}

void Blend(Rgba8& dst, int r, int g, int b, int a) {
    if (a >= 255) {
        dst = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
        return;
    }
    if (a <= 0) return;
    const auto alpha = static_cast<std::uint32_t>(a);
    Over(dst, (static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(b) << 16) * alpha + 0x00800080u,
         (static_cast<std::uint32_t>(g) | 255u << 16) * alpha + 0x00800080u, 255 - alpha);
}

// A long opaque run, copied from itself in doubling blocks: a backdrop's rows go at memory speed.
[[gnu::noinline]] void LongRun(Rgba8* run, std::size_t n, Rgba8 c) {
    run[0] = c;
    for (std::size_t done = 1; done < n;) {
        const std::size_t more = std::min(done, n - done);
        std::memcpy(run + done, run, more * sizeof(Rgba8));
        done += more;
    }
}

// A run of pixels in one colour: most are a few pixels of a small shape, so it is inlined.
[[gnu::always_inline]] inline void FlatSpan(Rgba8* row, std::int64_t lo, std::int64_t hi, Rgba8 c) {
    if (c.a == 255) {
        const auto n = static_cast<std::size_t>(hi - lo + 1);
        Rgba8* run = row + lo;
        if (n >= kLongRun) return LongRun(run, n, c);
        // Word by word: the compiler writes several pixels a store.
        const std::uint32_t w = Word(c);
        for (std::size_t i = 0; i < n; ++i) std::memcpy(static_cast<void*>(run + i), &w, sizeof w);
        return;
    }
    if (c.a == 0) return;
    const std::uint32_t a = c.a;
    const std::uint32_t rb = (c.r | static_cast<std::uint32_t>(c.b) << 16) * a + 0x00800080u;
    const std::uint32_t ga = (c.g | 255u << 16) * a + 0x00800080u;
    for (std::int64_t x = lo; x <= hi; ++x) Over(row[x], rb, ga, 255 - a);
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

// A run of pixels in one colour whose alpha alone changes along it (a soft edge), stepped as
// GradientSpan steps it; `rb` and `ga` are the colour in lanes, alpha full.
[[gnu::always_inline]] inline void AlphaSpan(Rgba8* row, std::int64_t lo, std::int64_t hi, std::uint32_t rb,
                                             std::uint32_t ga, float start, int dv) {
    int v = static_cast<int>(std::clamp(start, 0.0f, 255.0f) * 65536.0f + 32768.0f);
    for (std::int64_t x = lo; x <= hi; ++x, v += dv) {
        const auto a = static_cast<std::uint32_t>(std::clamp(v >> 16, 0, 255));
        if (a == 255) {
            const std::uint32_t w = rb | ga << 8;
            std::memcpy(static_cast<void*>(row + x), &w, sizeof w);
        } else if (a != 0) {
            Over(row[x], rb * a + 0x00800080u, ga * a + 0x00800080u, 255 - a);
        }
    }
}

// The first and last rows whose pixel centres lie within [top, bottom] (1/kSub pixels).
struct RowSpan {
    int first, last;
    static RowSpan Within(std::int64_t top, std::int64_t bottom) {
        return {static_cast<int>(-((kSub / 2 - top) >> kSubBits)), static_cast<int>((bottom - kSub / 2) >> kSubBits)};
    }
    RowSpan Meet(RowSpan o) const { return {std::max(first, o.first), std::min(last, o.last)}; }
    bool Holds(int y) const { return y >= first && y <= last; }
};

// One straight edge of a triangle as an integer half-plane test at pixel centres, walked down
// the rows of `rows` that the edge reaches: its bound on the row is kept as a quotient and a
// remainder and stepped by additions, so no row needs a division. On rows the edge does not
// reach, the triangle's other two edges bound it alone (it is convex), so the edge is left out.
class EdgeWalk {
public:
    EdgeWalk(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, RowSpan rows)
        : rows_(rows.Meet(RowSpan::Within(std::min(y0, y1), std::max(y0, y1)))) {
        const std::int64_t dx = x1 - x0, dy = y1 - y0;
        const std::int64_t bias = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : -1;
        const std::int64_t py = static_cast<std::int64_t>(rows_.first) * kSub + kSub / 2;
        c_ = dx * (py - y0) - dy * (kSub / 2 - x0) + bias;  // inside when c - dy * kSub * x >= 0
        step_ = dx * kSub;
        lower_ = dy < 0;
        k_ = (dy < 0 ? -dy : dy) * kSub;
        if (k_ == 0 || rows_.first > rows_.last) return;
        const double inverse = 1.0 / static_cast<double>(k_);
        q_ = FloorDiv(c_, k_, inverse);
        r_ = c_ - q_ * k_;
        if (rows_.first == rows_.last) return;
        dq_ = FloorDiv(step_, k_, inverse);
        dr_ = step_ - dq_ * k_;
    }

    // Narrows [lo, hi] to the pixels of row y inside the edge; rows are taken in order.
    void Narrow(int y, std::int64_t& lo, std::int64_t& hi) {
        if (!rows_.Holds(y)) return;
        if (k_ == 0) {
            if (c_ < 0) hi = lo - 1;
            c_ += step_;
            return;
        }
        if (lower_) lo = std::max(lo, -q_);
        else hi = std::min(hi, q_);
        Step();
    }

    // Splits row y between the pixels inside the edge, narrowing [lo, hi], and those outside,
    // narrowing [outLo, outHi]; rows are taken in order.
    void Split(int y, std::int64_t& lo, std::int64_t& hi, std::int64_t& outLo, std::int64_t& outHi) {
        if (!rows_.Holds(y)) return;
        if (k_ == 0) {
            if (c_ < 0) hi = lo - 1;
            else outHi = outLo - 1;
            c_ += step_;
            return;
        }
        if (lower_) {
            lo = std::max(lo, -q_);
            outHi = std::min(outHi, -q_ - 1);
        } else {
            hi = std::min(hi, q_);
            outLo = std::max(outLo, q_ + 1);
        }
        Step();
    }

private:
    void Step() {
        // Without a branch: whether the remainder carries is as good as random on thin edges.
        r_ += dr_;
        const std::int64_t carry = r_ >= k_;
        q_ += dq_ + carry;
        r_ -= k_ & -carry;
    }

    RowSpan rows_;
    std::int64_t c_, step_, k_;
    std::int64_t q_ = 0, r_ = 0, dq_ = 0, dr_ = 0;  // floor(c / k) and what is left, and their steps
    bool lower_;  // bounds the row from the left
};

// A straight edge from (x0, y0) to (x1, y1), in 1/kSub pixels.
struct FixedEdge {
    std::int64_t x0, y0, x1, y1;
};

// Shapes at most this many pixels a side, at most kBlock pixels across their reach, are tested
// pixel by pixel: their edges' half-plane values fit 32 bits, and eight pixels of a row are
// tested at once for the cost of walking one edge.
constexpr std::int64_t kSmallShape = 64;
constexpr int kBlock = 8;

// One edge as its half-plane value (inside when at least 0, the tie rule in the bias, the same
// integer test EdgeWalk makes) at the centres of kBlock pixels of a row side by side, from
// column x on, stepped down the rows from row y.
class EdgeBlock {
public:
    EdgeBlock(const FixedEdge& e, int x, int y) {
        const std::int64_t dx = e.x1 - e.x0, dy = e.y1 - e.y0;
        const std::int64_t bias = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : -1;
        const std::int64_t v = dx * (y * kSub + kSub / 2 - e.y0) - dy * (x * kSub + kSub / 2 - e.x0) + bias;
        const auto step = static_cast<int>(-dy * kSub);  // from one pixel to the next
        left_ = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(v)), _mm_setr_epi32(0, step, 2 * step, 3 * step));
        right_ = _mm_add_epi32(left_, _mm_set1_epi32(4 * step));
        down_ = _mm_set1_epi32(static_cast<int>(dx * kSub));
    }

    // The pixels, one bit each from the first, outside this edge or `other`.
    unsigned OutsideEither(const EdgeBlock& other) const {
        return Signs(_mm_or_si128(left_, other.left_), _mm_or_si128(right_, other.right_));
    }
    unsigned Outside() const { return Signs(left_, right_); }

    void Down() {
        left_ = _mm_add_epi32(left_, down_);
        right_ = _mm_add_epi32(right_, down_);
    }

private:
    static unsigned Signs(__m128i l, __m128i r) {
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(l)) | _mm_movemask_ps(_mm_castsi128_ps(r)) << 4);
    }

    __m128i left_, right_, down_;
};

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

// A triangle's corners in 1/kSub pixels, wound the same way whichever way it was given; `area`
// (twice the signed area as given) is zero for a triangle flattened onto a line.
struct FixedTriangle {
    std::int64_t ax, ay, bx, by, cx, cy, area;
    RowSpan rows;  // whose pixel centres it reaches
    const Vertex *a, *b, *c;

    FixedTriangle(const Vertex& a0, const Vertex& b0, const Vertex& c0)
        : ax(Fixed(a0.position.x)), ay(Fixed(a0.position.y)), bx(Fixed(b0.position.x)), by(Fixed(b0.position.y)),
          cx(Fixed(c0.position.x)), cy(Fixed(c0.position.y)), a(&a0), b(&b0), c(&c0) {
        area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        rows = RowSpan::Within(std::min({ay, by, cy}), std::max({ay, by, cy}));
        if (area < 0) {
            std::swap(b, c);
            std::swap(bx, cx);
            std::swap(by, cy);
        }
    }
};

// How one triangle colours the pixels it covers: one colour, colours interpolated from its
// corners, or a texture tinted by them.
class TriangleShade {
public:
    [[gnu::always_inline]] TriangleShade(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture,
                                         float det)
        : colour_(a.color), origin_(a.position), texture_(texture),
          flat_(!texture && a.color == b.color && a.color == c.color),
          alphaOnly_(!texture && SameHue(a.color, b.color) && SameHue(a.color, c.color)),
          opaque_(a.color.a == 255 && b.color.a == 255 && c.color.a == 255) {
        if (flat_) return;
        const glm::vec2 p0 = a.position, p1 = b.position, p2 = c.position;
        const float invDet = 1.0f / det;
        auto plane = [&](auto get) { return MakePlane(get(a), get(b), get(c), p0, p1, p2, invDet); };
        a_ = plane([](const Vertex& v) { return float(v.color.a); });
        if (alphaOnly_) {
            rb_ = a.color.r | static_cast<std::uint32_t>(a.color.b) << 16;
            ga_ = a.color.g | 255u << 16;
            da_ = static_cast<int>(a_.ddx * 65536.0f);
            return;
        }
        r_ = plane([](const Vertex& v) { return float(v.color.r); });
        g_ = plane([](const Vertex& v) { return float(v.color.g); });
        b_ = plane([](const Vertex& v) { return float(v.color.b); });
        if (!texture) return;
        u_ = plane([](const Vertex& v) { return v.uv.x; });
        v_ = plane([](const Vertex& v) { return v.uv.y; });
    }

    // Paints pixels lo..hi of `row`, image row y.
    [[gnu::always_inline]] void Paint(Rgba8* row, std::int64_t lo, std::int64_t hi, int y) const {
        if (flat_) return FlatSpan(row, lo, hi, colour_);
        const float fx = static_cast<float>(lo) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        const glm::vec2 p0 = origin_;
        if (alphaOnly_) return AlphaSpan(row, lo, hi, rb_, ga_, a_.At(fx, fy, p0), da_);
        if (!texture_)
            return GradientSpan(row, lo, hi, {r_.At(fx, fy, p0), g_.At(fx, fy, p0), b_.At(fx, fy, p0), a_.At(fx, fy, p0)},
                                {r_.ddx, g_.ddx, b_.ddx, a_.ddx}, opaque_);
        float r = r_.At(fx, fy, p0), g = g_.At(fx, fy, p0), bl = b_.At(fx, fy, p0), al = a_.At(fx, fy, p0);
        float u = u_.At(fx, fy, p0), v = v_.At(fx, fy, p0);
        for (std::int64_t x = lo; x <= hi; ++x) {
            auto t = Sample(texture_->image(), u, v);
            constexpr float k = 1.0f / 255.0f;
            auto clampByte = [](float f) { return static_cast<int>(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
            Blend(row[x], clampByte(r * t[0] * k), clampByte(g * t[1] * k), clampByte(bl * t[2] * k),
                  clampByte(al * t[3] * k));
            r += r_.ddx;
            g += g_.ddx;
            bl += b_.ddx;
            al += a_.ddx;
            u += u_.ddx;
            v += v_.ddx;
        }
    }

private:
    static bool SameHue(Rgba8 p, Rgba8 q) { return p.r == q.r && p.g == q.g && p.b == q.b; }

    Rgba8 colour_;
    glm::vec2 origin_;
    const Texture* texture_;
    bool flat_, alphaOnly_, opaque_;
    std::uint32_t rb_ = 0, ga_ = 0;  // an alpha-only shade's colour in lanes
    int da_ = 0;                     // and its alpha step along a row, in 16.16
    Plane r_{}, g_{}, b_{}, a_{}, u_{}, v_{};
};

// Whether a triangle can change a pixel; gives the determinant its colour planes divide by.
bool Shows(const FixedTriangle& t, const Texture* texture, float& det) {
    if (t.area == 0 || (!texture && t.a->color.a == 0 && t.b->color.a == 0 && t.c->color.a == 0)) return false;
    const glm::vec2 p0 = t.a->position, p1 = t.b->position, p2 = t.c->position;
    det = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    return std::abs(det) >= 1e-12f;
}

// Whether the triangle at index i and the next one share the edge from i's third corner back
// to its first (a quad split along its diagonal, as every fan and soft edge of the draw list
// is), so the two are walked down their rows together.
bool PairsWithNext(const std::vector<std::uint32_t>& idx, std::uint32_t i, std::uint32_t end) {
    return i + 6 <= end && idx[i + 3] == idx[i] && idx[i + 4] == idx[i + 2];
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
    CutBands(height, threads == 1 ? 1 : std::max(1, std::min(threads * kBandsPerThread, height / kMinBandHeight)));
    shares_ = threads;
    commands_.clear();
    for (const DrawCommand& cmd : list.commands()) {
        const Texture* texture = (cmd.texture && !cmd.texture->image().empty()) ? cmd.texture : nullptr;
        commands_.push_back({ClipBox(cmd.clip), texture});
    }
    bins_.resize(static_cast<std::size_t>(shares_ * bands_));
    for (auto& bin : bins_) bin.clear();
    workSteps_.assign(static_cast<std::size_t>(shares_ * (height + 1)), 0.0f);
    Each(threads, shares_, [&](int share) { Bin(list, share); });
    bandTimes_.assign(static_cast<std::size_t>(bands_), 0.0);
    Each(threads, bands_, [&](int band) {
        const double start = WorkerPool::ThreadSeconds();
        DrawBand(list, band);
        bandTimes_[static_cast<std::size_t>(band)] = WorkerPool::ThreadSeconds() - start;
    });
    KeepRowWork(height);
}

void SoftwareRasterizer::CutBands(int height, int count) {
    // Rows of even work when the last list was of another size or drew nothing.
    const bool sameSize = rowWork_.size() == static_cast<std::size_t>(height);
    double total = sameSize ? std::accumulate(rowWork_.begin(), rowWork_.end(), 0.0) : 0.0;
    const bool known = total > 0.0;
    if (!known) total = height;
    auto work = [&](int y) { return known ? static_cast<double>(rowWork_[static_cast<std::size_t>(y)]) : 1.0; };
    bandTop_.assign(1, 0);
    double done = 0.0;
    for (int y = 0; y < height && static_cast<int>(bandTop_.size()) < count; ++y) {
        done += work(y);
        const bool even = done * count >= total * static_cast<double>(bandTop_.size());
        if (even && y + 1 - bandTop_.back() >= kMinBandHeight && height - (y + 1) >= kMinBandHeight)
            bandTop_.push_back(y + 1);
    }
    bandTop_.push_back(height);
    bands_ = static_cast<int>(bandTop_.size()) - 1;
    bandOf_.resize(static_cast<std::size_t>(height));
    for (int band = 0; band < bands_; ++band)
        std::fill(bandOf_.begin() + bandTop_[band], bandOf_.begin() + bandTop_[band + 1], band);
}

void SoftwareRasterizer::KeepRowWork(int height) {
    rowWork_.assign(static_cast<std::size_t>(height), 0.0f);
    for (int share = 0; share < shares_; ++share) {
        const float* steps = &workSteps_[static_cast<std::size_t>(share * (height + 1))];
        float level = 0.0f;
        for (int y = 0; y < height; ++y) rowWork_[static_cast<std::size_t>(y)] += level += steps[y];
    }
}

void SoftwareRasterizer::Bin(const DrawList& list, int share) {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    const std::size_t triangles = idx.size() / 3;
    const auto from = static_cast<std::uint32_t>(triangles * share / shares_ * 3);
    const auto to = static_cast<std::uint32_t>(triangles * (share + 1) / shares_ * 3);
    std::vector<Binned>* bins = &bins_[static_cast<std::size_t>(share * bands_)];
    float* work = &workSteps_[static_cast<std::size_t>(share * (target_.height() + 1))];
    const auto& cmds = list.commands();
    const float limit = static_cast<float>(target_.height());
    for (std::size_t c = 0; c < cmds.size(); ++c) {
        const PixelBox& box = commands_[c].box;
        if (box.x0 >= box.x1 || box.y0 >= box.y1) continue;
        // The share's triangles of this command: those whose first index falls in [from, to),
        // a pair going to the share of its first triangle.
        const std::uint32_t first = cmds[c].firstIndex;
        const std::uint32_t end = first + cmds[c].indexCount - cmds[c].indexCount % 3;
        std::uint32_t i = first;
        if (i < from) {
            i += (from - i + 2) / 3 * 3;
            // Pairs are taken greedily from the start of each run of linked triangles.
            std::uint32_t linked = 0;
            for (std::uint32_t k = i; k >= first + 3 && PairsWithNext(idx, k - 3, end); k -= 3) ++linked;
            if (linked % 2 == 1) i += 3;
        }
        while (i < std::min(end, to)) {
            const bool pair = PairsWithNext(idx, i, end);
            const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
            const glm::vec2 e = pair ? v[idx[i + 5]].position : a;
            const Binned binned{i, static_cast<std::uint32_t>(c), pair};
            i += pair ? 6 : 3;
            const int top = std::max(box.y0, FloorInt(std::clamp(std::min({a.y, b.y, d.y, e.y}), 0.0f, limit)));
            const int bottom = std::min(box.y1, CeilInt(std::clamp(std::max({a.y, b.y, d.y, e.y}), 0.0f, limit)));
            const float left = std::max(static_cast<float>(box.x0), std::min({a.x, b.x, d.x, e.x}));
            const float right = std::min(static_cast<float>(box.x1), std::max({a.x, b.x, d.x, e.x}));
            if (top >= bottom || right < left || left >= static_cast<float>(box.x1)) continue;
            const int last = bandOf_[static_cast<std::size_t>(bottom - 1)];
            for (int band = bandOf_[static_cast<std::size_t>(top)]; band <= last; ++band) bins[band].push_back(binned);
            const float perRow = right - left + kRowWork + kShapeWork / static_cast<float>(bottom - top);
            work[top] += perRow;
            work[bottom] -= perRow;
        }
    }
}

void SoftwareRasterizer::DrawBand(const DrawList& list, int band) {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    const int y0 = bandTop_[static_cast<std::size_t>(band)], y1 = bandTop_[static_cast<std::size_t>(band) + 1];
    for (int share = 0; share < shares_; ++share) {
        for (const Binned& t : bins_[static_cast<std::size_t>(share * bands_ + band)]) {
            const Command& cmd = commands_[t.command];
            PixelBox box = cmd.box;
            box.y0 = std::max(box.y0, y0);
            box.y1 = std::min(box.y1, y1);
            const Vertex& a = v[idx[t.firstIndex]];
            const Vertex& b = v[idx[t.firstIndex + 1]];
            const Vertex& c = v[idx[t.firstIndex + 2]];
            if (t.pair) DrawPair(a, b, c, v[idx[t.firstIndex + 5]], cmd.texture, box);
            else DrawTriangle(a, b, c, cmd.texture, box);
        }
    }
}

// The rows a triangle's (or a pair's) corners reach inside the box, and the columns.
[[gnu::always_inline]] inline SoftwareRasterizer::PixelBox SoftwareRasterizer::Reach(std::initializer_list<const Vertex*> corners, const PixelBox& box) {
    float minX = kLimit, minY = kLimit, maxX = -kLimit, maxY = -kLimit;
    for (const Vertex* v : corners) {
        minX = std::min(minX, v->position.x);
        minY = std::min(minY, v->position.y);
        maxX = std::max(maxX, v->position.x);
        maxY = std::max(maxY, v->position.y);
    }
    return {std::max(box.x0, FloorInt(std::max(minX, -kLimit))), std::max(box.y0, FloorInt(std::max(minY, -kLimit))),
            std::min(box.x1, CeilInt(std::min(maxX, kLimit))), std::min(box.y1, CeilInt(std::min(maxY, kLimit)))};
}

void SoftwareRasterizer::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture,
                                      const PixelBox& box) {
    const FixedTriangle t(a, b, c);
    float det = 0.0f;
    if (!Shows(t, texture, det)) return;
    const PixelBox reach = Reach({&a, &b, &c}, box);
    if (reach.y0 >= reach.y1 || reach.x0 >= reach.x1) return;
    const RowSpan rows = t.rows.Meet({reach.y0, reach.y1 - 1});
    EdgeWalk e0{t.ax, t.ay, t.bx, t.by, rows}, e1{t.bx, t.by, t.cx, t.cy, rows}, e2{t.cx, t.cy, t.ax, t.ay, rows};
    const TriangleShade shade(*t.a, *t.b, *t.c, texture, det);
    Rgba8* const pixels = target_.data();
    const std::ptrdiff_t stride = target_.width();
    for (int y = rows.first; y <= rows.last; ++y) {
        std::int64_t lo = reach.x0, hi = reach.x1 - 1;
        e0.Narrow(y, lo, hi);
        e1.Narrow(y, lo, hi);
        e2.Narrow(y, lo, hi);
        if (lo <= hi) shade.Paint(pixels + y * stride, lo, hi, y);
    }
}

void SoftwareRasterizer::DrawPair(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                                  const Texture* texture, const PixelBox& box) {
    // The first triangle is a, b, c and the second a, c, d: walked together, the edge they share
    // gives each row's pixels on its first triangle's side to the first and the rest to the
    // second, as the tie rule gives them when they are drawn one by one.
    const FixedTriangle first(a, b, c), second(a, c, d);
    float det1 = 0.0f, det2 = 0.0f;
    if (!Shows(first, texture, det1) || !Shows(second, texture, det2) || (first.area < 0) != (second.area < 0)) {
        DrawTriangle(a, b, c, texture, box);
        DrawTriangle(a, c, d, texture, box);
        return;
    }
    const PixelBox reach = Reach({&a, &b, &c, &d}, box);
    if (reach.y0 >= reach.y1 || reach.x0 >= reach.x1) return;
    const RowSpan inReach{reach.y0, reach.y1 - 1};
    const RowSpan rows1 = first.rows.Meet(inReach), rows2 = second.rows.Meet(inReach);
    const RowSpan rows{std::min(rows1.first, rows2.first), std::max(rows1.last, rows2.last)};
    // The shared edge as the first triangle winds it, and the other two edges of each.
    const FixedTriangle& p = first;
    const FixedTriangle& q = second;
    const bool turned = first.area < 0;  // then the shared edge is each one's first, not its third
    const FixedEdge shared = turned ? FixedEdge{p.ax, p.ay, p.bx, p.by} : FixedEdge{p.cx, p.cy, p.ax, p.ay};
    const FixedEdge e0 = turned ? FixedEdge{p.bx, p.by, p.cx, p.cy} : FixedEdge{p.ax, p.ay, p.bx, p.by};
    const FixedEdge e1 = turned ? FixedEdge{p.cx, p.cy, p.ax, p.ay} : FixedEdge{p.bx, p.by, p.cx, p.cy};
    const FixedEdge f0 = turned ? FixedEdge{q.ax, q.ay, q.bx, q.by} : FixedEdge{q.bx, q.by, q.cx, q.cy};
    const FixedEdge f1 = turned ? FixedEdge{q.bx, q.by, q.cx, q.cy} : FixedEdge{q.cx, q.cy, q.ax, q.ay};
    const TriangleShade shade1(*first.a, *first.b, *first.c, texture, det1);
    const TriangleShade shade2(*second.a, *second.b, *second.c, texture, det2);
    Rgba8* const pixels = target_.data();
    const std::ptrdiff_t stride = target_.width();
    auto paint = [&](int y, std::int64_t lo1, std::int64_t hi1, std::int64_t lo2, std::int64_t hi2)
                     __attribute__((always_inline)) {
        Rgba8* row = pixels + y * stride;
        if (lo1 <= hi1) shade1.Paint(row, lo1, hi1, y);
        if (lo2 <= hi2) shade2.Paint(row, lo2, hi2, y);
    };
    const std::int64_t across = std::max({p.ax, p.bx, p.cx, q.bx, q.cx}) - std::min({p.ax, p.bx, p.cx, q.bx, q.cx});
    const std::int64_t down = std::max({p.ay, p.by, p.cy, q.by, q.cy}) - std::min({p.ay, p.by, p.cy, q.by, q.cy});
    if (reach.x1 - reach.x0 <= kBlock && across <= kSmallShape * kSub && down <= kSmallShape * kSub) {
        // Every edge's half-plane holds its whole triangle, so each bounds every row of it, and
        // the three leave no pixel on a row the triangle does not reach.
        auto block = [&](const FixedEdge& e) { return EdgeBlock{e, reach.x0, rows.first}; };
        EdgeBlock s = block(shared), a0 = block(e0), a1 = block(e1), b0 = block(f0), b1 = block(f1);
        const unsigned columns = (1u << (reach.x1 - reach.x0)) - 1;
        auto leftmost = [&](unsigned m) { return reach.x0 + std::countr_zero(m); };
        auto rightmost = [&](unsigned m) { return reach.x0 + 31 - std::countl_zero(m); };
        for (int y = rows.first; y <= rows.last; ++y) {
            const unsigned out = s.Outside();
            const unsigned m1 = ~(a0.OutsideEither(a1) | out) & columns;
            const unsigned m2 = ~b0.OutsideEither(b1) & out & columns;
            paint(y, m1 ? leftmost(m1) : 0, m1 ? rightmost(m1) : -1, m2 ? leftmost(m2) : 0, m2 ? rightmost(m2) : -1);
            s.Down();
            a0.Down();
            a1.Down();
            b0.Down();
            b1.Down();
        }
        return;
    }
    auto walk = [&](const FixedEdge& e) { return EdgeWalk{e.x0, e.y0, e.x1, e.y1, rows}; };
    EdgeWalk sharedWalk = walk(shared), w0 = walk(e0), w1 = walk(e1), v0 = walk(f0), v1 = walk(f1);
    for (int y = rows.first; y <= rows.last; ++y) {
        // A row outside a triangle's reach has none of its edges to bound it.
        std::int64_t lo1 = reach.x0, hi1 = rows1.Holds(y) ? reach.x1 - 1 : lo1 - 1;
        std::int64_t lo2 = reach.x0, hi2 = rows2.Holds(y) ? reach.x1 - 1 : lo2 - 1;
        w0.Narrow(y, lo1, hi1);
        w1.Narrow(y, lo1, hi1);
        sharedWalk.Split(y, lo1, hi1, lo2, hi2);
        v0.Narrow(y, lo2, hi2);
        v1.Narrow(y, lo2, hi2);
        paint(y, lo1, hi1, lo2, hi2);
    }
}

}  // namespace rt
