#pragma once
// A clip as a data asset: its name, how long one pass lasts, whether it wraps, and the named
// events it sends to the behaviours of the object it plays on (footsteps, hit frames).
#include <string>
#include <vector>

namespace rt {

template <class T>
class TypeDescription;

struct AnimationEvent {
    float time = 0.0f;     // seconds into a pass
    std::string function;  // what receivers are told, e.g. "OnSoundFoot"

    static void Describe(TypeDescription<AnimationEvent>& t);
};

class ReadContext;

class AnimationClip {
public:
    // name, length, loop, events
    static void Describe(TypeDescription<AnimationClip>& t);
    // Authored clips are found by name and schedule follow-ups after their length.
    void Validate(ReadContext& ctx) const;

    std::string name;
    // Seconds per pass. A clip without a length is at its end as soon as it starts.
    float length = 0.0f;
    // Looping clips wrap; the others hold their last pose.
    bool loop = false;
    std::vector<AnimationEvent> events;

    bool wraps() const { return loop && length > 0.0f; }
};

}  // namespace rt
