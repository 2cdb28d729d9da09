/*
 * Draws sprites offscreen with partial fills and reads single pixels to see which part was
 * painted. A table of cases sets type, amount, origin and direction on a white-on-black sprite,
 * and each probe expects red 255 or 0. A second test cuts shapes with the fill sector directly and
 * counts the pieces, which pixels alone would not show. The last one covers empty and unknown
 * sprite names.
 */
#include "platform/ui/UiFixture.hpp"

#include <vector>

namespace {

using rt::ui::FillType;
using testing_ui::UiTest;

struct FillProbe {
    glm::vec2 ui;  // on the 100 x 100 sprite at the screen centre
    bool shown;
};

struct FillCase {
    const char* what;
    FillType type;
    float amount;
    // Counted per type: 0 is left and 1 right for horizontal, 0 bottom and 1 top for vertical, and
    // 0 top, 1 right, 2 bottom for radial.
    int origin;
    bool clockwise;
    std::vector<FillProbe> probes;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its text instead
// of dumping its bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }

// Horizontal 0.3 from the left covers x -50 to -20, so -40 is painted and -15 is not.
const FillCase kFillCases[] = {
    {"simple ignores the amount", FillType::Simple, 0.3f, 0, true, {{{0, 0}, true}, {{30, 30}, true}}},
    {"horizontal from the left", FillType::Horizontal, 0.3f, 0, true, {{{-40, 0}, true}, {{-15, 0}, false}, {{40, 0}, false}}},
    {"horizontal from the right", FillType::Horizontal, 0.3f, 1, true, {{{40, 0}, true}, {{15, 0}, false}}},
    {"vertical from the bottom", FillType::Vertical, 0.25f, 0, true, {{{0, -40}, true}, {{0, -20}, false}}},
    {"vertical from the top", FillType::Vertical, 0.25f, 1, true, {{{0, 40}, true}, {{0, 20}, false}}},
    {"radial eighth from the top", FillType::Radial360, 0.125f, 0, true, {{{10, 40}, true}, {{40, 10}, false}, {{-10, 40}, false}}},
    {"radial quarter clockwise", FillType::Radial360, 0.25f, 0, true, {{{20, 30}, true}, {{-20, 30}, false}, {{20, -30}, false}}},
    {"radial quarter counter-clockwise", FillType::Radial360, 0.25f, 0, false, {{{-20, 30}, true}, {{20, 30}, false}}},
    {"radial half from the right", FillType::Radial360, 0.5f, 1, true, {{{0, -30}, true}, {{-30, -10}, true}, {{0, 30}, false}}},
    {"radial three quarters from the bottom", FillType::Radial360, 0.75f, 2, true,
     {{{-30, -30}, true}, {{-30, 30}, true}, {{30, 30}, true}, {{30, -30}, false}}},
    {"radial past full is full", FillType::Radial360, 1.5f, 3, true, {{{30, -30}, true}, {{-30, 30}, true}}},
    {"empty radial", FillType::Radial360, 0.0f, 0, true, {{{0, 30}, false}, {{30, 0}, false}}},
};

class SpriteFillTest : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SpriteFillTest, FillShowsThePartOfTheSpriteItCovers) {
    const FillCase& c = GetParam();
    // Both shapes share the probes, so each probe must stay within the circle's radius of 50; the
    // farthest, (30, 30), is about 42 out.
    for (const char* painter : {"rect", "circle"}) {
        rt::GameObject* go = Place("Bar", {0, 0});
        rt::ui::Sprite* s = AddSprite(go, 100, 100, painter);
        s->fillType = c.type;
        s->fillAmount = c.amount;
        s->fillOrigin = c.origin;
        s->fillClockwise = c.clockwise;
        const rt::Image image = Render();
        for (const FillProbe& p : c.probes)
            EXPECT_EQ(At(image, p.ui).r, p.shown ? 255 : 0) << painter << " at " << p.ui.x << "," << p.ui.y;
        // Without this the first painter's bar would still be drawn under the second one.
        rt::DestroyImmediate(go);
    }
}

INSTANTIATE_TEST_SUITE_P(Fills, SpriteFillTest, ::testing::ValuesIn(kFillCases));

TEST(SpriteFillSector, ARadialFillOfAConvexShapeIsOneOutlineWithoutSeams) {
    // Three quarters of a square around its centre: one outline, so no edge inside the fill.
    const rt::ui::Sector sector = rt::ui::Sprite::FillSector(0.75f, 0, true, rt::Rect::FromCenter({0, 0}, {100, 100}));
    const auto pieces = sector.Cut({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].front(), glm::vec2(0, 0));
    // Shapes beside the centre are cut by pieces of at most half a turn (here split at -45 degrees).
    EXPECT_EQ(sector.Cut({{60, -10}, {80, -10}, {80, 10}, {60, 10}}).size(), 1u);
    // This square straddles the split diagonal, so each half of the sector keeps a piece of it.
    EXPECT_EQ(sector.Cut({{50, -70}, {70, -70}, {70, -50}, {50, -50}}).size(), 2u);
    EXPECT_TRUE(sector.Cut({{-80, 60}, {-60, 60}, {-60, 80}, {-80, 80}}).empty()) << "in the unfilled quarter";
}

using SpriteTest = UiTest;

TEST_F(SpriteTest, EmptySpriteNameDrawsNothingAndAnUnknownOneShowsAFrame) {
    rt::ui::Sprite* blank = AddSprite(Place("Blank", {0, 0}), 100, 100, "");
    EXPECT_EQ(At(Render(), {-48, 0}).r, 0);
    // The same sprite is renamed and drawn again without a frame step, so the name has to take
    // effect at draw time.
    blank->spriteName = "no_such_icon";
    EXPECT_EQ(At(Render(), {-48, 0}).r, 255) << "the frame's left edge";
    EXPECT_EQ(At(Render(), {0, 0}).r, 0) << "and nothing inside";
}

}  // namespace
