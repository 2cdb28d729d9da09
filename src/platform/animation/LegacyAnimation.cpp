/*
 * Runs one clip at a time on a ClipPlayhead and sends the events it passes to the object. Both
 * Play overloads and OnEnable go through Begin, which sets the playhead and the playing_ flag;
 * Update advances only while that flag is set. Stopping clears the flag and leaves the playhead,
 * so pose still answers with the last position.
 */
#include "platform/animation/LegacyAnimation.hpp"

#include "platform/animation/AnimationEventReceiver.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/time/Time.hpp"

#include <spdlog/spdlog.h>

namespace rt {

void LegacyAnimation::Describe(TypeDescription<LegacyAnimation>& t) {
    t.Field("clip", &LegacyAnimation::clip)
        .Field("clips", &LegacyAnimation::clips)
        .Field("playAutomatically", &LegacyAnimation::playAutomatically);
}

bool LegacyAnimation::Play(const std::string& name) {
    std::shared_ptr<const AnimationClip> found = GetClip(name);
    if (!found) {
        spdlog::warn("Animation on '{}': no clip '{}'", this->name(), name);
        return false;
    }
    return Begin(std::move(found));
}

bool LegacyAnimation::Play() {
    if (!clip) {
        spdlog::warn("Animation on '{}': no default clip", name());
        return false;
    }
    return Begin(clip);
}

bool LegacyAnimation::Begin(std::shared_ptr<const AnimationClip> played) {
    // Checked before the playhead changes, so a refused clip leaves the pose as it was.
    if (!isActiveAndEnabled()) {
        spdlog::debug("Animation on '{}': '{}' not played, the player is switched off", name(), played->name);
        return false;
    }
    playhead_ = ClipPlayhead(std::move(played), 0.0f);
    playing_ = true;
    return true;
}

void LegacyAnimation::Stop() { playing_ = false; }

// playing_ is set only in Begin, after a found clip has been put in the playhead, so clip() is not
// null here.
bool LegacyAnimation::IsPlaying(const std::string& name) const { return playing_ && playhead_.clip()->name == name; }

std::shared_ptr<const AnimationClip> LegacyAnimation::GetClip(const std::string& name) const {
    for (const auto& candidate : clips)
        if (candidate && candidate->name == name) return candidate;
    // The default clip may be absent from clips, so it is tried last.
    if (clip && clip->name == name) return clip;
    return nullptr;
}

std::optional<AnimatorPose> LegacyAnimation::pose() const {
    if (!playhead_.clip()) return std::nullopt;
    return AnimatorPose{playhead_.clip(), playhead_.normalizedTime(), 1.0f};
}

void LegacyAnimation::OnEnable() {
    if (playAutomatically && clip) Begin(clip);
}

void LegacyAnimation::Update() {
    const double seconds = Time::deltaTime();
    if (!playing_ || seconds <= 0.0) return;
    std::vector<std::string> events;
    playhead_.Advance(seconds, &events);
    // Cleared before the events go out, so that a Play call made during their delivery is not
    // undone.
    if (playhead_.atEnd()) playing_ = false;
    AnimationEventReceiver::Send(*gameObject(), events);
}

void LegacyAnimation::OnDisable() { playing_ = false; }

}  // namespace rt
