/*
 * Pins the fixed layer table: lookups by name and by number have to agree, a mask carries one bit
 * per known layer name, and the default ray mask leaves out a single layer.
 */
#include "platform/scene/LayerMask.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LayerCase {
    std::string name;
    int layer;
};

class LayerTable : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerTable, NameAndNumberMapBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(rt::LayerMask::NameToLayer(c.name), c.layer);
    EXPECT_EQ(rt::LayerMask::LayerToName(c.layer), c.name);
    EXPECT_EQ(rt::LayerMask::GetMask(c.name), 1 << c.layer);
}

INSTANTIATE_TEST_SUITE_P(FixedLayers, LayerTable,
                         ::testing::Values(LayerCase{"Default", 0}, LayerCase{"TransparentFX", 1},
                                           LayerCase{"Ignore Raycast", 2}, LayerCase{"Water", 4},
                                           LayerCase{"UI", 5}, LayerCase{"Zombie", 8}, LayerCase{"BG", 9}));

// Unused, too large and negative numbers give an empty name, and unknown names give -1. GetMask
// drops an unknown name instead of shifting by -1, so the last mask is 512 | 256 = 768.
TEST(LayerMask, UnknownNamesAndUnnamedLayers) {
    EXPECT_EQ(rt::LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(rt::LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(rt::LayerMask::LayerToName(3), "");
    EXPECT_EQ(rt::LayerMask::LayerToName(32), "");
    EXPECT_EQ(rt::LayerMask::LayerToName(-1), "");
    EXPECT_EQ(rt::LayerMask::GetMask("BG", "Zombie", "Nope"), (1 << 9) | (1 << 8));
}

TEST(LayerMask, DefaultRayMaskIsEveryLayerButIgnoreRaycast) {
    for (int layer = 0; layer < rt::LayerMask::kLayerCount; ++layer)
        EXPECT_EQ((rt::LayerMask::kDefaultRaycastLayers & (1 << layer)) != 0,
                  layer != rt::LayerMask::NameToLayer("Ignore Raycast"))
            << "layer " << layer;
}

}  // namespace
