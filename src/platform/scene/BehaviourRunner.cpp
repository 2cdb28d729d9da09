/*
 * Keeps two sorted lists, one of the registered behaviours and one of those the phases walk, each
 * paired with a list of arrivals. Merge folds the arrivals in and drops emptied entries, but only
 * while no phase is iterating, so behaviours can be registered, enabled or destroyed during a walk
 * without shifting the entries being walked. Start calls go through a queue of their own, and a
 * phase passes over a behaviour until its Start has been called.
 */
#include "platform/scene/BehaviourRunner.hpp"

#include "platform/ScopedCount.hpp"
#include "platform/scene/Behaviour.hpp"

#include <algorithm>

namespace rt {

// Sequence numbers are unique, so no two registered behaviours tie and a binary search can find
// one exactly: (0, 7) comes before (0, 9), and both before (5, 1).
bool BehaviourRunner::Before(const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}

void BehaviourRunner::Register(Behaviour& behaviour) {
    // The order is copied once; the sorted lists and their searches rely on it staying the same.
    behaviour.order_ = behaviour.ExecutionOrder();
    behaviour.sequenceNumber_ = ++nextSequence_;
    behaviour.registered_ = true;
    added_.push_back({behaviour.order_, behaviour.sequenceNumber_, &behaviour});
}

void BehaviourRunner::Unregister(Behaviour& behaviour) {
    if (!behaviour.registered_) return;
    Leave(behaviour);
    behaviour.registered_ = false;
    // The newly registered wait in the order they came, which is their sequence order.
    auto pending = std::lower_bound(added_.begin(), added_.end(), behaviour.sequenceNumber_,
                                    [](const Entry& e, std::uint64_t sequence) { return e.sequence < sequence; });
    if (pending != added_.end() && pending->behaviour == &behaviour) {
        // Only the pointer is cleared. The entry keeps its sequence number, so added_ stays
        // searchable.
        pending->behaviour = nullptr;
        hasHoles_ = true;
        return;
    }
    if (DropSorted(entries_, behaviour)) hasHoles_ = true;
}

void BehaviourRunner::Join(Behaviour& behaviour) {
    if (behaviour.running_ || !behaviour.registered_) return;
    behaviour.running_ = true;
    joining_.push_back({behaviour.order_, behaviour.sequenceNumber_, &behaviour});
}

void BehaviourRunner::Leave(Behaviour& behaviour) {
    if (!behaviour.running_) return;
    behaviour.running_ = false;
    // A walked behaviour has its live entry in just one of the two lists: joining_ until the next
    // merge, running_ after it.
    if (DropAnywhere(joining_, behaviour) || DropSorted(running_, behaviour)) hasHoles_ = true;
}

bool BehaviourRunner::DropSorted(std::vector<Entry>& list, const Behaviour& behaviour) {
    const Entry key{behaviour.order_, behaviour.sequenceNumber_, nullptr};
    auto it = std::lower_bound(list.begin(), list.end(), key, Before);
    if (it == list.end() || it->behaviour != &behaviour) return false;
    it->behaviour = nullptr;
    return true;
}

bool BehaviourRunner::DropAnywhere(std::vector<Entry>& list, const Behaviour& behaviour) {
    // From the back, as the latest to join are there.
    auto it = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.behaviour == &behaviour; });
    if (it == list.rend()) return false;
    it->behaviour = nullptr;
    return true;
}

void BehaviourRunner::QueueStart(Behaviour& behaviour) {
    if (behaviour.startQueued_) return;
    behaviour.startQueued_ = true;
    startQueue_.emplace_back(&behaviour);
}

void BehaviourRunner::Merge() {
    if (iterating_ > 0) return;
    // Holes must go before the merge. A behaviour that left and rejoined during a walk has an old
    // null entry with the same key as its new one; merged together, the null would come first and
    // DropSorted would stop at it.
    if (hasHoles_) {
        const auto hole = [](const Entry& e) { return e.behaviour == nullptr; };
        for (auto* list : {&entries_, &added_, &running_, &joining_}) std::erase_if(*list, hole);
        hasHoles_ = false;
    }
    MergeInto(entries_, added_);
    MergeInto(running_, joining_);
}

void BehaviourRunner::MergeInto(std::vector<Entry>& sorted, std::vector<Entry>& added) {
    if (added.empty()) return;
    std::stable_sort(added.begin(), added.end(), Before);
    const auto middle = static_cast<std::ptrdiff_t>(sorted.size());
    sorted.insert(sorted.end(), added.begin(), added.end());
    // Both halves are sorted, so one merge is enough: orders {0, 5} and {3} become {0, 3, 5}.
    std::inplace_merge(sorted.begin(), sorted.begin() + middle, sorted.end(), Before);
    added.clear();
}

void BehaviourRunner::RunStarts() {
    // Starts may add and enable more behaviours; those start in this same phase.
    while (!startQueue_.empty()) {
        std::vector<Ref<Behaviour>> batch;
        // Start may queue more behaviours; they land in the emptied startQueue_, not in the vector
        // being looped over.
        batch.swap(startQueue_);
        // The comparison below reads through the references, so empty ones have to go first.
        std::erase_if(batch, [](const Ref<Behaviour>& r) { return !r; });
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            return Before({a->order_, a->sequenceNumber_, nullptr}, {b->order_, b->sequenceNumber_, nullptr});
        });
        for (const auto& ref : batch) {
            Behaviour* b = ref.get();
            // An earlier Start in this batch may have destroyed this one.
            if (!b) continue;
            // Cleared before the checks, so a behaviour that is inactive now can be queued again
            // later.
            b->startQueued_ = false;
            if (b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            b->Start();
        }
    }
}

void BehaviourRunner::RunPhase(void (*call)(Behaviour&)) {
    Merge();
    ScopedCount depth(iterating_);
    // running_ keeps its size while iterating_ is above zero; behaviours that join meanwhile wait
    // in joining_ until a later merge.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = running_[i].behaviour;
        if (b && b->started_ && b->isActiveAndEnabled()) call(*b);
    }
}

void BehaviourRunner::RunFixedUpdate() {
    RunPhase([](Behaviour& b) { b.FixedUpdate(); });
}

void BehaviourRunner::RunUpdate() {
    RunPhase([](Behaviour& b) { b.Update(); });
}

void BehaviourRunner::RunLateUpdate() {
    RunPhase([](Behaviour& b) { b.LateUpdate(); });
}

std::vector<Ref<Behaviour>> BehaviourRunner::Snapshot() {
    Merge();
    std::vector<Ref<Behaviour>> all;
    all.reserve(entries_.size() + added_.size());
    for (const Entry& e : entries_)
        if (e.behaviour) all.emplace_back(e.behaviour);
    // During a walk Merge returns early, so added_ may still hold entries, and nulls may remain in
    // both lists.
    for (const Entry& e : added_)
        if (e.behaviour) all.emplace_back(e.behaviour);
    return all;
}

int BehaviourRunner::Live(const std::vector<Entry>& a, const std::vector<Entry>& b) {
    const auto live = [](const Entry& e) { return e.behaviour != nullptr; };
    return static_cast<int>(std::count_if(a.begin(), a.end(), live) + std::count_if(b.begin(), b.end(), live));
}

int BehaviourRunner::count() const { return Live(entries_, added_); }

int BehaviourRunner::walked() const { return Live(running_, joining_); }

}  // namespace rt
