/*
 * Declares the pose table for human figures. PoseTable prepares the clip name and phase and calls
 * Find, which passes them to one of the private functions; these are static and depend on their
 * arguments alone.
 */
#pragma once
// How the hero, the survivors and their dummies move, clip by clip.
#include "presentation/figures/PoseTable.hpp"

class HumanPoses final : public PoseTable {
protected:
    std::optional<rt::Pose> Find(const rt::ClipName& clip, float phase, rt::Prop carry) const override;

private:
    // Also serves, without a prop, as the closing key of Land and Damage.
    static rt::Pose Idle(int variant, float phase, rt::Prop carry);
    static rt::Pose Run(int variant, float phase);
    static rt::Pose Walk(float phase, bool backward);
    static rt::Pose Jump(float phase);
    static rt::Pose Fall(float phase);
    static rt::Pose Land(float phase);
    static rt::Pose Dangle(float phase);
    static rt::Pose Climb(float phase, bool steering);
    static rt::Pose ClimbEnd(float phase);
    // Without `moving` the phase has no effect.
    static rt::Pose Push(float phase, bool moving);
    static rt::Pose Death(float phase);
    static rt::Pose Damage(float phase);
    static rt::Pose Fire(float phase, rt::Prop gun, bool backward);
    static rt::Pose Hammer(float phase, bool downward);
    static rt::Pose HammerReady(float phase);
    static rt::Pose Show(int number, float phase);
};
