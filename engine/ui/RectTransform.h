#pragma once
#include <array>
#include <string>
#include <typeinfo>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Scene;

/// The transform of a UI object: a rectangle placed relative to its parent's rectangle by
/// anchors (fractions of the parent's size), a pivot (fraction of its own size), an anchored
/// position (offset of the pivot from the anchor point) and a size delta (size beyond what the
/// anchors span). Under a screen-space canvas, world units are screen pixels, origin
/// bottom-left, y up. The rect queries below bring the chain of ancestors up to date first;
/// world reads through the plain Transform calls show the last layout pass (every frame, and
/// after each setter here).
class RectTransform final : public Transform {
  public:
    RectTransform() = default;

    /// `transform` as a rect transform, or nullptr: a dynamic_cast's answer at a fraction of
    /// its cost (the layout walk and the hit tests ask it of every object every frame).
    static RectTransform* Of(Transform* transform) {
        return transform && typeid(*transform) == typeid(RectTransform)
                   ? static_cast<RectTransform*>(transform)
                   : nullptr;
    }
    static const RectTransform* Of(const Transform* transform) {
        return Of(const_cast<Transform*>(transform));
    }

    /// Creates an object with a rect transform under `parent` (nullptr for a root).
    static RectTransform& Create(Scene& scene, std::string name, Transform* parent = nullptr);

    Vector2 GetAnchorMin() const { return anchorMin_; }
    /// Lower-left anchor as a fraction of the parent's rectangle.
    void SetAnchorMin(const Vector2& value);
    Vector2 GetAnchorMax() const { return anchorMax_; }
    /// Upper-right anchor as a fraction of the parent's rectangle.
    void SetAnchorMax(const Vector2& value);
    /// Sets both anchors to one point.
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 GetPivot() const { return pivot_; }
    /// Point of the rectangle, as a fraction of its size, that the anchored position places.
    void SetPivot(const Vector2& value);
    Vector2 GetAnchoredPosition() const { return anchoredPosition_; }
    /// Offset of the pivot from the anchor reference point, in the parent's units.
    void SetAnchoredPosition(const Vector2& value);
    Vector2 GetSizeDelta() const { return sizeDelta_; }
    /// Size beyond the part of the parent the anchors span (the whole size for point anchors).
    void SetSizeDelta(const Vector2& value);
    /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle in local space, relative to the pivot. Kept from the last call until this
    /// rectangle, an ancestor's or the chain of parents changes.
    Rect GetRect() const;
    /// World corners: bottom-left, top-left, top-right, bottom-right (screen pixels under a
    /// screen-space canvas).
    std::array<Vector3, 4> GetWorldCorners() const;
    /// Screen-aligned bounds of the world corners.
    Rect GetWorldRect() const;
    /// True when the screen point lies inside the rectangle.
    bool ContainsScreenPoint(const Vector2& point) const;

    /// Brings the local positions of this rectangle and its ancestors in line with their
    /// anchors, for reads right after a parent was resized.
    void SyncChain() const;

    /// Everything that places this rectangle in its parent, and where the anchors last placed
    /// it: two equal placements under equal parents lay out alike.
    struct Placement {
        Vector2 anchorMin{0.0f};
        Vector2 anchorMax{0.0f};
        Vector2 pivot{0.0f};
        Vector2 anchoredPosition{0.0f};
        Vector2 sizeDelta{0.0f};
        /// The local position's x and y (z is left alone by the anchors).
        Vector2 localPosition{0.0f};
        Vector2 syncedLocal{0.0f};
        const Transform* syncedParent = nullptr;
    };
    Placement GetPlacement() const {
        return {anchorMin_,        anchorMax_,   pivot_,
                anchoredPosition_, sizeDelta_,   Vector2(GetLocalPosition()),
                syncedLocal_,      syncedParent_};
    }

    static void DescribeFields(auto& fields) {
        fields.Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin);
        fields.Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax);
        fields.Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot);
        fields.Property("anchoredPosition", &RectTransform::GetAnchoredPosition,
                        &RectTransform::SetAnchoredPosition);
        fields.Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta);
    }

  protected:
    void OnLocalPoseChanged() override;
    void OnParentReplaced() override { ForgetRect(); }

  private:
    /// Parent's local rectangle, or an empty one at the origin for a plain or missing parent.
    Rect ParentRect() const;
    /// Point of the parent's rectangle that the anchored position is measured from.
    Vector2 AnchorReference() const;
    /// Writes the local position the anchors imply.
    void SyncLocalPosition();
    /// Re-places every rect descendant after this rectangle's size or pivot changed.
    void SyncDescendants();
    /// Syncs the rect ancestors from the outermost down, then this rectangle.
    void SyncFromTop();
    void OnGeometryChanged();
    /// Drops the kept rectangle of this transform and of its rect descendants. A rectangle
    /// that is not kept has no kept one below it, so the walk stops there.
    void ForgetRect() const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0.0f};
    Vector2 sizeDelta_{100.0f};
    // The local position last written from the anchors (a fresh object's zero counts as
    // written): a different one means code moved the object directly and the anchored
    // position follows it.
    Vector2 syncedLocal_{0.0f};
    const Transform* syncedParent_ = nullptr;
    bool syncing_ = false;
    // GetRect's last answer and the rect parent it was derived from: the layout pass, the hit
    // tests and every anchor read ask for rectangles far more often than they change.
    mutable Rect rect_;
    mutable const RectTransform* rectParent_ = nullptr;
    mutable bool rectKnown_ = false;
};

}  // namespace Engine
