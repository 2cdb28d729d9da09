#pragma once
// How one kind of figure moves, as the game tells it: a clip's name and normalized time in, the
// body out. An empty name is the kind's resting clip; a clip the kind does not have stands it
// at rest.
#include "platform/render/Pose.hpp"

#include <string_view>

namespace rt {

class FigurePoses {
public:
    virtual ~FigurePoses() = default;
    // `carry` is what the figure holds when the clip itself holds nothing.
    virtual Pose Evaluate(std::string_view clip, float normalizedTime, Prop carry) const = 0;
};

}  // namespace rt
