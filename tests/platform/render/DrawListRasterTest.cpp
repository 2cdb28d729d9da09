// Shapes of the 2D drawing API rasterized in software: chosen pixels inside, outside and on the
// edges of each shape.
#include "platform/render/DrawList.hpp"
#include "platform/render/SoftwareRasterizer.hpp"
#include "platform/render/Texture.hpp"

#include "platform/render/FourTexels.hpp"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace rt;

namespace {

constexpr Rgba8 kBack{10, 20, 30, 255};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct Probe {
    int x, y;
    Rgba8 expected;
};

struct ShapeCase {
    std::string name;
    std::function<void(DrawList&)> draw;
    std::vector<Probe> probes;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

Image Render(const std::function<void(DrawList&)>& draw, int w = 64, int h = 64) {
    Image image(w, h, kBack);
    DrawList list({float(w), float(h)});
    draw(list);
    SoftwareRasterizer(image).Draw(list);
    return image;
}

// Half red over the background, rounded the way the blender rounds.
constexpr Rgba8 kHalfRed{133, 10, 15, 255};

class ShapePixels : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapePixels, ProbesMatch) {
    const ShapeCase& c = GetParam();
    Image image = Render(c.draw);
    for (const Probe& p : c.probes) {
        Rgba8 got = image.At(p.x, p.y);
        EXPECT_NEAR(got.r, p.expected.r, 2) << "at " << p.x << "," << p.y;
        EXPECT_NEAR(got.g, p.expected.g, 2) << "at " << p.x << "," << p.y;
        EXPECT_NEAR(got.b, p.expected.b, 2) << "at " << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapePixels,
    ::testing::Values(
        // Whole-pixel edges stay crisp: the pixels either side of the edge are all in or all out.
        ShapeCase{"rect", [](DrawList& d) { d.FillRect({{10, 10}, {30, 20}}, kRed); },
                  {{10, 10, {255, 0, 0, 255}}, {29, 19, {255, 0, 0, 255}}, {9, 10, kBack}, {30, 15, kBack},
                   {15, 9, kBack}, {15, 20, kBack}}},
        // Two translucent triangles share the rectangle's diagonal; no pixel is covered twice.
        ShapeCase{"translucent rect diagonal",
                  [](DrawList& d) { d.FillRect({{0, 0}, {40, 40}}, {1, 0, 0, 0.5f}); },
                  {{0, 0, kHalfRed}, {20, 20, kHalfRed}, {13, 13, kHalfRed}, {39, 39, kHalfRed}, {5, 30, kHalfRed}}},
        ShapeCase{"alpha stack",
                  [](DrawList& d) {
                      d.PushAlpha(0.5f);
                      d.FillRect({{0, 0}, {20, 20}}, kRed);
                      d.PopAlpha();
                      d.FillRect({{30, 0}, {40, 10}}, kRed);
                  },
                  {{10, 10, kHalfRed}, {35, 5, {255, 0, 0, 255}}}},
        // A half-covered edge pixel is a blend, not all or nothing.
        ShapeCase{"soft edge", [](DrawList& d) { d.FillRect({{10.5f, 10}, {30, 20}}, kRed); },
                  {{10, 15, kHalfRed}, {11, 15, {255, 0, 0, 255}}, {9, 15, kBack}}},
        ShapeCase{"circle", [](DrawList& d) { d.FillCircle({32, 32}, 10, kRed); },
                  {{32, 32, {255, 0, 0, 255}}, {32, 23, {255, 0, 0, 255}}, {32, 20, kBack}, {40, 40, kBack},
                   {25, 25, {255, 0, 0, 255}}}},
        ShapeCase{"clip rect",
                  [](DrawList& d) {
                      d.PushClipRect({{0, 0}, {32, 64}});
                      d.FillCircle({32, 32}, 20, kRed);
                      d.PopClipRect();
                  },
                  {{31, 32, {255, 0, 0, 255}}, {32, 32, kBack}, {45, 32, kBack}}},
        // The notch of a concave polygon stays empty.
        ShapeCase{"concave polygon",
                  [](DrawList& d) {
                      std::vector<glm::vec2> arrow{{0, 0}, {40, 0}, {40, 40}, {0, 40}, {20, 20}};
                      d.FillPolygon(arrow, kRed);
                  },
                  {{30, 20, {255, 0, 0, 255}}, {5, 20, kBack}, {5, 2, {255, 0, 0, 255}}, {5, 38, {255, 0, 0, 255}}}},
        // A y-up frame as the UI camera pushes: local (0, 0) is the bottom-left pixel.
        ShapeCase{"flipped transform",
                  [](DrawList& d) {
                      d.PushTransform(glm::mat3(1, 0, 0, 0, -1, 0, 0, 64, 1));
                      d.FillRect({{0, 0}, {10, 5}}, kRed);
                      d.PopTransform();
                  },
                  {{0, 63, {255, 0, 0, 255}}, {9, 59, {255, 0, 0, 255}}, {0, 58, kBack}, {10, 63, kBack}}},
        ShapeCase{"stroke inside rect",
                  [](DrawList& d) { d.StrokeRect({{10, 10}, {50, 50}}, kWhite, 4); },
                  {{10, 30, {255, 255, 255, 255}}, {13, 30, {255, 255, 255, 255}}, {15, 30, kBack}, {9, 30, kBack},
                   {30, 30, kBack}}},
        ShapeCase{"line", [](DrawList& d) { d.Line({0, 30.5f}, {64, 30.5f}, kWhite, 3); },
                  {{20, 30, {255, 255, 255, 255}}, {20, 29, {255, 255, 255, 255}}, {20, 31, {255, 255, 255, 255}},
                   {20, 27, kBack}, {20, 33, kBack}}},
        // The upper half of a disc, from 0 to pi in a y-down frame.
        ShapeCase{"pie", [](DrawList& d) { d.FillPie({32, 32}, 20, 0, glm::pi<float>(), kRed); },
                  {{32, 40, {255, 0, 0, 255}}, {32, 24, kBack}}},
        ShapeCase{"ring", [](DrawList& d) { d.FillRing({32, 32}, 10, 20, 0, glm::two_pi<float>(), kRed); },
                  {{32, 32, kBack}, {32, 47, {255, 0, 0, 255}}, {17, 32, {255, 0, 0, 255}}, {32, 60, kBack}}},
        ShapeCase{"gradient",
                  [](DrawList& d) {
                      d.FillRectGradient({{0, 0}, {64, 64}}, {0, 0, 0, 1}, {0, 0, 0, 1}, kWhite, kWhite);
                  },
                  {{10, 0, {2, 2, 2, 255}}, {10, 32, {129, 129, 129, 255}}, {10, 63, {253, 253, 253, 255}}}},
        // The same colour top and bottom, see-through: each row one colour, blended over.
        ShapeCase{"translucent_rows",
                  [](DrawList& d) {
                      const Color half{1, 0, 0, 0.5f};
                      d.FillRectGradient({{0, 0}, {64, 64}}, half, half, half, half);
                  },
                  {{10, 10, kHalfRed}, {32, 32, kHalfRed}, {60, 50, kHalfRed}}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(DrawListTexture, SamplesTintedTexelsBilinearly) {
    Image strip(4, 1, {255, 255, 255, 255});
    strip.Set(2, 0, {255, 255, 255, 0});
    strip.Set(3, 0, {255, 255, 255, 0});
    Texture texture(strip);
    Image image = Render([&](DrawList& d) { d.DrawTexture(texture, {{0, 0}, {40, 10}}, {{0, 0}, {1, 1}}, {0, 1, 0, 1}); });
    EXPECT_EQ(image.At(2, 5), (Rgba8{0, 255, 0, 255}));   // opaque texels, tinted green
    EXPECT_EQ(image.At(10, 5), (Rgba8{0, 255, 0, 255}));  // between two opaque texels
    EXPECT_EQ(image.At(38, 5), kBack);                   // transparent texels
    EXPECT_EQ(image.At(2, 12), kBack);                   // below the quad
    Rgba8 between = image.At(19, 5);                     // halfway from opaque to transparent
    EXPECT_GT(between.g, 100);
    EXPECT_LT(between.g, 160);
}

TEST(DrawListAppend, CachedGeometryMovesAndKeepsTheCurrentClip) {
    DrawList cached = DrawList::Unclipped();
    cached.FillRect({{-5, -5}, {5, 5}}, kRed);
    Image image = Render([&](DrawList& d) {
        d.PushClipRect({{0, 0}, {32, 64}});
        d.Append(cached, {30, 20});
        d.PopClipRect();
    });
    EXPECT_EQ(image.At(26, 16), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(31, 24), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(32, 20), kBack);  // clipped
    EXPECT_EQ(image.At(24, 20), kBack);  // outside the moved box
}

// Appends whose copies wait (the frame copies them on worker threads, in any order) make the
// same list as appends copied at once: vertices moved and faded, indices moved past what came
// before, commands clipped.
TEST(DrawListAppend, CopiesMadeLaterInAnyOrderGiveTheSameList) {
    DrawList first = DrawList::Unclipped(), second = DrawList::Unclipped();
    first.FillCircle({0, 0}, 6, kRed);
    second.FillRect({{-4, -4}, {4, 4}}, kWhite);
    second.Line({-6, 0}, {6, 0}, kRed, 2);
    auto build = [&](DrawList& d) {
        d.FillRect({{0, 0}, {8, 8}}, kWhite);
        d.PushAlpha(0.5f);
        d.Append(first, {20, 20});
        d.PopAlpha();
        d.PushClipRect({{0, 0}, {40, 64}});
        d.Append(second, {36, 30});
        d.PopClipRect();
        d.Append(first, {50, 50});
    };
    DrawList now({64, 64}), later({64, 64});
    build(now);
    later.DeferAppends(true);
    build(later);
    ASSERT_EQ(later.appendsWaiting(), 3u);
    for (std::size_t i = later.appendsWaiting(); i-- > 0;) later.CopyAppended(i);
    later.AppendsCopied();
    ASSERT_EQ(later.vertices().size(), now.vertices().size());
    for (std::size_t i = 0; i < now.vertices().size(); ++i) {
        EXPECT_EQ(later.vertices()[i].position, now.vertices()[i].position) << i;
        EXPECT_EQ(later.vertices()[i].color, now.vertices()[i].color) << i;
    }
    EXPECT_EQ(later.indices(), now.indices());
    ASSERT_EQ(later.commands().size(), now.commands().size());
    for (std::size_t c = 0; c < now.commands().size(); ++c) {
        EXPECT_EQ(later.commands()[c].firstIndex, now.commands()[c].firstIndex);
        EXPECT_EQ(later.commands()[c].indexCount, now.commands()[c].indexCount);
        EXPECT_EQ(later.commands()[c].clip, now.commands()[c].clip);
    }
    EXPECT_EQ(later.vertices()[8].color.a, 128) << "the first append's first corner, at half alpha";
}

TEST(DrawListState, UnbalancedPopsThrowAndCommandsSplitByClip) {
    DrawList d({64, 64});
    EXPECT_THROW(d.PopTransform(), std::logic_error);
    EXPECT_THROW(d.PopClipRect(), std::logic_error);
    EXPECT_THROW(d.PopAlpha(), std::logic_error);
    d.FillRect({{0, 0}, {10, 10}}, kRed);
    d.FillRect({{20, 0}, {30, 10}}, kRed);
    d.PushClipRect({{0, 0}, {16, 16}});
    d.FillRect({{0, 0}, {10, 10}}, kRed);
    d.PopClipRect();
    ASSERT_EQ(d.commands().size(), 2u);
    EXPECT_EQ(d.commands()[1].clip, (Rect{{0, 0}, {16, 16}}));
    // Shapes wholly outside the clip add nothing.
    std::size_t before = d.indices().size();
    d.FillCircle({-50, -50}, 5, kRed);
    EXPECT_EQ(d.indices().size(), before);
}

}  // namespace

namespace {

// Shapes across many bands and clip rectangles, translucent over each other, a texture, a
// backdrop and triangles reaching far off the image.
DrawList BusyList() {
    const Texture& texture = FourTexels();
    DrawList list({640, 360});
    list.FillRectGradient({{0, 0}, {640, 360}}, {0.3f, 0.5f, 0.9f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.1f, 0.1f, 0.2f, 1},
                          {0.1f, 0.1f, 0.2f, 1});
    for (int i = 0; i < 400; ++i) {
        glm::vec2 c(17.0f * (i % 37) + 3.3f, 9.7f * (i % 41) + 1.1f);
        if (i % 50 == 0) list.PushClipRect({c - glm::vec2(40, 30), c + glm::vec2(120, 90)});
        list.FillCircle(c, 6.0f + (i % 9), {0.2f + 0.002f * i, 0.5f, 0.9f - 0.002f * i, 0.6f});
        list.StrokeRect({c - glm::vec2(8, 5), c + glm::vec2(9, 12)}, {1, 1, 1, 0.5f}, 1.5f);
        if (i % 50 == 49) list.PopClipRect();
        if (i % 40 == 0) list.DrawTexture(texture, {c, c + glm::vec2(30, 50)}, {{0, 0}, {1, 1}}, {1, 1, 1, 0.8f});
    }
    const glm::vec2 far[] = {{-5e6f, -3e6f}, {320, 5e6f}, {6e6f, 100}};
    list.FillPolygon(far, {0.9f, 0.8f, 0.1f, 0.3f});
    return list;
}

// Many small shapes crowded into the top rows over a backdrop: the bands that follow a list
// like it are cut thin at the top, and those after BusyList again.
DrawList CrowdAtTop() {
    DrawList list({640, 360});
    list.FillRect({{0, 0}, {640, 360}}, {0.2f, 0.3f, 0.1f, 1});
    for (int i = 0; i < 1500; ++i)
        list.FillRect({{0.37f * i, 0.5f + i % 7}, {0.37f * i + 3.0f, 2.5f + i % 11}}, {0.9f, 0.1f, 0.004f * (i % 200), 0.7f});
    return list;
}

TEST(SoftwareRasterizerBands, EveryNumberOfThreadsDrawsThePictureOfOnePass) {
    // Bands are cut by the list drawn before, so each list follows one of a different shape.
    const std::array<DrawList, 3> lists{BusyList(), CrowdAtTop(), BusyList()};
    std::vector<Image> single;
    for (const DrawList& list : lists) {
        ASSERT_GT(list.indices().size(), 2000u * 3);  // large enough to be split into bands
        SoftwareRasterizer(single.emplace_back(640, 360, kBack), 1).Draw(list);
    }
    for (int threads : {0, 2, 3, 5, 8}) {
        Image banded(640, 360, kBack);
        SoftwareRasterizer rasterizer(banded, threads);
        for (std::size_t frame = 0; frame < lists.size(); ++frame) {  // the kept bins start empty every frame
            rasterizer.Draw(lists[frame]);
            int differing = 0;
            for (int y = 0; y < 360; ++y)
                for (int x = 0; x < 640; ++x) differing += single[frame].At(x, y) != banded.At(x, y);
            EXPECT_EQ(differing, 0) << threads << " threads, frame " << frame;
            SoftwareRasterizer(banded, 1).Clear(kBack);
        }
    }
}

}  // namespace
