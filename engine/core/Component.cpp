/*
 * Gives components access to their owner's data and passes changes of the enabled flag on to the
 * owner, which runs the hooks. The base frame and contact hooks do no work of their own but record
 * that they were reached: the first such call sets a bit that makes MayHave return false for this
 * component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
Scene& Component::GetScene() const { return owner_->GetScene(); }
Runtime& Component::GetRuntime() const { return owner_->GetScene().GetRuntime(); }
const std::string& Component::GetTag() const { return owner_->GetTag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_->IsActiveInHierarchy() && !IsDestroyRequested();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag changes in these cases; the owner reads it when it activates its components
    // later.
    if (!owner_->IsActiveInHierarchy() || owner_->IsUnderConstruction()) return;
    if (enabled) {
        owner_->ActivateComponent(*this);
    } else {
        owner_->DeactivateComponent(*this);
    }
}

void Component::Destroy() { owner_->GetScene().Destroy(*this); }

void Component::NoteMissing(Hook hook) {
    missingHooks_ |= HookBit(hook);
    // A component not yet attached has no scene to tell.
    if (owner_) owner_->GetScene().MarkHookListsDirty();
}

void Component::Update() { NoteMissing(Hook::Update); }
void Component::LateUpdate() { NoteMissing(Hook::LateUpdate); }
void Component::FixedUpdate() { NoteMissing(Hook::FixedUpdate); }
void Component::OnCollisionEnter(const Collision&) { NoteMissing(Hook::CollisionEnter); }
void Component::OnTriggerEnter(Collider&) { NoteMissing(Hook::TriggerEnter); }

}  // namespace Engine
