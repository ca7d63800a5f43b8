/*
 * Checks the store of named shader values by setting entries and reading them back, with no
 * renderer involved. Numbers, colours and textures are looked up by name, and keywords are on/off
 * switches.
 */
#include <gtest/gtest.h>

#include "engine/render/ShaderGlobals.h"

using namespace Engine;

TEST(ShaderGlobals, StoresValuesByNameWithFallbacksForUnsetOnes) {
    ShaderGlobals globals;
    // The caller's fallback comes back as long as the name has no value.
    EXPECT_FLOAT_EQ(globals.GetFloat("_FogStart", 3.0f), 3.0f);
    globals.SetFloat("_FogStart", 12.5f);
    globals.SetInt("_LutColors", 32);
    globals.SetColor("_FogColor", {0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_FLOAT_EQ(globals.GetFloat("_FogStart"), 12.5f);
    EXPECT_EQ(globals.GetInt("_LutColors"), 32);
    // Set as an int but read as a float: the two number getters see the same entry.
    EXPECT_FLOAT_EQ(globals.GetFloat("_LutColors"), 32.0f);
    EXPECT_EQ(globals.GetColor("_FogColor"), Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(globals.GetColor("_ShadowColor", Color::White()), Color::White());
}

TEST(ShaderGlobals, ClearingATextureRemovesItAndKeywordsToggle) {
    ShaderGlobals globals;
    auto lut = std::make_shared<ImageData>();
    globals.SetTexture("_ColorGrade_LUT", lut);
    EXPECT_EQ(globals.GetTexture("_ColorGrade_LUT"), lut);
    // Setting null erases the entry instead of storing an empty one, which is why the texture
    // collection must be empty afterwards.
    globals.SetTexture("_ColorGrade_LUT", nullptr);
    EXPECT_EQ(globals.GetTexture("_ColorGrade_LUT"), nullptr);
    EXPECT_TRUE(globals.Textures().empty());

    EXPECT_FALSE(globals.IsKeywordEnabled("SCREENSPACE_FOG"));
    globals.SetKeyword("SCREENSPACE_FOG", true);
    EXPECT_TRUE(globals.IsKeywordEnabled("SCREENSPACE_FOG"));
    globals.SetKeyword("SCREENSPACE_FOG", false);
    EXPECT_FALSE(globals.IsKeywordEnabled("SCREENSPACE_FOG"));
}
