#pragma once
// A clip name split into its stem and trailing number ("run2" is run and 2, "damage01" is
// damage and 1, "hammer01_idle" has no number), and whether clips of that stem loop.
#include <string>
#include <string_view>

namespace rt {

struct ClipName {
    std::string stem;
    int number = 0;

    static ClipName Parse(std::string_view clip);
    // Cycles (idles, runs, walks, falls, hangs, climbs, pushes, the hammer stance, the kneel
    // of a finishing window, event shows) repeat; everything else plays once and holds.
    bool loops() const;
    // A clip's normalized time counts its repeats; the pose wants its place in one pass.
    float Phase(float normalizedTime) const;
};

}  // namespace rt
