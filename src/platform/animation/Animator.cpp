/*
 * Runs one playhead per layer, or two during a cross-fade, over the states of the installed
 * controller. SetController builds the layers from the controller's layout, and their state
 * indices are only meaningful for that layout. Play and CrossFade resolve a state name to indices
 * and then replace playheads; Update moves the playheads and sends the events gathered on the way,
 * and the getters report where they stand. The stopped flag is shared by all layers, so starting a
 * state on one layer sets the others moving again.
 */
#include "platform/animation/Animator.hpp"

#include "platform/animation/AnimationEventReceiver.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace rt {

void Animator::Describe(TypeDescription<Animator>& t) { t.Field("controller", &Animator::authoredController_); }

// Outside a fade the current pose shows in full, hence 1. A fade of 0.4 seconds is at 0.25 after
// 0.1 seconds. CrossFade switches at once for a duration of zero or less, so the division does not
// meet a zero.
float Animator::Layer::progress() const {
    return fading() ? static_cast<float>(std::min(fadeElapsed / fadeDuration, 1.0)) : 1.0f;
}

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    Rewind();
}

// Layers are dropped and rebuilt rather than adjusted, so no playhead, fade or state index from an
// earlier controller survives. Without a controller no layers remain.
void Animator::Rewind() {
    layers_.clear();
    stopped_ = false;
    if (!controller_) return;
    const auto& authored = controller_->layout().layers;
    layers_.resize(authored.size());
    for (std::size_t i = 0; i < authored.size(); ++i) {
        Layer& layer = layers_[i];
        layer.weight = i == 0 ? 1.0f : std::clamp(authored[i].weight, 0.0f, 1.0f);
        layer.state = authored[i].defaultStateIndex();
        // A layer left at -1 is skipped by Advance and reports no pose until a state is played on
        // it. A layer without states gets there silently, a starting state that cannot be found is
        // logged.
        if (layer.state >= 0)
            layer.playhead = ClipPlayhead(ClipOf(static_cast<int>(i), layer.state), 0.0f);
        else if (!authored[i].states.empty())
            spdlog::warn("controller '{}': layer '{}' has no starting state '{}'", controller_->layout().name(),
                         authored[i].name, authored[i].defaultState);
    }
}

bool Animator::Ready(const char* call) const {
    if (!controller_) {
        spdlog::warn("Animator.{} on '{}': no controller is installed", call, name());
        return false;
    }
    // A call made while the animator is off is dropped, not remembered, so the caller has to
    // repeat it after enabling.
    if (!isActiveAndEnabled()) {
        spdlog::debug("Animator.{} on '{}' ignored: the animator is not playing", call, name());
        return false;
    }
    return true;
}

// Any negative layer starts the search, not just -1, while a given layer is tried alone without
// falling back to others. The result indexes both the authored layers and layers_, which Rewind
// gave the same size.
int Animator::LayerFor(const std::string& state, int layer) const {
    const auto& authored = controller_->layout().layers;
    if (layer < 0) {
        for (std::size_t i = 0; i < authored.size(); ++i)
            if (authored[i].FindState(state) >= 0) return static_cast<int>(i);
    } else if (layer < layerCount() && authored[static_cast<std::size_t>(layer)].FindState(state) >= 0) {
        return layer;
    }
    spdlog::warn("Animator on '{}': no state '{}' on layer {} of controller '{}'", name(), state, layer,
                 controller_->layout().name());
    return -1;
}

std::shared_ptr<const AnimationClip> Animator::ClipOf(int layer, int state) const {
    const auto& authored = controller_->layout().layers[static_cast<std::size_t>(layer)];
    return controller_->ClipOf(authored.states[static_cast<std::size_t>(state)]);
}

void Animator::Play(const std::string& state, int layer, std::optional<float> normalizedTime) {
    if (!Ready("Play")) return;
    const int l = LayerFor(state, layer);
    if (l < 0) return;
    const int s = controller_->layout().layers[static_cast<std::size_t>(l)].FindState(state);
    Layer& target = layers_[static_cast<std::size_t>(l)];
    stopped_ = false;
    // The playhead is left alone here, so calling Play every frame does not restart the clip. Only
    // a running fade is cut short, and a stopped animator resumes where it froze.
    if (!normalizedTime && target.state == s) {
        target.fadingState = -1;
        return;
    }
    Enter(l, s, normalizedTime.value_or(0.0f));
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedTimeOffset) {
    if (!Ready("CrossFade")) return;
    const int l = LayerFor(state, layer);
    if (l < 0) return;
    const int s = controller_->layout().layers[static_cast<std::size_t>(l)].FindState(state);
    std::shared_ptr<const AnimationClip> clip = ClipOf(l, s);
    // A share of the target clip's length, not seconds: 0.25 of a 2 second clip fades for 0.5
    // seconds.
    const double duration = static_cast<double>(normalizedDuration) * clip->length;
    Layer& target = layers_[static_cast<std::size_t>(l)];
    // A layer that plays nothing yet has no pose to fade from, so it switches at once as well.
    if (duration <= 0.0 || target.state < 0) {
        Enter(l, s, normalizedTimeOffset);
        return;
    }
    stopped_ = false;
    // The pose that shows most is the one that fades out.
    if (!target.fading() || target.progress() >= 0.5f) {
        // Only one outgoing pose is kept. If a fade from A to B is interrupted at 0.3, A goes on
        // fading out and B is dropped; at 0.7, B becomes the outgoing pose. Either way it starts
        // the new fade at full weight. The copy has to happen before the current state and
        // playhead are overwritten below.
        target.fadingState = target.state;
        target.fadingPlayhead = target.playhead;
    }
    target.state = s;
    target.playhead = ClipPlayhead(std::move(clip), normalizedTimeOffset);
    target.fadeDuration = duration;
    target.fadeElapsed = 0.0;
}

