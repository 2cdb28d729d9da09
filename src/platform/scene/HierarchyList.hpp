#pragma once
// Components that come and go (enabled, disabled, destroyed), handed out in hierarchy order.
// Changes wait until the list is read; then one pass drops what left and takes out what moved in
// the hierarchy since the last read (the engine marks moved objects), and the newcomers and the
// moved are sorted among themselves and merged in, each found its place by a search from the
// previous one's. Reading after k changes among n costs O(n + k log n); a still list costs nothing.
#include "platform/scene/GameObject.hpp"
#include "platform/scene/HierarchyOrder.hpp"
#include "platform/time/Engine.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace rt {

template <class T>
class HierarchyList {
public:
    explicit HierarchyList(const Engine& engine) : engine_(engine), version_(engine.hierarchyVersion()) {}

    // Nothing happens for an item already in the list.
    void Add(T& item) {
        if (members_.emplace(&item, false).second) newcomers_.push_back(&item);
    }
    // Nothing happens for an item that is not in the list.
    void Remove(T& item) {
        const auto it = members_.find(&item);
        if (it == members_.end()) return;
        if (it->second) left_.insert(&item);
        members_.erase(it);
    }
    std::size_t size() const { return members_.size(); }

    const std::vector<T*>& items() {
        const bool moved = engine_.hierarchyVersion() != version_;
        if (!moved && newcomers_.empty() && left_.empty()) return items_;
        std::vector<T*> outsiders = TakeNewcomers();
        if (moved || !left_.empty()) TakeOut(moved, outsiders);
        version_ = engine_.hierarchyVersion();
        HierarchyOrder::Sort(outsiders);
        MergeIn(outsiders);
        return items_;
    }

private:
    // The newcomers still in the list, each once, now counted as placed.
    std::vector<T*> TakeNewcomers() {
        std::vector<T*> taken;
        for (T* item : newcomers_)
            if (auto it = members_.find(item); it != members_.end() && !it->second) {
                it->second = true;
                taken.push_back(item);
            }
        newcomers_.clear();
        return taken;
    }

    // Drops what left, and moves what moved in the hierarchy since the last read to outsiders.
    void TakeOut(bool moved, std::vector<T*>& outsiders) {
        // What left may be gone already: it is only compared by address, before anything is read.
        std::erase_if(items_, [&](T* item) {
            if (!left_.empty() && left_.contains(item)) return true;
            if (!moved || item->gameObject()->movedAt() <= version_) return false;
            outsiders.push_back(item);
            return true;
        });
        left_.clear();
    }

    // Merges sorted items into the list.
    void MergeIn(const std::vector<T*>& sorted) {
        if (sorted.empty()) return;
        merged_.clear();
        merged_.reserve(items_.size() + sorted.size());
        auto from = items_.cbegin();
        for (T* item : sorted) {
            const auto to = FirstAfter(*item, from);
            merged_.insert(merged_.end(), from, to);
            merged_.push_back(item);
            from = to;
        }
        merged_.insert(merged_.end(), from, items_.cend());
        items_.swap(merged_);
    }

    // The first listed item from `from` on that comes after item: steps that double, then a
    // binary search within the last step, so a place near the previous one is found quickly.
    typename std::vector<T*>::const_iterator FirstAfter(const T& item,
                                                        typename std::vector<T*>::const_iterator from) const {
        const auto before = [](const T* a, const T* b) { return HierarchyOrder::Before(*a, *b); };
        const std::ptrdiff_t left = items_.cend() - from;
        std::ptrdiff_t reach = 1;
        while (reach < left && !before(&item, from[reach - 1])) reach *= 2;
        return std::upper_bound(from + reach / 2, from + std::min(reach, left), &item, before);
    }

    const Engine& engine_;
    std::uint64_t version_;
    std::unordered_map<const T*, bool> members_;  // whether each is placed in items_
    std::vector<T*> items_;                        // in hierarchy order
    std::vector<T*> newcomers_;                    // not yet placed; may hold ones that left since
    std::unordered_set<const T*> left_;            // placed ones that left, still in items_
    std::vector<T*> merged_;                       // scratch for merging
};

}  // namespace rt
