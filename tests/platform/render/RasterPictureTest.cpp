// The rasterizer against a picture it drew before its inner loops changed: pixel for pixel, with
// the shapes most likely to show a fault in how neighbouring triangles are walked together —
// slivers thinner than a pixel, edges and corners exactly on pixel centres, shapes crossing the
// bands the threads split the image into, colours that differ per corner, concave outlines and
// textures.
#include "platform/render/DrawList.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/SoftwareRasterizer.hpp"
#include "platform/render/Texture.hpp"

#include "platform/render/FourTexels.hpp"
#include "support/PictureMatch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace rt;

namespace {

constexpr int kWidth = 640, kHeight = 360;

std::string Fixture() { return std::string(KESTRUNE_TEST_DIR) + "/fixtures/raster/awkward_shapes.png"; }

void DrawAwkwardShapes(DrawList& list) {
    const Texture& texture = FourTexels();
    list.FillRectGradient({{0, 0}, {kWidth, kHeight}}, {0.3f, 0.5f, 0.9f, 1}, {0.8f, 0.5f, 0.2f, 1},
                          {0.1f, 0.1f, 0.2f, 1}, {0.1f, 0.6f, 0.2f, 1});
    // Slivers at many angles, from hairlines to two pixels, long enough to cross several bands.
    for (int i = 0; i < 48; ++i) {
        const float angle = 0.131f * static_cast<float>(i), length = 40.0f + 3.0f * static_cast<float>(i % 7);
        const glm::vec2 from(20.0f + 12.5f * static_cast<float>(i), 30.0f + 2.25f * static_cast<float>(i % 5));
        const glm::vec2 to = from + length * glm::vec2(std::cos(angle), std::sin(angle));
        list.Line(from, to, {1, 1 - 0.02f * static_cast<float>(i), 0.3f, 0.9f}, 0.2f + 0.04f * static_cast<float>(i));
    }
    // Edges and corners on pixel centres, on pixel borders and a hair either side.
    for (int i = 0; i < 12; ++i) {
        const float o = 0.5f * static_cast<float>(i % 4) + (i >= 8 ? 0.001f : 0.0f) - (i >= 4 && i < 8 ? 0.001f : 0.0f);
        const glm::vec2 at(20.0f + 50.0f * static_cast<float>(i) + o, 110.0f + o);
        list.FillRect({at, at + glm::vec2(30.5f, 17.0f)}, {0.9f, 0.2f, 0.1f, i % 2 ? 0.5f : 1.0f});
        const glm::vec2 tri[] = {at + glm::vec2(0, 20.5f), at + glm::vec2(30, 20.5f), at + glm::vec2(15.5f, 45)};
        list.FillPolygon(tri, {0.1f, 0.9f, 0.4f, 0.7f});
    }
    // Tall shapes over many bands, with a colour per corner and translucent.
    for (int i = 0; i < 10; ++i) {
        const float x = 15.0f + 63.0f * static_cast<float>(i);
        const Color c0{0.9f, 0.1f, 0.1f, 0.8f}, c1{0.1f, 0.9f, 0.1f, 0.4f}, c2{0.1f, 0.1f, 0.9f, 1}, c3{1, 1, 1, 0.6f};
        list.FillRectGradient({{x, 160.3f}, {x + 20.7f, 350.6f}}, c0, c1, c2, c3);
        list.FillCircle({x + 40.0f, 200.0f + 13.3f * static_cast<float>(i)}, 3.0f + 6.0f * static_cast<float>(i % 4),
                        c1);
        list.StrokeCircle({x + 30.0f, 290.0f}, 25.0f, c0, 1.0f + 0.5f * static_cast<float>(i % 3));
        const glm::vec2 arrow[] = {{x, 170}, {x + 50, 190}, {x + 20, 230}, {x + 45, 300}, {x + 5, 260}};
        list.FillPolygon(arrow, c3);
        const glm::vec2 slant[] = {{x + 2, 330}, {x + 58, 331}, {x + 60, 332.5f}, {x + 1, 331.8f}};
        const Color corners[] = {c0, c1, c2, c3};
        list.FillPolygon(slant, corners);
    }
    list.StrokeRoundedRect({{300.5f, 120.5f}, {600.5f, 340.5f}}, 30, {1, 1, 0.5f, 0.7f}, 3);
    list.DrawTexture(texture, {{400.3f, 150.6f}, {470.1f, 260.2f}}, {{0, 0}, {1, 1}}, {1, 1, 1, 0.8f});
    // Shapes smaller than a pixel, and one reaching far beyond the image.
    for (int i = 0; i < 40; ++i)
        list.FillCircle({5.0f + 15.9f * static_cast<float>(i), 355.0f}, 0.2f + 0.05f * static_cast<float>(i), {1, 1, 1, 1});
    const glm::vec2 far[] = {{-5e6f, -3e6f}, {320, 5e6f}, {6e6f, 100}};
    list.FillPolygon(far, {0.9f, 0.8f, 0.1f, 0.3f});
}

DrawList AwkwardShapes() {
    DrawList list({kWidth, kHeight});
    DrawAwkwardShapes(list);
    return list;
}

int Differing(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.At(x, y) != b.At(x, y);
    return differing;
}

TEST(SoftwareRasterizerPicture, AwkwardShapesDrawThePictureDrawnBefore) {
    const DrawList list = AwkwardShapes();
    ASSERT_GT(list.indices().size(), 2000u * 3);  // large enough to be split into bands and shares
    const Image expected = PngFile::Read(Fixture());
    ASSERT_EQ(expected.width(), kWidth);
    ASSERT_EQ(expected.height(), kHeight);
    // Different numbers of threads split the list between them at different triangles, some
    // between the two halves of a quad.
    for (int threads : {1, 0, 2, 3, 5, 7}) {
        Image image(kWidth, kHeight, {10, 20, 30, 255});
        SoftwareRasterizer(image, threads).Draw(list);
        EXPECT_EQ(Differing(image, expected), 0) << threads << " threads";
    }
}

// Shapes reaching only a few columns are tested pixel by pixel, wider ones walked edge by edge:
// clipped to a narrow column, the shapes cover there the pixels they cover unclipped, also the
// one far larger than the image. Colours that vary are stepped from each run's first pixel, so
// a run cut short may round a step differently: within rounding, as the reference pictures.
TEST(SoftwareRasterizerPicture, NarrowColumnsShowThePixelsOfTheWholePicture) {
    const Rgba8 back{10, 20, 30, 255};
    Image whole(kWidth, kHeight, back);
    SoftwareRasterizer(whole, 1).Draw(AwkwardShapes());
    for (int width : {1, 4, 5, 8, 9}) {
        for (int x = 3; x + width <= kWidth; x += 37) {
            DrawList list({kWidth, kHeight});
            list.PushClipRect({{static_cast<float>(x), 0}, {static_cast<float>(x + width), kHeight}});
            DrawAwkwardShapes(list);
            list.PopClipRect();
            Image column(kWidth, kHeight, back), expected(kWidth, kHeight, back);
            SoftwareRasterizer(column, 1).Draw(list);
            for (int y = 0; y < kHeight; ++y)
                for (int cx = x; cx < x + width; ++cx) expected.Set(cx, y, whole.At(cx, y));
            const PictureDifference d = ComparePictures(column, expected);
            EXPECT_EQ(d.differing, 0) << width << " columns from " << x << ", first at " << d.firstX << ", " << d.firstY;
        }
    }
}

}  // namespace
