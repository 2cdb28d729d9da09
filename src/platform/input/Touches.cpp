/*
 * Turns finger down, move and up calls into a phase and a movement for each touch. BeginFrame must
 * run before a frame's events: it drops touches that had ended, ages the others and zeroes their
 * movement, which Move then adds to.
 */
#include "platform/input/Touches.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rt {

void Touches::BeginFrame() {
    std::erase_if(touches_, [](const Entry& e) { return e.touch.phase == TouchPhase::Ended; });
    for (Entry& e : touches_) {
        e.touch.phase = e.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        e.touch.deltaPosition = glm::vec2(0.0f);
        e.endNextFrame = false;
    }
}

void Touches::Down(std::int64_t id, glm::vec2 position) {
    if (FindLive(id)) return;
    touches_.push_back({Touch{id, position, glm::vec2(0.0f), TouchPhase::Began}});
}

void Touches::Move(std::int64_t id, glm::vec2 position) {
    Entry* e = FindLive(id);
    if (!e) return;
    // Several moves in one frame add up: x going from 10 to 14 and then 19 gives 4 + 5 = 9.
    e->touch.deltaPosition += position - e->touch.position;
    e->touch.position = position;
    if (e->touch.phase == TouchPhase::Stationary) e->touch.phase = TouchPhase::Moved;
}

void Touches::Up(std::int64_t id, glm::vec2 position) {
    Entry* e = FindLive(id);
    if (!e) return;
    Move(id, position);
    if (e->touch.phase == TouchPhase::Began)
        e->endNextFrame = true;
    else
        e->touch.phase = TouchPhase::Ended;
}

const Touch& Touches::Get(int index) const {
    if (index < 0 || index >= count())
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(count()));
    return touches_[static_cast<std::size_t>(index)].touch;
}

Touches::Entry* Touches::FindLive(std::int64_t id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Entry& e) {
        // A lifted finger's id no longer matches, so the same id can go down again while its old
        // entry is still listed.
        return e.touch.fingerId == id && e.touch.phase != TouchPhase::Ended && !e.endNextFrame;
    });
    return it == touches_.end() ? nullptr : &*it;
}

}  // namespace rt
