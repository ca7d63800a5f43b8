/*
 * Converts between world space and screen pixels, and keeps the camera listed in the render world
 * while it is enabled. Both pixel conversions go through the same view and projection matrices, so
 * they stay consistent for the same screen.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

namespace {
// A zero height, which would otherwise divide by zero, gives a square aspect.
float AspectOf(const Screen& screen) {
    return screen.height > 0 ? static_cast<float>(screen.width) / screen.height : 1.0f;
}
}  // namespace

// The pose leaves out the object's scale, so scaling the object does not distort the view. After
// the mirror, a point 5 units ahead has eye z -5.
Matrix4 Camera::GetViewMatrix() const {
    const Transform& transform = GetTransform();
    const Matrix4 pose = glm::translate(Matrix4(1.0f), transform.GetPosition()) *
                         glm::mat4_cast(transform.GetRotation());
    return glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Matrix4 Camera::GetProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, const Screen& screen) const {
    const Vector4 eye = GetViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = GetProjectionMatrix(AspectOf(screen)) * eye;
    // Keeps the division finite for a point level with the camera, where w is zero.
    const float w = std::abs(clip.w) < 1e-8f ? 1e-8f : clip.w;
    const Vector2 ndc = Vector2(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * screen.width, (ndc.y * 0.5f + 0.5f) * screen.height, -eye.z};
}

// Unprojects the pixel at the near and far depths, -1 and 1. The ray therefore starts on the near
// plane, not at the camera's position.
Camera::Ray Camera::ScreenPointToRay(const Vector2& pixel, const Screen& screen) const {
    const Vector2 ndc(pixel.x / screen.width * 2.0f - 1.0f, pixel.y / screen.height * 2.0f - 1.0f);
    const Matrix4 inverse = glm::inverse(GetProjectionMatrix(AspectOf(screen)) * GetViewMatrix());
    Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {Vector3(nearPoint), Math::Normalized(Vector3(farPoint - nearPoint))};
}

void Camera::OnEnable() {
    world_ = GetRuntime().FindModule<RenderWorld>();
    if (world_) world_->Add(*this);
}

void Camera::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace Engine
