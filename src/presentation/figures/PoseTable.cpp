/*
 * Turns a clip name and a running time into a pose, leaving the poses to the Find of the concrete
 * kind. A time of 2.25 becomes phase 0.25 for a cycle and 1 for a clip that plays once.
 */
#include "presentation/figures/PoseTable.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
const rt::ClipName& Rest() {
    static const rt::ClipName rest{"idle", 0};
    return rest;
}
}  // namespace

rt::Pose PoseTable::Evaluate(std::string_view clip, float normalizedTime, rt::Prop carry) const {
    const rt::ClipName name = clip.empty() ? Rest() : rt::ClipName::Parse(clip);
    // A clip's normalized time counts its repeats; the pose wants its place in one pass.
    const float phase = Cycles(name.stem) ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    if (auto pose = Find(name, phase, carry)) return *pose;
    // Dereferenced unchecked, so the Find of each kind must have a pose for idle number 0.
    return *Find(Rest(), 0.0f, carry);
}

bool PoseTable::Knows(std::string_view clip) const {
    return Find(rt::ClipName::Parse(clip), 0.0f, rt::Prop::None).has_value();
}

bool PoseTable::Loops(std::string_view clip) { return Cycles(rt::ClipName::Parse(clip).stem); }

// Looks at the stem alone, so all numbers of a clip behave alike. A stem not listed here is
// clamped and holds its last pose.
bool PoseTable::Cycles(const std::string& stem) {
    static constexpr std::array<std::string_view, 12> kCycles{"idle",          "run",          "walk",   "walk_back",
                                                              "fall",          "dangle",       "climb_ing", "push01_move",
                                                              "push01_idle",   "hammer01_idle", "finish01_ing", "event"};
    return std::find(kCycles.begin(), kCycles.end(), stem) != kCycles.end();
}
