#pragma once
// How the hero, the survivors and their dummies move, clip by clip. `phase` is the place in
// one pass of the clip, 0..1; `carry` is what they hold when the clip itself holds nothing.
#include "platform/render/ClipName.hpp"
#include "platform/render/Pose.hpp"

#include <optional>

namespace rt {

class HumanPoses {
public:
    // Null for a clip people do not have.
    static std::optional<Pose> Evaluate(const ClipName& clip, float phase, Prop carry);

private:
    static Pose Idle(int variant, float phase, Prop carry);
    static Pose Run(int variant, float phase);
    static Pose Walk(float phase, bool backward);
    static Pose Jump(float phase);
    static Pose Fall(float phase);
    static Pose Land(float phase);
    static Pose Dangle(float phase);
    static Pose Climb(float phase, bool steering);
    static Pose ClimbEnd(float phase);
    static Pose Push(float phase, bool moving);
    static Pose Death(float phase);
    static Pose Damage(float phase);
    static Pose Fire(float phase, Prop gun, bool backward);
    static Pose Hammer(float phase, bool downward);
    static Pose HammerReady(float phase);
    static Pose Show(int number, float phase);
};

}  // namespace rt
