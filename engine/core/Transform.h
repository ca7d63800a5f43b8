#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

/// Place of an object: local position, rotation and scale relative to its parent, and the
/// hierarchy of children. Every object has exactly one, always its first component.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    /// Parent transform, or nullptr for a root object.
    Transform* GetParent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Children in sibling order.
    const std::vector<Transform*>& GetChildren() const { return children_; }
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    /// Position among the parent's children.
    int GetSiblingIndex() const;
    /// Moves this transform to the end of its parent's children.
    void SetAsLastSibling();
    /// Descendant by a '/'-separated path of names ("Body/Hand"), or nullptr.
    Transform* Find(std::string_view path) const;
    /// The topmost ancestor (itself for a root).
    Transform& GetRoot();
    /// True when this is `other` or below it.
    bool IsChildOf(const Transform& other) const;

    Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    Quaternion GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    /// World position.
    Vector3 GetPosition() const;
    void SetPosition(const Vector3& position);
    /// World rotation.
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& rotation);
    /// World rotation as Euler angles in degrees.
    Vector3 GetEulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    /// Sets world position and rotation together.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// Scale of the whole chain of ancestors, ignoring skew.
    Vector3 GetLossyScale() const;

    /// World direction of the local z, y and x axes.
    Vector3 Forward() const;
    Vector3 Up() const;
    Vector3 Right() const;

    /// Local-to-world matrix (translation, rotation, scale of the whole chain).
    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    /// Moves by `delta` in world space.
    void Translate(const Vector3& delta);
    /// Turns to look at `target`.
    void LookAt(const Vector3& target, const Vector3& up = Math::Up());

    /// Grows whenever this transform or any ancestor is changed by code: lets the physics
    /// layer tell a teleport from its own write-back.
    std::uint64_t GetHierarchyVersion() const;

protected:
    /// Called after the local pose changed (rect transforms re-layout on it).
    virtual void OnLocalPoseChanged() {}
    /// Called after the parent object swapped its transform for a new one (UseTransform): the
    /// parent is another object from now on (rect transforms forget what they derived from it).
    virtual void OnParentReplaced() {}

private:
    friend class GameObject;
    friend class Scene;
    void MarkChanged();
    void DetachFromParent();
    /// Drops the remembered world pose and version of this transform and of everything below.
    void ForgetWorldMatrix() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    std::uint64_t version_ = 0;
    // The world pose and version sum as last computed; reads far outnumber moves, and every
    // change of this transform or an ancestor forgets them (ForgetWorldMatrix).
    mutable Matrix4 worldMatrix_{1.0f};
    mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::uint64_t hierarchyVersion_ = 0;
    mutable bool worldMatrixKnown_ = false;
    mutable bool worldRotationKnown_ = false;
    mutable bool hierarchyVersionKnown_ = false;
};

}  // namespace Engine
