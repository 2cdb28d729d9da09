#pragma once
// How zombies move, clip by clip: hunched, arms reaching, a lurching gait. `phase` is the
// place in one pass of the clip, 0..1.
#include "platform/render/ClipName.hpp"
#include "platform/render/Pose.hpp"

#include <optional>

namespace rt {

class ZombiePoses {
public:
    // Null for a clip zombies do not have.
    static std::optional<Pose> Evaluate(const ClipName& clip, float phase);

private:
    static Pose Idle(int variant, float phase);
    static Pose Shamble(int variant, float phase);
    static Pose Attack(float phase);
    static Pose Spawn(int variant, float phase);
    static Pose Down(float phase);
    static Pose Fall(float phase);
    static Pose StepUp(float phase);
    static Pose Damage(float phase);
    static Pose Kneel(float phase, bool dropping);
    static Pose Rise(float phase);
    static Pose Death(float phase);
};

}  // namespace rt
