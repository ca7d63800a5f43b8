#pragma once
#include <memory>
#include <string>

namespace Engine {

/// Base of everything a handle can point at: scene objects, components and designer assets.
/// Each object owns a lifetime token; handles watch the token, so they read null once the
/// object is gone instead of dangling.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Designer-visible name.
    const std::string& GetName() const { return name_; }
    /// Renames the object.
    void SetName(std::string name) { name_ = std::move(name); }
    /// True once destruction was requested; the object still exists until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }
    /// The token handles watch; it expires when the object is deleted.
    std::weak_ptr<const void> LifetimeToken() const { return token_; }

protected:
    Object() = default;
    explicit Object(std::string name) : name_(std::move(name)) {}

private:
    friend class Scene;
    std::string name_;
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
    bool destroyRequested_ = false;
};

}  // namespace Engine
