/*
 * Derives a rectangle from the parent's size, and from that the local position the anchors imply.
 * Setters that alter anchors, pivot or size pass through OnGeometryChanged, which drops kept
 * rectangles and then re-places this object and the rect transforms below it. The opposite
 * direction runs through OnLocalPoseChanged, where a position set by code is turned back into an
 * anchored position; syncedLocal_ tells such a move from one written here. World queries first
 * sync the ancestors from the top down.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform& RectTransform::Create(Scene& scene, std::string name, Transform* parent) {
    GameObject& object = scene.CreateGameObject(std::move(name), parent);
    return object.UseTransform<RectTransform>();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    if (anchorMin_ == value) return;
    anchorMin_ = value;
    OnGeometryChanged();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    if (anchorMax_ == value) return;
    anchorMax_ = value;
    OnGeometryChanged();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    OnGeometryChanged();
}

void RectTransform::SetPivot(const Vector2& value) {
    if (pivot_ == value) return;
    pivot_ = value;
    OnGeometryChanged();
}

// Keeps the rectangle and leaves descendants alone: the rectangle is relative to the pivot, so
// moving the pivot in the parent changes neither its size nor the children's local positions.
void RectTransform::SetAnchoredPosition(const Vector2& value) {
    anchoredPosition_ = value;
    SyncLocalPosition();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (sizeDelta_ == value) return;
    sizeDelta_ = value;
    OnGeometryChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const float parentSize = ParentRect().Size()[axis];
    // GetRect's size formula solved for the delta: in a parent 200 wide with anchors 0.25 and
    // 0.75, a size of 150 gives 150 - 200 * 0.5 = 50.
    sizeDelta_[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    OnGeometryChanged();
}

void RectTransform::OnGeometryChanged() {
    // Must come before the descendants are placed, since their anchors read this rectangle and
    // would get the old one.
    ForgetRect();
    SyncLocalPosition();
    SyncDescendants();
}

void RectTransform::ForgetRect() const {
    if (!rectKnown_) return;
    rectKnown_ = false;
    for (const Transform* child : GetChildren()) {
        if (const auto* rect = RectTransform::Of(child)) rect->ForgetRect();
    }
}

Rect RectTransform::ParentRect() const {
    if (const auto* parent = RectTransform::Of(GetParent())) {
        return parent->GetRect();
    }
    return {};
}

Rect RectTransform::GetRect() const {
    const RectTransform* parent = RectTransform::Of(GetParent());
    if (rectKnown_ && parent == rectParent_) return rect_;
    // A new rect parent (or none) changes what everything below was derived from too.
    if (parent != rectParent_) ForgetRect();
    const Vector2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectParent_ = parent;
    rectKnown_ = true;
    return rect_;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the two anchors: anchors 0 and 0.5 with pivot 0.5 give
    // 0.25. In a parent 200 wide whose left edge is at -100, that is x = -50.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.Min() + parent.Size() * anchor;
}

void RectTransform::SyncLocalPosition() {
    const Vector2 wanted = AnchorReference() + anchoredPosition_;
    const Vector3 local = GetLocalPosition();
    // Recorded before the early return, so a new parent that implies the same position still
    // counts as handled.
    syncedParent_ = GetParent();
    if (Vector2(local) == wanted && syncedLocal_ == wanted) return;
    syncedLocal_ = wanted;
    syncing_ = true;
    SetLocalPosition({wanted.x, wanted.y, local.z});
    syncing_ = false;
}

void RectTransform::SyncDescendants() {
    // Stops at plain transforms: a rect transform below one sees an empty parent rectangle, so
    // nothing here can move it locally.
    for (Transform* child : GetChildren()) {
        if (auto* rect = RectTransform::Of(child)) {
            rect->SyncLocalPosition();
            rect->SyncDescendants();
        }
    }
}

namespace {

/// The outermost rect transform at or above `start`.
RectTransform* TopRect(Transform* start) {
    RectTransform* top = nullptr;
    for (Transform* t = start; t; t = t->GetParent()) {
        // Goes on past plain transforms, so a rect transform above one still counts as the top.
        if (auto* rect = RectTransform::Of(t)) top = rect;
    }
    return top;
}

}  // namespace

void RectTransform::SyncChain() const {
    auto* self = const_cast<RectTransform*>(this);
    // Not null: the walk starts at this object, which is a rect transform itself.
    RectTransform* top = TopRect(self);
    // A root canvas sizes itself from the screen; it must do so before anything below it.
    if (Canvas* canvas = top->GetComponent<Canvas>()) canvas->FitToScreen();
    self->SyncFromTop();
}

void RectTransform::SyncFromTop() {
    // Parents first: a child's anchors read its parent's rectangle. Recursion keeps the walk
    // free of allocations; UI trees are a handful of levels deep.
    for (Transform* t = GetParent(); t; t = t->GetParent()) {
        if (auto* rect = RectTransform::Of(t)) {
            rect->SyncFromTop();
            // The nearest rect ancestor has synced those above it already.
            break;
        }
    }
    SyncLocalPosition();
}

void RectTransform::OnLocalPoseChanged() {
    // Re-parented: the rectangles here and below follow another parent's from now on.
    if (RectTransform::Of(GetParent()) != rectParent_) ForgetRect();
    // Tested after the rectangles are dropped, so a write from SyncLocalPosition also discards
    // those of a former parent.
    if (syncing_) return;
    const Vector2 local(GetLocalPosition());
    if (local != syncedLocal_) {
        // Moved by code (position, parent with world position kept): the anchored position
        // follows, so later anchor-driven placement keeps the object where it was put.
        anchoredPosition_ = local - AnchorReference();
        syncedLocal_ = local;
        syncedParent_ = GetParent();
    } else if (GetParent() != syncedParent_) {
        // The position is as last written but the parent is another: the anchored position stays
        // and the place is derived anew.
        SyncLocalPosition();
        SyncDescendants();
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Comes before the matrix is read, because the matrix depends on the local positions this may
    // rewrite.
    SyncChain();
    const Rect rect = GetRect();
    const Matrix4 toWorld = LocalToWorldMatrix();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    const std::array<Vector2, 4> local{min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)};
    std::array<Vector3, 4> corners;
    for (size_t i = 0; i < 4; ++i) corners[i] = Vector3(toWorld * Vector4(local[i], 0.0f, 1.0f));
    return corners;
}

Rect RectTransform::GetWorldRect() const {
    const auto corners = GetWorldCorners();
    Vector2 low(corners[0]);
    Vector2 high(corners[0]);
    // All four corners count because the object may be rotated: a 100 by 100 square turned by 45
    // degrees has bounds about 141 wide.
    for (const Vector3& corner : corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect::FromCorners(low, high);
}

bool RectTransform::ContainsScreenPoint(const Vector2& point) const {
    SyncChain();
    // Testing in local space respects rotation, where GetWorldRect would also accept points in the
    // empty corners of its bounds.
    const Matrix4 toLocal = WorldToLocalMatrix();
    const Vector2 local(toLocal * Vector4(point, 0.0f, 1.0f));
    return GetRect().Contains(local);
}

}  // namespace Engine
