#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class Scene;
class Runtime;
class Collider;
struct Collision;

/// Behaviour attached to a scene object. The engine calls the virtual hooks below at fixed
/// moments of the frame; components override the ones they need.
class Component : public Object {
public:
    ~Component() override;

    /// The object this component is attached to.
    GameObject& GetGameObject() const { return *owner_; }
    /// The owning object's transform.
    Transform& GetTransform() const;
    /// The scene the owning object lives in.
    Scene& GetScene() const;
    /// The engine instance running that scene.
    Runtime& GetRuntime() const;
    /// The owning object's tag.
    const std::string& GetTag() const;
    /// True when the owning object's tag equals `tag`.
    bool CompareTag(std::string_view tag) const;

    /// Whether the component itself is switched on (independent of its object's activity).
    bool IsEnabled() const { return enabled_; }
    /// Switches the component on or off, calling OnEnable or OnDisable when that changes.
    void SetEnabled(bool enabled);
    /// True when enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Requests the component's destruction at the end of the frame.
    void Destroy();

    /// Component of type T on the same object, or nullptr.
    template <class T>
    T* GetComponent() const;
    /// Component of type T on this object or its descendants (self first), or nullptr.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Component of type T on this object or its ancestors (self first), or nullptr.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// All components of type T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// The per-frame and physics calls a scene pass can leave out for components without them.
    enum class Hook : std::uint8_t { FixedUpdate, Update, LateUpdate, CollisionEnter, TriggerEnter };
    /// False once the engine has seen that this component's class keeps the base (empty)
    /// version of `hook`; passes stop calling it from then on.
    bool MayHave(Hook hook) const { return (missingHooks_ & HookBit(hook)) == 0; }

    // Engine hooks. Called by the engine only; the order within a frame is fixed by Runtime.
    // The base versions of the frame, physics and contact hooks tell the engine that the class
    // has none, so an override never calls them.
    /// Once, when the object is first active (or at once when added to an active object).
    virtual void Awake() {}
    /// Each time the component becomes active and enabled.
    virtual void OnEnable() {}
    /// Each time the component stops being active and enabled, and before destruction.
    virtual void OnDisable() {}
    /// Once, before the first frame or physics tick after the component became active.
    virtual void Start() {}
    /// Every frame.
    virtual void Update();
    /// Every frame after all updates, routines and tweens.
    virtual void LateUpdate();
    /// Every physics tick, before the simulation steps.
    virtual void FixedUpdate();
    /// When a physics contact with another collider begins.
    virtual void OnCollisionEnter(const Collision& collision);
    /// When another collider starts overlapping a trigger of, or entered by, this object.
    virtual void OnTriggerEnter(Collider& other);
    /// When the application is paused or resumed.
    virtual void OnApplicationPause(bool paused) {}
    /// When the application gains or loses focus.
    virtual void OnApplicationFocus(bool focused) {}
    /// Once, when the application is about to quit (before scenes are torn down).
    virtual void OnApplicationQuit() {}
    /// Once, when the component is destroyed.
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    static constexpr std::uint8_t HookBit(Hook hook) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
    }
    void NoteMissing(Hook hook);

    GameObject* owner_ = nullptr;
    std::uint8_t missingHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;
};

}  // namespace Engine

// Template members are defined in GameObject.h, which needs this class complete first.
#include "engine/core/GameObject.h"
