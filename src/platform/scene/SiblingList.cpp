/*
 * Keeps siblings in one array where Take leaves empty slots, trading tidy indices for cheap
 * removal. Calls that need a true index close the holes first, and the slot_ of each object held
 * must match its place whenever a call ends. An object passed to IndexOf, Take or Move must belong
 * to this list, since its slot_ is used unchecked.
 */
#include "platform/scene/SiblingList.hpp"

#include "platform/scene/GameObject.hpp"

#include <algorithm>

namespace rt {

SiblingList::SiblingList() = default;

SiblingList::~SiblingList() = default;

GameObject* SiblingList::at(int index) const {
    CloseHoles();
    return slots_[static_cast<std::size_t>(index)].get();
}

int SiblingList::IndexOf(const GameObject& object) const {
    CloseHoles();
    return static_cast<int>(object.slot_);
}

void SiblingList::Append(std::unique_ptr<GameObject> object) {
    object->slot_ = slots_.size();
    slots_.push_back(std::move(object));
    ++count_;
}

std::unique_ptr<GameObject> SiblingList::Take(GameObject& object) {
    std::unique_ptr<GameObject> taken = std::move(slots_[object.slot_]);
    --count_;
    while (!slots_.empty() && !slots_.back()) slots_.pop_back();
    // Closed once the holes outnumber the objects, so each hole is closed once on average.
    if (slots_.size() > 2 * count_) CloseHoles();
    return taken;
}

bool SiblingList::Move(GameObject& object, int index) {
    CloseHoles();
    const std::size_t from = object.slot_;
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(count_) - 1));
    if (from == to) return false;
    if (from < to)
        std::rotate(slots_.begin() + from, slots_.begin() + from + 1, slots_.begin() + to + 1);
    else
        std::rotate(slots_.begin() + to, slots_.begin() + from, slots_.begin() + from + 1);
    // Only the slots between the two places shifted: moving 1 to 3 turns A B C D into A C D B and
    // renumbers 1 to 3.
    Renumber(std::min(from, to), std::max(from, to) + 1);
    return true;
}

void SiblingList::Clear() {
    while (!slots_.empty()) {
        // Out of the list and the count before it is destroyed at the end of the pass, so code run
        // by its destruction meets a consistent list.
        std::unique_ptr<GameObject> last = std::move(slots_.back());
        slots_.pop_back();
        if (last) --count_;
    }
}

void SiblingList::CloseHoles() const {
    if (slots_.size() == count_) return;
    std::erase_if(slots_, [](const auto& slot) { return !slot; });
    Renumber(0, slots_.size());
}

void SiblingList::Renumber(std::size_t from, std::size_t to) const {
    for (std::size_t i = from; i < to; ++i) slots_[i]->slot_ = i;
}

}  // namespace rt
