#pragma once
// How zombies move, clip by clip, in the build of their kind: the shambler hunched with its arms
// reaching, the runner leaning far forward, the jumper crouched to spring, the cutter holding its
// blades up, the bloated bomber waddling, the brute hulking. Each kind's attack reads as what it
// does: a hand swipe, a charge, a leaping lunge, a slashing hop, a swelling lurch, a two-handed
// smash. What every kind shares (rising from the floor, being hit, kneeling for the finishing
// blow, going down) starts and ends in the kind's own stance.
#include "presentation/figures/PoseTable.hpp"

class ZombiePoses final : public PoseTable {
public:
    enum class Style { Shambler, Runner, Jumper, Cutter, Bomber, Brute };

    explicit ZombiePoses(Style style = Style::Shambler) : style_(style) {}

protected:
    std::optional<rt::Pose> Find(const rt::ClipName& clip, float phase, rt::Prop carry) const override;

private:
    rt::Pose Stance(float phase) const;
    rt::Pose Idle(int variant, float phase) const;
    rt::Pose Move(int variant, float phase) const;
    rt::Pose Hop(float phase) const;
    rt::Pose Attack(float phase) const;
    rt::Pose Swipe(float phase) const;
    rt::Pose Charge(float phase) const;
    rt::Pose Lunge(float phase) const;
    rt::Pose Slash(float phase) const;
    rt::Pose Swell(float phase) const;
    rt::Pose Smash(float phase) const;
    rt::Pose Spawn(int variant, float phase) const;
    rt::Pose Down(float phase) const;
    rt::Pose StepUp(float phase) const;
    rt::Pose Damage(float phase) const;
    rt::Pose Kneel(float phase, bool dropping) const;
    rt::Pose Rise(float phase) const;
    rt::Pose Death(float phase) const;
    static rt::Pose Fall(float phase);

    Style style_;
};
