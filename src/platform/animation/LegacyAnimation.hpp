#pragma once
// The plain clip player of props and panels (doors, spawn holes, map panels): clips by name, one
// playing at a time. A clip that does not loop stops playing after its length and holds its last
// pose. Its clips' events reach the receivers on the object like an animator's do.
#include "platform/animation/AnimationOrder.hpp"
#include "platform/animation/AnimatorStateInfo.hpp"
#include "platform/animation/ClipPlayhead.hpp"
#include "platform/scene/Behaviour.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

template <class T>
class TypeDescription;

class LegacyAnimation : public Behaviour {
public:
    // clip, clips, playAutomatically
    static void Describe(TypeDescription<LegacyAnimation>& t);

    int ExecutionOrder() const override { return kAnimationExecutionOrder; }

    // The clip played on enable when playAutomatically is set; also one of the clips.
    std::shared_ptr<AnimationClip> clip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;

    // Plays the clip from its start, stopping any other. False when there is no such clip
    // (warning) or the player is switched off.
    bool Play(const std::string& name);
    // Plays the default clip.
    bool Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const;
    // The clip of that name, or null.
    std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;

    // The pose to draw: the clip last played where it is; none before anything played.
    std::optional<AnimatorPose> pose() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool Begin(std::shared_ptr<const AnimationClip> clip);

    ClipPlayhead playhead_;
    bool playing_ = false;
};

}  // namespace rt
