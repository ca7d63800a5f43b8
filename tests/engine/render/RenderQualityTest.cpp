/*
 * Checks how a renderer's name selects low or high drawing settings, and how settings can be
 * requested by name instead. Unrecognised renderers get the high settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderQuality.h"

using Engine::RenderQuality;

TEST(RenderQuality, SoftwareRasterisersGetTheLowSettingsAndGpusTheHighOnes) {
    struct Case {
        const char* renderer;
        const char* expected;
    };
    // The AMD entry mentions LLVM and is still high, so that word alone must not mark a software
    // renderer. An empty name is high as well.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "low"},
        {"softpipe", "low"},
        {"Software Rasterizer", "low"},
        {"Mesa DRI Intel(R) HD Graphics 620 (KBL GT2)", "high"},
        {"AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49, 6.1.0)", "high"},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", "high"},
        {"Mali-G78", "high"},
        {"Apple M1", "high"},
        {"", "high"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RenderQuality::ForRenderer(c.renderer).name, c.expected) << c.renderer;
    }
    // A GPU whose name merely contains the letters of a software one stays high.
    EXPECT_FALSE(RenderQuality::IsSoftwareRenderer("Radeon SWRX Pro"));
    // SWR counts when it stands as a word of its own, not as part of SWRX.
    EXPECT_TRUE(RenderQuality::IsSoftwareRenderer("Gallium 0.4 on SWR (LLVM 9)"));
}

TEST(RenderQuality, LowSettingsDrawLessAndNamedSettingsOverrideTheChoice) {
    const RenderQuality low = RenderQuality::Low();
    const RenderQuality high = RenderQuality::High();
    EXPECT_LE(low.multisamples, 2);
    EXPECT_EQ(low.shadowMapSize, 1024);
    // The filter samples a square, so its cost grows with the taps per side squared.
    EXPECT_LT(low.shadowFilterTaps * low.shadowFilterTaps,
              high.shadowFilterTaps * high.shadowFilterTaps);
    EXPECT_EQ(high.multisamples, 4);
    EXPECT_EQ(high.shadowMapSize, 2048);

    ASSERT_TRUE(RenderQuality::Named("low").has_value());
    EXPECT_EQ(RenderQuality::Named("low")->shadowMapSize, 1024);
    EXPECT_EQ(RenderQuality::Named("high")->shadowMapSize, 2048);
    // "auto" names no settings and gives an empty optional, just like an unknown name.
    EXPECT_FALSE(RenderQuality::Named("auto").has_value());
    EXPECT_FALSE(RenderQuality::Named("ultra").has_value());
    EXPECT_EQ(low.Describe(), "low: 1 sample, 1024 shadow map, 2x2 shadow filter");
}
