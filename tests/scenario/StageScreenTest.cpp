// The first stage as a player sees it: the real content run headless into the stage and drawn
// offscreen through the stage camera, with the floor and the hero in the picture.
#include "platform/render/PngFile.hpp"
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr rt::Rgba8 kClear{0x14, 0x1A, 0x2C, 0xFF};  // the stage camera's background

int Distance(rt::Rgba8 a, rt::Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(StageScreen, FirstStageShowsTheFloorAndTheHero) {
    TempDir dir;
    const auto early = dir.path() / "early.png", shot = dir.path() / "stage.png";
    const auto run = RunKestrune({"--headless", "--frames", std::to_string(120 + kPoolFrames), "--stage", "0",
                                  "--data-dir", (dir.path() / "data").string(), "--screenshot",
                                  early.string() + "@" + std::to_string(100 + kPoolFrames),
                                  "--screenshot", shot.string()},
                                 dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const rt::Image image = rt::PngFile::Read(shot);
    ASSERT_EQ(image.height(), 720);

    // The stage camera follows the hero: 112.5 pixels to the unit, the hero 2 units left of the
    // picture's centre and his floor 1.5 units below it (y 529 on the picture); the slab starts at
    // the outer wall, 1 unit left of the column at x 300.
    // The ground floor's slab runs across the picture just below the hero's feet: neither the
    // background nor the darker backdrop that shows under it, in the same column.
    for (int x = 300; x < 1280; x += 100) {
        const rt::Rgba8 floor = image.At(x, 560), below = image.At(x, 690);
        EXPECT_GT(Distance(floor, kClear), 60) << "x " << x;
        EXPECT_GT(Distance(floor, below), 30) << "x " << x;
    }
    // The hero stands at the start point, in front of the brick wall: his blue shirt shows.
    // Standing still, he breathes: his idle clip plays from the animator's first slot.
    const rt::Image before = rt::PngFile::Read(early);
    int shirt = 0, moved = 0;
    for (int y = 430; y < 510; ++y)
        for (int x = 385; x < 445; ++x) {
            const rt::Rgba8 p = image.At(x, y);
            shirt += p.b > p.r + 40;
            moved += p != before.At(x, y);
        }
    EXPECT_GT(shirt, 40);
    EXPECT_GT(moved, 0);
}

}  // namespace
