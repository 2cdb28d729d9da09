#pragma once
// Small helpers every unit's frame uses: the frame's game time and a test against a set of states.
#include "core/EnumList.hpp"
#include "platform/time/Time.hpp"

#include <algorithm>
#include <initializer_list>

namespace unit_states {

inline float Dt() { return rt::Time::deltaTime(); }

inline bool OneOf(EnumList::UNITACTION state, std::initializer_list<EnumList::UNITACTION> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace unit_states
