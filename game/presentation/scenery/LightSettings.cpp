/*
 * Copies the component's colours, fog range, grading image and sky into shader state shared by the
 * whole render world, so the values of the last component applied are the ones in force. Awake
 * runs Apply, which goes through the two fog setters that can also be called on their own later.
 */
#include "game/presentation/scenery/LightSettings.h"

#include "engine/core/Runtime.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderWorld.h"
#include "engine/resources/Resources.h"

namespace Bowling {

void LightSettings::Apply() {
    Engine::RenderWorld& world = GetRuntime().GetModule<Engine::RenderWorld>();
    Engine::ShaderGlobals& globals = world.GetShaderGlobals();
    globals.SetColor(ShadowColorId, shadowColor);
    globals.SetColor(SelfShadowColorId, selfShadowColor);
    globals.SetColor(FogColorId, fogColor);
    // Stays null when no path is set or loading throws a ResourceError, which is only logged. The
    // flag is then 0 and the null replaces the texture set by an earlier scene.
    std::shared_ptr<const Engine::ImageData> lutImage;
    if (!lut.empty()) {
        try {
            const auto file = GetRuntime().GetModule<Engine::Resources>().AssetFile(lut);
            lutImage = Engine::LoadImageFile(file, GetRuntime().GetLog());
        } catch (const Engine::ResourceError& error) {
            GetRuntime().GetLog().Error("Light settings: {}", error.what());
        }
    }
    globals.SetInt(CustomLutId, lutImage ? 1 : 0);
    globals.SetInt(LutColorsId, lutColors);
    globals.SetTexture(ColorGradeLutId, lutImage);
    world.SetSkybox(skybox);
    SetFogSettings(screenSpaceFog, fogStart, fogLength);
}

void LightSettings::SetFogSettings(bool enabled, float start, float length) {
    GetRuntime().GetModule<Engine::RenderWorld>().GetShaderGlobals().SetKeyword(
        ScreenSpaceFogKeyword, enabled);
    SetFogValues(start, length);
}

void LightSettings::SetFogValues(float start, float length) {
    Engine::ShaderGlobals& globals =
        GetRuntime().GetModule<Engine::RenderWorld>().GetShaderGlobals();
    globals.SetFloat(FogStartId, start);
    globals.SetFloat(FogLengthId, length);
}

}  // namespace Bowling
