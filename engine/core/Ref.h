#pragma once
// Ref<T>: a weak handle to an Object that reads as null once the object is destroyed.
// Everything that refers to an object it does not own holds a Ref; raw pointers obtained
// from Get() live no longer than the call that obtained them.

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object) {
        if (object) {
            liveness = static_cast<const Object*>(object)->liveness;
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null once it has been destroyed.
    T* Get() const { return liveness && liveness->alive ? object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two Refs are equal when they name the same object, or when both read null.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* object = nullptr;
    std::shared_ptr<const Detail::Liveness> liveness;
};

} // namespace Engine
