/*
 * Parses the clip name, turns the time into that clip's phase and asks the figure kind's own pose
 * set; an empty answer means the kind lacks the clip.
 */
#include "platform/render/PoseLibrary.hpp"

#include "platform/render/ClipName.hpp"
#include "platform/render/HumanPoses.hpp"
#include "platform/render/ZombiePoses.hpp"

#include <optional>

namespace rt {

namespace {
std::optional<Pose> Find(FigureKind kind, const ClipName& name, float phase, Prop carry) {
    if (kind == FigureKind::Zombie) return ZombiePoses::Evaluate(name, phase);
    return HumanPoses::Evaluate(name, phase, carry);
}
}  // namespace

Pose PoseLibrary::Evaluate(FigureKind kind, std::string_view clip, float normalizedTime, Prop carry) {
    const ClipName name = ClipName::Parse(clip);
    if (auto pose = Find(kind, name, name.Phase(normalizedTime), carry)) return *pose;
    // Dereferenced unchecked, so each kind must keep a pose for "idle".
    return *Find(kind, ClipName{"idle", 0}, 0.0f, carry);
}

bool PoseLibrary::Knows(FigureKind kind, std::string_view clip) {
    // Phase and prop are placeholders here; only whether a pose comes back counts.
    return Find(kind, ClipName::Parse(clip), 0.0f, Prop::None).has_value();
}

}  // namespace rt
