/*
 * Checks that a material stores named floats once per name, falls back to a given default, and
 * lets only the glow property alter the shaded colour.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"

using Engine::Material;

TEST(Material, NamedFloatPropertiesAreSetReadAndLiftTheColourWhenNamedGlow) {
    Material material;
    material.color = {0.2f, 0.4f, 1.0f, 0.5f};
    EXPECT_FALSE(material.HasFloat("_Pulse"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Pulse", 7.0f), 7.0f);
    material.SetFloat("_Pulse", 0.3f);
    material.SetFloat("_Pulse", 0.6f);
    EXPECT_EQ(material.floats.size(), 1u) << "set twice, stored once";
    EXPECT_FLOAT_EQ(material.GetFloat("_Pulse"), 0.6f);
    EXPECT_FLOAT_EQ(material.ShadedColor().r, 0.2f) << "other names do not change the look";

    material.SetFloat(Material::GlowProperty, 0.5f);
    const Engine::Color lifted = material.ShadedColor();
    // Glow moves each channel towards white: 0.2 + 0.8 * 0.5 = 0.6 and 0.4 + 0.6 * 0.5 = 0.7.
    // Alpha is left alone.
    EXPECT_FLOAT_EQ(lifted.r, 0.6f);
    EXPECT_FLOAT_EQ(lifted.g, 0.7f);
    EXPECT_FLOAT_EQ(lifted.b, 1.0f);
    EXPECT_FLOAT_EQ(lifted.a, 0.5f);
    material.SetFloat(Material::GlowProperty, 3.0f);
    EXPECT_FLOAT_EQ(material.ShadedColor().r, 1.0f) << "clamped at white";
}
