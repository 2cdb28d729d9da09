#include "platform/ui/UiFixture.hpp"

#include "platform/ui/draw/DrawList.hpp"

#include <cmath>

namespace {

using rt::ui::FillType;
using testing_ui::UiTest;

struct FillCase {
    FillType type;
    float amount;
    int origin;
    bool clockwise;
    rt::ui::Rect bounds;  // window pixels; the 100 x 100 sprite covers 590..690 x 310..410
    float area;           // square pixels
};

const FillCase kFillCases[] = {
    {FillType::Simple, 0.3f, 0, true, {590, 310, 690, 410}, 10000},
    {FillType::Horizontal, 0.3f, 0, true, {590, 310, 620, 410}, 3000},
    {FillType::Horizontal, 0.3f, 1, true, {660, 310, 690, 410}, 3000},
    {FillType::Vertical, 0.25f, 0, true, {590, 385, 690, 410}, 2500},  // from the bottom
    {FillType::Vertical, 0.25f, 1, true, {590, 310, 690, 335}, 2500},  // from the top
    {FillType::Radial360, 0.125f, 0, true, {640, 310, 690, 360}, 1250},
    {FillType::Radial360, 0.25f, 0, true, {640, 310, 690, 360}, 2500},
    {FillType::Radial360, 0.25f, 0, false, {590, 310, 640, 360}, 2500},
    {FillType::Radial360, 0.5f, 1, true, {590, 360, 690, 410}, 5000},  // from the right, round the bottom
    {FillType::Radial360, 0.75f, 2, true, {590, 310, 690, 410}, 7500},
    {FillType::Radial360, 1.5f, 3, true, {590, 310, 690, 410}, 10000},  // clamped
};

class SpriteFillTest : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SpriteFillTest, FillShowsThePartOfTheSpriteItCovers) {
    const FillCase& c = GetParam();
    rt::ui::Sprite* s = AddSprite(Place("Bar", {0, 0}), 100, 100, "rect");
    s->fillType = c.type;
    s->fillAmount = c.amount;
    s->fillOrigin = c.origin;
    s->fillClockwise = c.clockwise;

    rt::ui::DrawList list;
    ui.Draw(list);
    rt::ui::Rect bounds{1e9f, 1e9f, -1e9f, -1e9f};
    float area = 0.0f;
    for (const auto& b : list.batches()) {
        for (const auto& v : b.vertices) bounds = bounds.Union({v.position.x, v.position.y, v.position.x, v.position.y});
        for (std::size_t i = 0; i < b.indices.size(); i += 3) {
            const glm::vec2 p = b.vertices[b.indices[i]].position, q = b.vertices[b.indices[i + 1]].position,
                            r = b.vertices[b.indices[i + 2]].position;
            area += std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
        }
    }
    EXPECT_NEAR(bounds.xMin, c.bounds.xMin, 0.01f);
    EXPECT_NEAR(bounds.yMin, c.bounds.yMin, 0.01f);
    EXPECT_NEAR(bounds.xMax, c.bounds.xMax, 0.01f);
    EXPECT_NEAR(bounds.yMax, c.bounds.yMax, 0.01f);
    EXPECT_NEAR(area, c.area, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Fills, SpriteFillTest, ::testing::ValuesIn(kFillCases));

using SpriteTest = UiTest;

TEST_F(SpriteTest, EmptyFillAndEmptySpriteNameDrawNothing) {
    rt::ui::Sprite* s = AddSprite(Place("Bar", {0, 0}), 100, 100, "rect");
    s->fillType = FillType::Radial360;
    s->fillAmount = 0.0f;
    rt::ui::Sprite* blank = AddSprite(Place("Blank", {0, 0}), 100, 100, "");
    rt::ui::DrawList list;
    ui.Draw(list);
    EXPECT_EQ(list.triangleCount(), 0u);
    blank->spriteName = "no_such_icon";  // an unknown name shows a frame rather than nothing
    ui.Draw(list);
    EXPECT_GT(list.triangleCount(), 0u);
}

}  // namespace
