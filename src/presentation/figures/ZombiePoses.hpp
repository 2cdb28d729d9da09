#pragma once
// How zombies move, clip by clip: hunched, arms reaching, a lurching gait.
#include "presentation/figures/PoseTable.hpp"

class ZombiePoses final : public PoseTable {
protected:
    std::optional<rt::Pose> Find(const rt::ClipName& clip, float phase, rt::Prop carry) const override;

private:
    static rt::Pose Idle(int variant, float phase);
    static rt::Pose Shamble(int variant, float phase);
    static rt::Pose Attack(float phase);
    static rt::Pose Spawn(int variant, float phase);
    static rt::Pose Down(float phase);
    static rt::Pose Fall(float phase);
    static rt::Pose StepUp(float phase);
    static rt::Pose Damage(float phase);
    static rt::Pose Kneel(float phase, bool dropping);
    static rt::Pose Rise(float phase);
    static rt::Pose Death(float phase);
};
