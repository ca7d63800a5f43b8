#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace Engine {

class RenderTexture;
class RenderWorld;

/// A perspective camera looking along its object's forward (+z) axis. The enabled camera with
/// the highest depth draws the frame; a camera with a target texture draws into that texture
/// instead (a 3D preview shown in the interface), before the frame.
class Camera : public Component {
  public:
    /// A half-line in world space.
    struct Ray {
        Vector3 origin{0.0f};
        Vector3 direction{0.0f, 0.0f, 1.0f};
    };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 300.0f;
    float depth = 0.0f;
    /// Where this camera draws, set in code; none draws the frame.
    std::shared_ptr<RenderTexture> targetTexture;

    static void DescribeFields(auto& fields) {
        fields.Field("fieldOfView", &Camera::fieldOfView);
        fields.Field("nearClipPlane", &Camera::nearClipPlane);
        fields.Field("farClipPlane", &Camera::farClipPlane);
        fields.Field("depth", &Camera::depth);
    }

    /// World to GL eye space. The world is left-handed (z forward), GL looks down -z, so the
    /// view mirrors z; meshes therefore face the viewer with clockwise winding on screen.
    Matrix4 GetViewMatrix() const;
    /// GL clip space for a viewport of `aspect` (width / height).
    Matrix4 GetProjectionMatrix(float aspect) const;
    /// Pixel position (origin bottom-left, y up) of a world point; z is its distance in front
    /// of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world, const Screen& screen) const;
    /// The ray from the camera through a pixel (origin bottom-left, y up).
    Ray ScreenPointToRay(const Vector2& pixel, const Screen& screen) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderWorld* world_ = nullptr;
};

}  // namespace Engine
