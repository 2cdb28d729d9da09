#pragma once
// Every clip the units play has a pose: clip name and normalized time in, body out. People
// and zombies move differently under the same clip names; a clip a kind does not have falls
// back to its standing idle.
#include "platform/render/FigureLook.hpp"
#include "platform/render/Pose.hpp"

#include <string_view>

namespace rt {

class PoseLibrary {
public:
    static Pose Evaluate(FigureKind kind, std::string_view clip, float normalizedTime, Prop carry);
    // Whether the kind has its own pose for the clip (the rest stand idle).
    static bool Knows(FigureKind kind, std::string_view clip);
};

}  // namespace rt
