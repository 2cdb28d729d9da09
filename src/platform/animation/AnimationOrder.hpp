#pragma once

namespace rt {

// Clip players run after the game's behaviours in every phase, so a clip started in an Update
// already moves in that frame.
inline constexpr int kAnimationExecutionOrder = 10000;

}  // namespace rt
