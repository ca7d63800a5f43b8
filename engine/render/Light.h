#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class RenderWorld;

/// The sun: a directional light shining along its object's forward axis, optionally casting
/// shadows over `shadowDistance` metres around what the camera looks at.
class Light : public Component {
  public:
    Color color = Color::White();
    float intensity = 1.0f;
    bool shadows = true;
    float shadowDistance = 30.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("color", &Light::color);
        fields.Field("intensity", &Light::intensity);
        fields.Field("shadows", &Light::shadows);
        fields.Field("shadowDistance", &Light::shadowDistance);
    }

    /// Unit direction the light travels in (world space).
    Vector3 GetDirection() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderWorld* world_ = nullptr;
};

}  // namespace Engine
