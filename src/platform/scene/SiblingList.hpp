#pragma once
// The objects under one parent, or at the root of one scene, in sibling order; the list owns them.
// Taking an object out leaves a hole, and the holes are closed together later, so emptying a long
// list is linear. Each object knows its slot, and slots keep sibling order across holes: two
// siblings compare by slot without a search.
#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

class GameObject;

class SiblingList {
public:
    // Walks the objects in order, passing over holes.
    class Iterator {
    public:
        Iterator(const std::vector<std::unique_ptr<GameObject>>& slots, std::size_t at) : slots_(&slots), at_(at) {
            Skip();
        }
        GameObject* operator*() const { return (*slots_)[at_].get(); }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void Skip() {
            while (at_ < slots_->size() && !(*slots_)[at_]) ++at_;
        }
        const std::vector<std::unique_ptr<GameObject>>* slots_;
        std::size_t at_;
    };

    SiblingList();
    ~SiblingList();
    SiblingList(const SiblingList&) = delete;
    SiblingList& operator=(const SiblingList&) = delete;

    Iterator begin() const { return {slots_, 0}; }
    Iterator end() const { return {slots_, slots_.size()}; }
    bool empty() const { return count_ == 0; }
    int size() const { return static_cast<int>(count_); }

    // The object at a sibling index, 0 .. size() - 1.
    GameObject* at(int index) const;
    int IndexOf(const GameObject& object) const;
    void Append(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Take(GameObject& object);
    // Puts the object at a sibling index, clamped to the list; false when it stays where it was.
    bool Move(GameObject& object, int index);
    // Destroys the objects, the last first.
    void Clear();

private:
    void CloseHoles() const;
    void Renumber(std::size_t from, std::size_t to) const;

    // Closing holes renumbers slots but changes no sibling order, so readers may do it.
    mutable std::vector<std::unique_ptr<GameObject>> slots_;
    std::size_t count_ = 0;
};

}  // namespace rt
