/*
 * Tracks the position of one clip in seconds and collects the events crossed as it moves. The
 * constructor places time_ within a pass; Advance moves it, wrapping or stopping at the length,
 * and normalizedTime and atEnd derive their answers from it. CollectPass works on a timeline that
 * begins at the current pass, so time_ and event moments compare directly.
 */
#include "platform/animation/ClipPlayhead.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

ClipPlayhead::ClipPlayhead(std::shared_ptr<const AnimationClip> clip, float normalizedTime) : clip_(std::move(clip)) {
    if (!clip_) return;
    const double length = clip_->length;
    if (clip_->wraps())
        time_ = (normalizedTime - std::floor(normalizedTime)) * length;
    else
        time_ = std::clamp(static_cast<double>(normalizedTime), 0.0, 1.0) * std::max(length, 0.0);
}

void ClipPlayhead::Advance(double seconds, std::vector<std::string>* passed) {
    if (!clip_ || seconds <= 0.0 || atEnd()) return;
    const double length = clip_->length;
    const double end = time_ + seconds;
    std::vector<std::pair<double, const std::string*>> events;
    if (!clip_->wraps()) {
        // An event exactly at the end has to be taken in this step, as atEnd blocks any later one.
        const bool reachesEnd = end >= length;
        if (passed) CollectPass(0.0, time_, std::min(end, length), reachesEnd, events);
        time_ = std::min(end, length);
    } else {
        // Each pass the step touches is searched separately. With length 2, time_ 1.5 and seconds
        // 1, end is 2.5: an event at 0.25 is found as 2.25 in the pass starting at 2, and time_
        // becomes 0.5.
        if (passed)
            for (double passStart = 0.0; passStart <= end; passStart += length)
                CollectPass(passStart, time_, end, false, events);
        time_ = std::fmod(end, length);
    }
    if (!passed) return;
    // Stable, so events at the same moment keep the order they were collected in.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [at, function] : events) passed->push_back(*function);
}

// Events of the pass starting at `passStart` whose moment lies in [from, to), or [from, to] when
// the clip ends at `to`.
void ClipPlayhead::CollectPass(double passStart, double from, double to, bool includeEnd,
                               std::vector<std::pair<double, const std::string*>>& out) const {
    for (const AnimationEvent& event : clip_->events) {
        const double at = passStart + event.time;
        if (at >= from && (at < to || (includeEnd && at <= to))) out.emplace_back(at, &event.function);
    }
}

float ClipPlayhead::normalizedTime() const {
    if (!clip_) return 0.0f;
    if (clip_->length <= 0.0f) return 1.0f;
    return static_cast<float>(time_ / clip_->length);
}

bool ClipPlayhead::atEnd() const { return clip_ && !clip_->wraps() && time_ >= clip_->length; }

}  // namespace rt
