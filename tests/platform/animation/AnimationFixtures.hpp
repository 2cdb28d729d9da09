/*
 * Builds clips in memory and records animation events as plain strings in the order they arrive. A
 * test puts EventLog on the same object as a player, steps some frames, then calls Take, which
 * also empties the log, so that each check sees only what came since the last one.
 */
#pragma once
// Test support: clips made in code, and a behaviour that writes down the animation events it hears.
#include "platform/animation/AnimationClip.hpp"
#include "platform/animation/AnimationEventReceiver.hpp"
#include "platform/scene/Behaviour.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace anim_test {

inline std::shared_ptr<rt::AnimationClip> MakeClip(std::string name, float length, bool loop,
                                                   std::initializer_list<rt::AnimationEvent> events = {}) {
    auto clip = std::make_shared<rt::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    // Events stay in the order given; nothing is sorted here.
    clip->events = events;
    return clip;
}

class EventLog : public rt::Behaviour, public rt::AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const std::string& function) override { heard.push_back(function); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

}  // namespace anim_test
