#pragma once
// Pictures of the real program or of real content against pictures taken of them earlier.
// Rasterizing is exact, so a pixel that differs beyond rounding is a picture that changed. When
// a picture changes on purpose, run its test with KESTRUNE_UPDATE_SCREENS=1 set to take the new
// one in place of the old.
#include "platform/render/Image.hpp"

#include <filesystem>

struct PictureDifference {
    int differing = 0;  // pixels
    int firstX = -1, firstY = -1;
};

// Pixels differ when a channel differs by more than rounding; sizes must match.
PictureDifference ComparePictures(const rt::Image& actual, const rt::Image& expected);

// Whether the run takes new pictures rather than comparing.
bool TakingNewPictures();
