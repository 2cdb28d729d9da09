#pragma once
// Components that come and go (enabled, disabled, destroyed), handed out in hierarchy order.
// Newcomers wait aside until the list is read: a few are put in place one by one, many (a scene
// that just loaded) with one sort of the whole list, and the whole list is sorted again after
// active objects moved in the hierarchy.
#include "platform/scene/HierarchyOrder.hpp"
#include "platform/time/Engine.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rt {

template <class T>
class HierarchyList {
public:
    // Newcomers up to this many are placed one by one; more sort the whole list.
    static constexpr std::size_t kPlaceOneByOne = 16;

    explicit HierarchyList(const Engine& engine) : engine_(engine), version_(engine.hierarchyVersion()) {}

    void Add(T& item) { newcomers_.push_back(&item); }
    // Nothing happens for an item that is not in the list.
    void Remove(T& item) {
        if (auto it = std::find(newcomers_.begin(), newcomers_.end(), &item); it != newcomers_.end())
            newcomers_.erase(it);
        else if (auto at = std::find(items_.begin(), items_.end(), &item); at != items_.end())
            items_.erase(at);
    }
    std::size_t size() const { return items_.size() + newcomers_.size(); }

    const std::vector<T*>& items() {
        const bool moved = engine_.hierarchyVersion() != version_;
        if (moved || newcomers_.size() > kPlaceOneByOne) {
            items_.insert(items_.end(), newcomers_.begin(), newcomers_.end());
            HierarchyOrder::Sort(items_);
            version_ = engine_.hierarchyVersion();
        } else {
            for (T* item : newcomers_)
                items_.insert(std::upper_bound(items_.begin(), items_.end(), item,
                                               [](const T* a, const T* b) { return HierarchyOrder::Before(*a, *b); }),
                              item);
        }
        newcomers_.clear();
        return items_;
    }

private:
    const Engine& engine_;
    std::uint64_t version_;
    std::vector<T*> items_;      // in hierarchy order
    std::vector<T*> newcomers_;  // not yet placed
};

}  // namespace rt
