#pragma once
// A weak handle to a scene object or component: slot + generation, checked on every use, null once the
// object is destroyed (at once, not at the end of the frame). Keep a Ref for anything held past the
// current call; a raw pointer is only for the call at hand.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* object) {        // NOLINT: a Ref is taken from a pointer as freely as the pointer is passed
        if (object) {
            slot_ = object->slot();
            generation_ = object->generation();
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const {
        Object* object = Object::Resolve(slot_, generation_);
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Object>) {
            return object;
        } else {
            return static_cast<T*>(object);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Same object (both null counts as the same).
    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Slot identity, also after death (for maps keyed by object).
    std::uint64_t key() const { return (static_cast<std::uint64_t>(generation_) << 32) | slot_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// A Ref to a base narrowed to a derived type; null when the object is not a U.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine
