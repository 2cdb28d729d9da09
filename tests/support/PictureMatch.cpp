/*
 * Counts the pixels of two pictures that lie too far apart and remembers where the first of them
 * stands, scanning row by row from y 0.
 */
#include "support/PictureMatch.hpp"

#include <algorithm>
#include <cstdlib>

namespace {
// A distance of 2 still counts as equal, 3 does not.
constexpr int kChannelTolerance = 2;

int ChannelDistance(rt::Rgba8 a, rt::Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}
}  // namespace

PictureDifference ComparePictures(const rt::Image& actual, const rt::Image& expected) {
    PictureDifference d;
    // The bounds come from the actual picture alone, hence the rule that sizes match.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (ChannelDistance(actual.At(x, y), expected.At(x, y)) > kChannelTolerance && d.differing++ == 0) {
                d.firstX = x;
                d.firstY = y;
            }
    return d;
}

// Only presence counts: a value of 0 asks for new pictures too.
bool TakingNewPictures() { return std::getenv("KESTRUNE_UPDATE_SCREENS") != nullptr; }
