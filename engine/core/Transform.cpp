/*
 * Stores each pose as local position, rotation and scale, and derives world values on demand by
 * going up the parent chain. World setters convert their argument into the parent's space and
 * store only the local result. The world matrix, world rotation and version sum are remembered on
 * first read. MarkChanged forgets them for the whole subtree, so code that writes a local field or
 * the parent link directly has to drop them as well.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

Transform::~Transform() = default;

// The remembered values go before the hook runs, so an override that reads the world pose gets it
// from the new local values.
void Transform::MarkChanged() {
    ++version_;
    ForgetWorldMatrix();
    OnLocalPoseChanged();
}

// What a descendant remembers includes this transform's share, so the whole subtree has to forget.
// Every setter therefore costs time in proportion to the number of descendants.
void Transform::ForgetWorldMatrix() const {
    worldMatrixKnown_ = false;
    worldRotationKnown_ = false;
    hierarchyVersionKnown_ = false;
    for (const Transform* child : children_) child->ForgetWorldMatrix();
}

// Sums the change counts up the chain: with 3 changes here and 5 on a root parent it gives 8, and
// one more change to either gives 9.
std::uint64_t Transform::GetHierarchyVersion() const {
    if (!hierarchyVersionKnown_) {
        hierarchyVersion_ = version_ + (parent_ ? parent_->GetHierarchyVersion() : 0);
        hierarchyVersionKnown_ = true;
    }
    return hierarchyVersion_;
}

// Erasing keeps the order of the remaining siblings. The local pose stays as it was, now read
// relative to no parent, and version_ is left for the caller to raise.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ForgetWorldMatrix();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose is read while the old parent is still linked; after the detach the same
    // getters would return the bare local values.
    const Vector3 worldPosition = GetPosition();
    const Quaternion worldRotation = GetRotation();
    const Vector3 worldScale = GetLossyScale();
    DetachFromParent();
    GameObject& object = GetGameObject();
    if (parent) {
        Scene& target = parent->GetGameObject().GetScene();
        // MoveObjectTo takes root objects, so this runs after the detach and before the new link
        // is made.
        if (&target != &object.GetScene()) object.GetScene().MoveObjectTo(object, target);
        parent_ = parent;
        parent->children_.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->GetLossyScale() : Vector3(1.0f);
        for (int i = 0; i < 3; ++i) {
            // Divides out the new parent's scale per axis: world scale 2 under a parent scaled 4
            // gives local 0.5. An axis with a parent scale of nearly zero takes the world scale
            // unchanged, which avoids dividing by zero.
            localScale_[i] = std::abs(parentScale[i]) > 1e-6f ? worldScale[i] / parentScale[i]
                                                               : worldScale[i];
        }
    }
    // Needed in both modes: the scale was written directly above, and a kept local pose still
    // means a new world pose under the new parent.
    MarkChanged();
    object.RefreshActiveInHierarchy();
}

// A root gives 0, the same as a first child.
int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
}

// An empty path gives this transform itself. Empty and "." parts are skipped, so "Body//Hand"
// finds the same as "Body/Hand".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        // The first child with the name wins and the search doesn't back up: if that child lacks
        // the rest of the path, a later sibling of the same name isn't tried.
        for (Transform* child : current->children_) {
            if (child->GetGameObject().GetName() == part) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::GetRoot() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as its own child here, which is how SetParent also refuses to parent a
// transform to itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkChanged();
}

// Normalised because the matrix conversion and the rotation products expect a unit quaternion.
void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkChanged();
}

Vector3 Transform::GetLocalEulerAngles() const { return Math::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Math::Euler(degrees));
}

Matrix4 Transform::LocalToWorldMatrix() const {
    if (!worldMatrixKnown_) {
        // Applied right to left: scale, then rotation, then translation. With scale 2, no rotation
        // and position (1, 0, 0), the local point (1, 0, 0) lands on (3, 0, 0) in the parent's
        // space.
        const Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) *
                              glm::mat4_cast(localRotation_) * glm::scale(Matrix4(1.0f), localScale_);
        worldMatrix_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        worldMatrixKnown_ = true;
    }
    return worldMatrix_;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

// Only the parent's matrix is needed, since a transform's own rotation and scale don't move its
// origin.
Vector3 Transform::GetPosition() const {
    return parent_ ? Vector3(parent_->LocalToWorldMatrix() * Vector4(localPosition_, 1.0f))
                   : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ =
        parent_ ? Vector3(parent_->WorldToLocalMatrix() * Vector4(position, 1.0f)) : position;
    MarkChanged();
}

Quaternion Transform::GetRotation() const {
    if (!worldRotationKnown_) {
        worldRotation_ = parent_ ? parent_->GetRotation() * localRotation_ : localRotation_;
        worldRotationKnown_ = true;
    }
    return worldRotation_;
}

// Undoes the parent's world rotation first, so that GetRotation, which multiplies it back in,
// returns the requested one.
void Transform::SetRotation(const Quaternion& rotation) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->GetRotation()) * rotation
                                            : rotation);
    MarkChanged();
}

Vector3 Transform::GetEulerAngles() const { return Math::ToEuler(GetRotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }

// Counts as two changes, and OnLocalPoseChanged first runs with the new position but the old
// rotation.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies axis by axis and isn't remembered, so each call walks the whole chain.
Vector3 Transform::GetLossyScale() const {
    return parent_ ? parent_->GetLossyScale() * localScale_ : localScale_;
}

Vector3 Transform::Forward() const { return GetRotation() * Math::Forward(); }
Vector3 Transform::Up() const { return GetRotation() * Math::Up(); }
Vector3 Transform::Right() const { return GetRotation() * Math::Right(); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}
// Rotation only: position and scale play no part, so the vector keeps its length.
Vector3 Transform::TransformDirection(const Vector3& local) const {
    return GetRotation() * local;
}
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(GetRotation()) * world;
}

// The step goes through world space: under an unrotated parent scaled 2, a delta of 1 along x
// changes the local x by 0.5.
void Transform::Translate(const Vector3& delta) { SetPosition(GetPosition() + delta); }

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    SetRotation(Math::LookRotation(target - GetPosition(), up));
}

}  // namespace Engine
