#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Transform;
class Scene;

/// A node of a scene: name, tag, layer, active flag, a transform and the components it owns.
/// Created and owned by its Scene.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    /// The object's transform (a RectTransform on UI objects).
    Transform& GetTransform() const { return *transform_; }
    /// Replaces the plain transform by a subclass (RectTransform), keeping place and hierarchy.
    template <class T>
    T& UseTransform();

    /// The scene that owns this object.
    Scene& GetScene() const { return *scene_; }
    /// Designer tag ("Ball", "Skittle"); empty when untagged.
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer, 0 to 31.
    int GetLayer() const { return layer_; }
    void SetLayer(int layer);

    /// The object's own active flag.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself and all its ancestors active.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; components get OnEnable or OnDisable as that changes.
    void SetActive(bool active);
    /// Requests the destruction of this object and its descendants at the end of the frame.
    void Destroy();

    /// Adds a component constructed from `args`; it wakes at once when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// Adds an already constructed component.
    Component& AddComponent(std::unique_ptr<Component> component);
    /// Every component attached here, the transform first.
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components_; }

    /// First component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const;
    /// All components of type T on this object.
    template <class T>
    std::vector<T*> GetComponents() const;
    /// First component of type T on this object or below it, depth first, self first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// All components of type T on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// First component of type T on this object or above it, self first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Objects still being built (template loading) get no engine calls until finished.
    bool IsUnderConstruction() const { return underConstruction_; }
    /// Marks the object as being built; engine calls wait for FinishConstruction.
    void BeginConstruction() { underConstruction_ = true; }
    /// Ends construction of this object and its descendants and delivers the pending calls.
    void FinishConstruction();

private:
    friend class Transform;
    friend class Scene;
    friend class Component;

    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    /// Forgets the remembered lookups: the set of live components changed.
    void ForgetLookups() const { lookups_.clear(); }
    /// Visits this object and its descendants depth first, children in order, skipping
    /// inactive ones unless asked; stops when `visit` returns false.
    void VisitDepthFirst(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    /// Visits this object and its ancestors, nearest first; stops when `visit` returns false.
    void VisitUpwards(const std::function<bool(const GameObject&)>& visit) const;
    void RefreshActiveInHierarchy();
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);

    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers by the type asked for (null ones too), so that frequent lookups
    // (layout, hit tests, the game's own) skip the dynamic casts until a component comes or goes.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool underConstruction_ = false;
};


template <class T>
T& GameObject::UseTransform() {
    static_assert(std::is_base_of_v<Transform, T>);
    if (auto* existing = dynamic_cast<T*>(transform_)) return *existing;
    auto replacement = std::make_unique<T>();
    T& result = *replacement;
    ReplaceTransform(std::move(replacement));
    return result;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& lookup : lookups_) {
        if (lookup.type == type) return static_cast<T*>(lookup.found);
    }
    T* found = nullptr;
    for (const auto& component : components_) {
        if (component->IsDestroyRequested()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found = match;
            break;
        }
    }
    lookups_.push_back({type, found});
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->IsDestroyRequested()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&found](const GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDepthFirst(includeInactive, [&found](const GameObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitUpwards([&](const GameObject& object) {
        if (includeInactive || object.activeInHierarchy_) found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

// Component's forwarding templates need GameObject complete.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine

// Users of an object expect its transform too.
#include "engine/core/Transform.h"
