#pragma once
// Frames the loading screen spends making the object pools, one a frame, before its 1.5 s to the
// map begin: runs and tests that count frames to the map or a stage count these too.
constexpr int kPoolFrames = 59;
