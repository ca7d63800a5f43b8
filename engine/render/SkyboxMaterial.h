#pragma once
#include "engine/math/Color.h"
#include "engine/resources/Asset.h"

namespace Engine {

/// The background behind everything: one colour, or a vertical gradient from `bottomColor`
/// below the horizon through `horizonColor` to `topColor` overhead.
class SkyboxMaterial : public Asset {
  public:
    bool gradient = true;
    Color topColor{0.33f, 0.62f, 0.98f, 1.0f};
    Color horizonColor{0.78f, 0.90f, 1.0f, 1.0f};
    Color bottomColor{0.90f, 0.95f, 1.0f, 1.0f};
    /// Sharpness of the blend from horizon to top; 1 is linear in the view's height angle.
    float exponent = 0.7f;

    static void DescribeFields(auto& fields) {
        fields.Field("gradient", &SkyboxMaterial::gradient);
        fields.Field("topColor", &SkyboxMaterial::topColor);
        fields.Field("horizonColor", &SkyboxMaterial::horizonColor);
        fields.Field("bottomColor", &SkyboxMaterial::bottomColor);
        fields.Field("exponent", &SkyboxMaterial::exponent);
    }
};

}  // namespace Engine
