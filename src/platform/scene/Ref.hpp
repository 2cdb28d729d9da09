#pragma once
// Weak handle to a game object or a component: reads as empty once its object is destroyed.
#include "platform/scene/MissingReferenceError.hpp"
#include "platform/scene/Object.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace rt {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) : ptr_(ptr) {
        if (ptr_) life_ = static_cast<const Object*>(ptr_)->liveness();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    // Dynamic cast helper: empty when obj is not a T (or is null or dead).
    static Ref From(Object* obj) { return Ref(dynamic_cast<T*>(obj)); }
    template <class U>
    static Ref From(const Ref<U>& other) {
        return From(static_cast<Object*>(other.get()));
    }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    template <class U>
    bool operator==(const U* other) const {
        return get() == other;
    }

private:
    template <class U>
    friend class Ref;

    T* checked() const {
        T* p = get();
        if (!p) throw MissingReferenceError("the referenced object has been destroyed or was never set");
        return p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<detail::Liveness> life_;
};

// Entry i of a designer-set list, or null when the list is shorter or the entry is gone: authored
// lists may be short or hold destroyed objects.
template <class T, class Index>
T* At(const std::vector<Ref<T>>& list, Index i) {
    if constexpr (std::is_signed_v<Index>)
        if (i < 0) return nullptr;
    if (static_cast<std::size_t>(i) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

}  // namespace rt
