#pragma once
// Where one clip is in its playback. Looping clips wrap, the others stop at their end and hold
// the last pose. Moving on reports the events passed, each once per pass.
#include "platform/animation/AnimationClip.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {

class ClipPlayhead {
public:
    ClipPlayhead() = default;
    // Starts at `normalizedTime` of a pass: wrapped for looping clips, clamped to 0..1 otherwise.
    ClipPlayhead(std::shared_ptr<const AnimationClip> clip, float normalizedTime);

    // Moves on by `seconds` (nothing happens for none). The functions of the events passed are
    // appended to `passed` in time order when it is given.
    void Advance(double seconds, std::vector<std::string>* passed);

    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    // Position in the current pass, 0..1.
    float normalizedTime() const;
    // A clip that does not wrap and has reached its end.
    bool atEnd() const;

private:
    void CollectPass(double passStart, double from, double to, bool includeEnd,
                     std::vector<std::pair<double, const std::string*>>& out) const;

    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0.0;  // seconds into the current pass
};

}  // namespace rt