void Animator::Enter(int layer, int state, float normalizedTime) {
    Layer& target = layers_[static_cast<std::size_t>(layer)];
    target.state = state;
    target.playhead = ClipPlayhead(ClipOf(layer, state), normalizedTime);
    // Resetting the index is what ends a fade; the old fading playhead stays behind but is no
    // longer read.
    target.fadingState = -1;
    stopped_ = false;
}

void Animator::Stop() { stopped_ = true; }

bool Animator::HasState(int layer, const std::string& state) const {
    return controller_ && layer >= 0 && layer < layerCount() &&
           controller_->layout().layers[static_cast<std::size_t>(layer)].FindState(state) >= 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) {
        spdlog::warn("Animator on '{}': layer {} has no weight to set", name(), layer);
        return;
    }
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    const Layer* found = Find(layer);
    return found ? found->weight : 0.0f;
}

const Animator::Layer* Animator::Find(int layer) const {
    return layer >= 0 && layer < layerCount() ? &layers_[static_cast<std::size_t>(layer)] : nullptr;
}

std::optional<AnimatorStateInfo> Animator::GetCurrentState(int layer) const {
    const Layer* found = Find(layer);
    // Wherever a layer has a state, its playhead was built from that state's clip, which is why
    // the clip is used below without a null check.
    if (!found || found->state < 0) return std::nullopt;
    const auto& state = controller_->layout().layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(found->state)];
    AnimatorStateInfo info;
    info.name = state.name;
    info.clip = found->playhead.clip();
    info.normalizedTime = found->playhead.normalizedTime();
    info.length = info.clip->length;
    info.loop = info.clip->loop;
    if (found->fading()) info.transitionProgress = found->progress();
    return info;
}

std::optional<AnimatorLayerPose> Animator::GetLayerPose(int layer) const {
    const Layer* found = Find(layer);
    if (!found || found->state < 0) return std::nullopt;
    AnimatorLayerPose pose;
    pose.layerWeight = found->weight;
    // The two pose weights add up to 1: at progress 0.25 the current pose gets 0.25 and the fading
    // one 0.75. The layer's own weight is reported separately and not multiplied in.
    const float progress = found->progress();
    pose.current = {found->playhead.clip(), found->playhead.normalizedTime(), progress};
    if (found->fading())
        pose.fading = AnimatorPose{found->fadingPlayhead.clip(), found->fadingPlayhead.normalizedTime(), 1.0f - progress};
    return pose;
}

void Animator::Awake() {
    // A controller installed from code before Awake takes precedence over the authored one.
    if (!controller_ && authoredController_) SetController(authoredController_);
}

void Animator::Update() {
    const double seconds = Time::deltaTime();
    if (!playing() || seconds <= 0.0) return;
    // Events are collected first and sent after every layer has moved, because a receiver may call
    // Play or SetController and so change layers_, which must not happen inside the loop.
    std::vector<std::string> events;
    // A layer that does not show stays silent too.
    for (Layer& layer : layers_) Advance(layer, seconds, layer.weight > 0.0f ? &events : nullptr);
    AnimationEventReceiver::Send(*gameObject(), events);
}

// Only the state playing or faded into sends events, so a fade does not repeat a footstep.
void Animator::Advance(Layer& layer, double seconds, std::vector<std::string>* events) {
    if (layer.state < 0) return;
    layer.playhead.Advance(seconds, events);
    if (!layer.fading()) return;
    layer.fadingPlayhead.Advance(seconds, nullptr);
    layer.fadeElapsed += seconds;
    if (layer.fadeElapsed >= layer.fadeDuration) layer.fadingState = -1;
}

// The controller stays installed, but a Stop and any weights set from code are forgotten.
void Animator::OnDisable() { Rewind(); }

}  // namespace rt
