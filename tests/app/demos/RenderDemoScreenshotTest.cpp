#include <gtest/gtest.h>

#include "tests/engine/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

struct Rgb {
    float r, g, b;
    float Brightness() const { return (r + g + b) / 3.0f; }
};

/// A PNG loaded top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};

    Rgb At(int x, int y) const {
        const unsigned char* p = pixels.get() + (static_cast<size_t>(y) * width + x) * 3;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
};

/// The lane's sand colour, lit or in shade: red over green over blue in fixed proportions.
bool IsLaneColoured(const Rgb& c) {
    if (c.r < 0.2f) return false;
    const float green = c.g / c.r;
    const float blue = c.b / c.r;
    return green > 0.75f && green < 0.97f && blue > 0.45f && blue < 0.88f;
}

class RenderDemoScreenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of its own: test processes running side by side can share an address.
        temp_ = std::make_unique<EngineTests::TempFolder>();
        folder_ = temp_->Path();
    }
    void TearDown() override { temp_.reset(); }

    /// Runs the game on the render demo and loads frame 30.
    Picture Shoot() {
        const auto shot = folder_ / "shot.png";
        const std::string command = std::string("'") + LARKSPINDLE_APP_PATH +
                                    "' --scene RenderDemo --frames 30" + " --assets '" +
                                    LARKSPINDLE_ASSETS_DIR + "' --data-dir '" + folder_.string() +
                                    "' --screenshot '" + shot.string() + "' > '" +
                                    (folder_ / "out.txt").string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        Picture picture;
        int channels = 0;
        picture.pixels.reset(
            stbi_load(shot.string().c_str(), &picture.width, &picture.height, &channels, 3));
        return picture;
    }

    std::unique_ptr<EngineTests::TempFolder> temp_;
    std::filesystem::path folder_;
};

}  // namespace

TEST_F(RenderDemoScreenshot, ShowsSkyLitFloorShadowsAndOverlayText) {
    const Picture picture = Shoot();
    ASSERT_NE(picture.pixels, nullptr) << "no PNG written";
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);

    // Sky at the top: the default gradient is blue overhead.
    const Rgb sky = picture.At(270, 4);
    EXPECT_GT(sky.b, 0.85f);
    EXPECT_GT(sky.b, sky.r + 0.2f);

    // Lit floor near the bottom of the picture, in front of the camera.
    const Rgb floor = picture.At(270, 900);
    EXPECT_TRUE(IsLaneColoured(floor));
    EXPECT_GT(floor.Brightness(), 0.7f);

    // Shadows: lane-coloured pixels clearly darker than the lit floor.
    int shaded = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb c = picture.At(x, y);
            if (IsLaneColoured(c) && c.Brightness() < floor.Brightness() * 0.8f) ++shaded;
        }
    }
    EXPECT_GT(shaded, 1500);  // about 400 without any shadow, 5000 with them

    // The overlay's title: dark letters over the bright sky in the top band.
    int letters = 0;
    for (int y = 20; y < 140; ++y) {
        for (int x = 60; x < 480; ++x) {
            const Rgb c = picture.At(x, y);
            if (c.Brightness() < 0.4f && c.b > c.r + 0.15f) ++letters;
        }
    }
    EXPECT_GT(letters, 800);
}
