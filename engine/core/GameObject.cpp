/*
 * Owns an object's components and decides when their Awake, OnEnable and OnDisable run. Adding a
 * component, toggling one, changing the object's activity and finishing construction all lead to
 * ActivateComponent or DeactivateComponent, whose per-component flags make repeated calls do
 * nothing. While an object is under construction its activity is tracked but these hooks wait;
 * FinishConstruction then catches up. Activity flows down the transform tree, since an object
 * counts as active only when its own flag is set and its parent is active.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name) : Object(std::move(name)), scene_(&scene) {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform_ = transform.get();
    // The transform takes slot 0, which ReplaceTransform relies on.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be within 0..31");
    layer_ = layer;
}

// Takes over the old transform's pose, parent and children, then relinks parent and children so
// that the tree points to the replacement, in the same place among its siblings.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform& old = *transform_;
    replacement->owner_ = this;
    replacement->localPosition_ = old.localPosition_;
    replacement->localRotation_ = old.localRotation_;
    replacement->localScale_ = old.localScale_;
    replacement->version_ = old.version_ + 1;
    replacement->parent_ = old.parent_;
    replacement->children_ = std::move(old.children_);
    for (Transform* child : replacement->children_) child->parent_ = replacement.get();
    replacement->ForgetWorldMatrix();
    if (old.parent_) {
        std::replace(old.parent_->children_.begin(), old.parent_->children_.end(), &old,
                     replacement.get());
    }
    transform_ = replacement.get();
    // Destroys the old transform, so nothing may use `old` from here on.
    components_.front() = std::move(replacement);
    ForgetLookups();
    for (Transform* child : transform_->children_) child->OnParentReplaced();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("AddComponent: null component");
    component->owner_ = this;
    // Stays valid when the vector grows, which moves the pointers and not the components.
    Component& added = *component;
    components_.push_back(std::move(component));
    ForgetLookups();
    if (activeInHierarchy_ && !underConstruction_) ActivateComponent(added);
    return added;
}

void GameObject::ActivateComponent(Component& component) {
    if (component.IsDestroyRequested()) return;
    if (!component.awoken_) {
        // Marked before the call, so a hook that leads back here does not run Awake twice.
        component.awoken_ = true;
        component.Awake();
    }
    // Awake may have deactivated the object or disabled the component.
    if (!activeInHierarchy_ || !component.enabled_ || component.enabledCalled_) return;
    component.enabledCalled_ = true;
    component.OnEnable();
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        scene_->QueueStart(component);
    }
}

void GameObject::DeactivateComponent(Component& component) {
    // A component whose OnEnable has not run gets no OnDisable, so the two stay paired.
    if (!component.enabledCalled_) return;
    component.enabledCalled_ = false;
    component.OnDisable();
    scene_->GetRuntime().ComponentDeactivated.Invoke(component);
}

void GameObject::VisitDepthFirst(bool includeInactive,
                                 const std::function<bool(const GameObject&)>& visit) const {
    // An inactive start yields nothing, and leaving out an inactive child below leaves out its
    // whole subtree.
    if (!includeInactive && !activeInHierarchy_) return;
    std::vector<const GameObject*> pending{this};
    while (!pending.empty()) {
        const GameObject* current = pending.back();
        pending.pop_back();
        // A false result ends the whole walk, not just this branch.
        if (!visit(*current)) return;
        // Pushed in reverse so that children come out in sibling order.
        const auto& children = current->transform_->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const GameObject& child = (*it)->GetGameObject();
            if (includeInactive || child.activeInHierarchy_) pending.push_back(&child);
        }
    }
}

void GameObject::VisitUpwards(const std::function<bool(const GameObject&)>& visit) const {
    for (const Transform* t = transform_; t; t = t->GetParent()) {
        if (!visit(t->GetGameObject())) return;
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::Destroy() { scene_->Destroy(*this); }

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->GetParent();
    const bool parentActive = !parent || parent->GetGameObject().activeInHierarchy_;
    const bool now = activeSelf_ && parentActive;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (!underConstruction_) {
            // Index loop: hooks may add components to this object.
            for (size_t i = 0; i < components_.size(); ++i) {
                Component& c = *components_[i];
                if (now) {
                    ActivateComponent(c);
                } else {
                    DeactivateComponent(c);
                }
            }
        }
    }
    // Copy: a hook may re-parent a child while we walk them.
    const std::vector<Transform*> children = transform_->GetChildren();
    // The walk goes on even when this object kept its state, so each descendant is recomputed from
    // its parent's current one.
    for (Transform* child : children) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::FinishConstruction() {
    if (underConstruction_) {
        // Cleared first, so a component that Awake adds is activated at once; the loop then
        // reaches it again and finds its flags already set.
        underConstruction_ = false;
        if (activeInHierarchy_) {
            for (size_t i = 0; i < components_.size(); ++i) ActivateComponent(*components_[i]);
        }
    }
    const std::vector<Transform*> children = transform_->GetChildren();
    // Children follow only after this object's own components have been activated.
    for (Transform* child : children) child->GetGameObject().FinishConstruction();
}

}  // namespace Engine
