#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {
class SkyboxMaterial;
struct ImageData;
}  // namespace Engine

namespace Bowling {

/// Pushes the scene's shadow and fog colours, fog range, colour grading and sky into the global
/// shader state when the scene starts.
class LightSettings : public Engine::Component {
  public:
    /// Global shader property and keyword names our shaders read.
    static constexpr const char* ShadowColorId = "_ShadowColor";
    static constexpr const char* SelfShadowColorId = "_SelfShadowColor";
    static constexpr const char* FogStartId = "_FogStart";
    static constexpr const char* FogColorId = "_FogColor";
    static constexpr const char* FogLengthId = "_FogLength";
    static constexpr const char* ColorGradeLutId = "_ColorGrade_LUT";
    static constexpr const char* CustomLutId = "_CustomLut";
    static constexpr const char* LutColorsId = "_LutColors";
    static constexpr const char* ScreenSpaceFogKeyword = "SCREENSPACE_FOG";

    /// Writes every value into the global shader state and sets the sky.
    void Apply();
    /// Switches the screen-space fog keyword and sets the fog range.
    void SetFogSettings(bool enabled, float start, float length);
    /// Sets the fog range.
    void SetFogValues(float start, float length);

    void Awake() override { Apply(); }

    static void DescribeFields(auto& fields) {
        fields.Field("shadowColor", &LightSettings::shadowColor);
        fields.Field("selfShadowColor", &LightSettings::selfShadowColor);
        fields.Field("fogColor", &LightSettings::fogColor);
        fields.Field("screenSpaceFog", &LightSettings::screenSpaceFog);
        fields.Field("fogStart", &LightSettings::fogStart);
        fields.Field("fogLength", &LightSettings::fogLength);
        fields.Field("skybox", &LightSettings::skybox);
        fields.Field("lut", &LightSettings::lut);
        fields.Field("lutColors", &LightSettings::lutColors);
    }

    Engine::Color shadowColor{0.35f, 0.38f, 0.55f, 1.0f};
    Engine::Color selfShadowColor{0.55f, 0.58f, 0.72f, 1.0f};
    Engine::Color fogColor{0.80f, 0.90f, 1.0f, 1.0f};
    bool screenSpaceFog = false;
    float fogStart = 0.0f;
    float fogLength = 1.0f;
    std::shared_ptr<Engine::SkyboxMaterial> skybox;
    /// Colour-grading lookup image under assets/ ("Lut/Warm.png"); empty for none.
    std::string lut;
    int lutColors = 32;
};

}  // namespace Bowling
