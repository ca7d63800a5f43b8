#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

/// A weak reference to an object or to an interface an object implements. It reads null once
/// the object has been destroyed (at the end of the frame its destroy was requested in).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (!target) return;
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            owner = target;
        } else {
            owner = dynamic_cast<const Object*>(target);
        }
        if (owner) token_ = owner->LifetimeToken();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    /// The target, or nullptr once it was destroyed or when the handle is empty.
    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// Empties the handle.
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace Engine
