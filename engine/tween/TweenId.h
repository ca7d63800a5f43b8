#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

/// Who a tween belongs to: any object's address (usually the owning component) or a text.
/// Tweens without an id match no Kill by id.
class TweenId {
  public:
    TweenId() = default;
    /// An owner by address. Polymorphic owners are reduced to their whole object's address, so
    /// a base-class `this` and a derived-class `this` name the same owner.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) TweenId(T* owner)
        : value_(AddressOf(owner)) {}
    TweenId(std::nullptr_t) {}
    TweenId(const char* name) : value_(std::string(name)) {}
    TweenId(std::string name) : value_(std::move(name)) {}
    TweenId(std::string_view name) : value_(std::string(name)) {}

    /// True when an owner or a text was given.
    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }

    friend bool operator==(const TweenId&, const TweenId&) = default;

  private:
    template <class T>
    static const void* AddressOf(T* owner) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (owner) return dynamic_cast<const void*>(owner);
        }
        return static_cast<const void*>(owner);
    }

    std::variant<std::monostate, const void*, std::string> value_;
};

}  // namespace Engine
