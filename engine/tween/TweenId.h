#pragma once
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Who a tween belongs to: any object's address (usually the owning component) or a text.
/// Tweens without an id match no Kill by id.
class TweenId {
  public:
    TweenId() = default;
    TweenId(const void* owner) : value_(owner) {}
    TweenId(std::nullptr_t) {}
    TweenId(const char* name) : value_(std::string(name)) {}
    TweenId(std::string name) : value_(std::move(name)) {}
    TweenId(std::string_view name) : value_(std::string(name)) {}

    /// True when an owner or a text was given.
    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }

    friend bool operator==(const TweenId&, const TweenId&) = default;

  private:
    std::variant<std::monostate, const void*, std::string> value_;
};

}  // namespace Engine
