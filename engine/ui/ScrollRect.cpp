/*
 * Scrolls a content rectangle by changing its anchored position. Drag, wheel and flick each turn
 * their input into an offset in the view's local units, pass it to MoveContent, then let Clamp
 * pull the content back to the edges. During a drag, OnDrag records recent steps; OnEndDrag turns
 * them into a velocity, which LateUpdate spends frame by frame until it fades or an edge stops it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

const RectTransform* ScrollRect::View() const {
    // Without a viewport the scroll view's own rectangle serves; the result is still nullptr if
    // that object has no rect transform, so callers check it.
    if (const RectTransform* view = viewport.Get()) return view;
    return RectTransform::Of(&GetTransform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = View();
    if (!view) return {};
    const Rect rect = view->GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = View();
    const RectTransform* moved = content.Get();
    if (!view || !moved) return {};
    // Starts inside out so that the first corner sets both ends.
    Bounds bounds{Vector2(1e30f), Vector2(-1e30f)};
    for (const Vector3& corner : moved->GetWorldCorners()) {
        const Vector2 local(view->InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    return bounds;
}

void ScrollRect::MoveContent(const Vector2& offset) {
    RectTransform* moved = content.Get();
    const RectTransform* view = View();
    if (!moved || !view || offset == Vector2(0.0f)) return;
    // The offset is in view units; the anchored position is in the content parent's units.
    const Vector3 world = view->TransformDirection(Vector3(offset, 0.0f)) * view->GetLossyScale();
    const Transform* parent = moved->GetParent();
    const Vector3 scale = parent ? parent->GetLossyScale() : Vector3(1.0f);
    const Vector3 local = parent ? parent->InverseTransformDirection(world) / scale : world;
    // Only a difference is added, so anchors and pivot don't matter. With no rotation, an offset
    // of 10 in a view scaled by 2 is 20 in the world, and 10 again under a parent scaled by 2.
    moved->SetAnchoredPosition(moved->GetAnchoredPosition() + Vector2(local));
}

Vector2 ScrollRect::Clamp() {
    if (!content || !View()) return Vector2(0.0f);
    const Bounds view = ViewBounds();
    const Bounds inner = ContentBounds();
    Vector2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = inner.max[axis] - inner.min[axis];
        const float viewSize = view.max[axis] - view.min[axis];
        if (contentSize <= viewSize) {
            // Short content rests at the top (y) or the left (x).
            offset[axis] =
                axis == 1 ? view.max[axis] - inner.max[axis] : view.min[axis] - inner.min[axis];
        } else if (inner.max[axis] < view.max[axis]) {
            // With the view at 0..100 and content at -250..50, the content moves up 50 to close
            // the gap at the top.
            offset[axis] = view.max[axis] - inner.max[axis];
        } else if (inner.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - inner.min[axis];
        }
    }
    // Disabled axes are not filtered out here, so content is aligned on those too.
    MoveContent(offset);
    return offset;
}

Vector2 ScrollRect::OnEnabledAxes(Vector2 offset) const {
    if (!horizontal) offset.x = 0.0f;
    if (!vertical) offset.y = 0.0f;
    return offset;
}

double ScrollRect::Now() const {
    return GetRuntime().GetTime().UnscaledTime();
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds inner = ContentBounds();
    const float travel = (inner.max.y - inner.min.y) - (view.max.y - view.min.y);
    // Content that fits, or is missing, counts as being at the top; this also keeps the division
    // below from a zero travel.
    if (travel <= 0.0f) return 1.0f;
    return std::clamp((view.min.y - inner.min.y) / travel, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    const Bounds view = ViewBounds();
    const Bounds inner = ContentBounds();
    const float travel = (inner.max.y - inner.min.y) - (view.max.y - view.min.y);
    if (travel <= 0.0f) return;
    // Inverse of the getter: for a view at 0..100 and content 300 tall, travel is 200, so 0.75
    // puts the content's bottom at -150.
    const float wantedMin = view.min.y - std::clamp(position, 0.0f, 1.0f) * travel;
    MoveContent({0.0f, wantedMin - inner.min.y});
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    dragging_ = true;
    velocity_ = Vector2(0.0f);
    recentSteps_.clear();
    eventData.Use();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = View();
    if (!view) return;
    // Screen pixels to view units.
    const Vector2 delta = OnEnabledAxes(Vector2(
        view->InverseTransformDirection(Vector3(eventData.delta, 0.0f)) / view->GetLossyScale()));
    MoveContent(delta);
    Clamp();
    const double now = Now();
    // Pushing before trimming keeps the deque from running empty in the loop, as the new step is
    // never older than the window.
    recentSteps_.push_back({now, delta});
    while (recentSteps_.front().time < now - FlickWindow) recentSteps_.pop_front();
    eventData.Use();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    dragging_ = false;
    Vector2 travelled(0.0f);
    for (const DragStep& step : recentSteps_) {
        // Checked again because trimming happens only in OnDrag: a pointer that rested before
        // release leaves old steps behind.
        if (step.time >= Now() - FlickWindow) travelled += step.offset;
    }
    recentSteps_.clear();
    // Divides by the whole window, however short the drag: 30 units within 0.1 s give 300 units
    // per second.
    velocity_ = inertia ? travelled / static_cast<float>(FlickWindow) : Vector2(0.0f);
    eventData.Use();
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    velocity_ = Vector2(0.0f);
    // The wheel turned away from the user brings up what is above: the content goes down.
    MoveContent(OnEnabledAxes(Vector2(eventData.scrollDelta.x, -eventData.scrollDelta.y) *
                              scrollSensitivity));
    Clamp();
    eventData.Use();
}

void ScrollRect::LateUpdate() {
    constexpr float RestingSpeed = 1.0f;  // view units per second
    if (!dragging_ && velocity_ != Vector2(0.0f)) {
        const float dt = GetRuntime().GetTime().UnscaledDeltaTime();
        MoveContent(velocity_ * dt);
        // Raising to the power of dt makes the slowdown independent of frame rate: at 0.135, a
        // speed of 1000 is 135 after one second.
        velocity_ *= std::pow(decelerationRate, dt);
        if (glm::length(velocity_) < RestingSpeed) velocity_ = Vector2(0.0f);
    }
    // Runs even without a flick, so content or a viewport resized since the last frame is
    // realigned.
    const Vector2 pulledBack = Clamp();
    // A flick that reaches an edge stops there.
    for (int axis = 0; axis < 2; ++axis) {
        // The tolerance keeps rounding leftovers from ending a flick; each axis stops on its own.
        if (std::fabs(pulledBack[axis]) > 1e-3f) velocity_[axis] = 0.0f;
    }
}

}  // namespace Engine
