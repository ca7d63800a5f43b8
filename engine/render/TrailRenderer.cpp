/*
 * Records a moving object's path as timed points and reports how old each one is. While enabled,
 * the component is registered with the RenderWorld, which calls Sample each frame before drawing.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void TrailRenderer::Sample(double now) {
    lastSample_ = now;
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    // Expiry has already run, so a trail that stops emitting still fades away.
    if (!emitting) return;
    const Vector3 position = GetTransform().GetPosition();
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance) {
        points_.push_back({position, now});
    }
}

float TrailRenderer::AgeOf(const Point& point, double now) const {
    // Keeps a zero lifetime out of the division below; with 0.4 seconds, a point 0.1 seconds old
    // has age 0.25.
    if (time <= 0.0f) return 1.0f;
    return Math::Clamp01(static_cast<float>((now - point.time) / time));
}

void TrailRenderer::OnEnable() {
    world_ = GetRuntime().FindModule<RenderWorld>();
    if (world_) world_->Add(*this);
}

void TrailRenderer::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace Engine
