#pragma once
// Plays a controller's states on its layers: one state per layer, cross-fades between states,
// layer weights, and the events of the clips that play. Time moves with the scaled frame time,
// only while the object is active and the animator enabled; deactivating rewinds it to the
// controller's starting states and weights.
#include "platform/animation/AnimationOrder.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "platform/animation/AnimatorStateInfo.hpp"
#include "platform/animation/ClipPlayhead.hpp"
#include "platform/scene/Behaviour.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Animator : public Behaviour {
public:
    // controller
    static void Describe(TypeDescription<Animator>& t);

    int ExecutionOrder() const override { return kAnimationExecutionOrder; }

    // Installs a controller (plain or override): every layer goes to its starting state and weight.
    void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);
    const std::shared_ptr<const RuntimeAnimatorController>& controller() const { return controller_; }

    // Starts `state` at `normalizedTime` of its clip and ends any fade on its layer. Without a
    // time, a state already playing carries on and any other starts from its beginning. Layer -1
    // means the first layer that has the state.
    void Play(const std::string& state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    // Fades from what the layer shows into `state`, started at `normalizedTimeOffset`. The fade
    // lasts `normalizedDuration` of the target clip's length; none means an immediate switch.
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
    // Freezes every layer where it is, until the next Play or CrossFade.
    void Stop();
    bool playing() const { return controller_ && !stopped_; }

    bool HasState(int layer, const std::string& state) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // 0..1. The base layer always plays at full weight, so layer 0 cannot be set.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // The state the layer plays, or fades into; none for a layer that does not exist or is empty.
    std::optional<AnimatorStateInfo> GetCurrentState(int layer) const;
    // What to draw for the layer: its weight, the current pose, and the pose fading out.
    std::optional<AnimatorLayerPose> GetLayerPose(int layer) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Layer {
        int state = -1;
        ClipPlayhead playhead;
        int fadingState = -1;  // -1 when not fading
        ClipPlayhead fadingPlayhead;
        double fadeDuration = 0.0;
        double fadeElapsed = 0.0;
        float weight = 1.0f;

        bool fading() const { return fadingState >= 0; }
        float progress() const;
    };

    void Rewind();
    // False, with a log line, when there is nothing to play or the animator is switched off.
    bool Ready(const char* call) const;
    // The layer to use for `state`, or -1 (logged).
    int LayerFor(const std::string& state, int layer) const;
    void Enter(int layer, int state, float normalizedTime);
    void Advance(Layer& layer, double seconds, std::vector<std::string>* events);
    const Layer* Find(int layer) const;
    std::shared_ptr<const AnimationClip> ClipOf(int layer, int state) const;

    std::shared_ptr<AnimatorController> authoredController_;
    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::vector<Layer> layers_;
    bool stopped_ = false;
};

}  // namespace rt
