#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/ImageFile.h"
#include "tests/engine/support/TempFolder.h"

namespace {

struct Spot {
    const char* what;
    int x, y;  // pixels from the top-left corner
    int r, g, b;
};

// Colours of the game's first frame 120 (seed 1) as the renderer drew it before it batched
// alike surfaces into instanced draws and culled shadow casters.
const Spot FirstStageSpots[] = {
    {"sky", 270, 60, 180, 225, 255},        {"cloud", 120, 165, 255, 255, 255},
    {"lane", 270, 600, 255, 255, 212},      {"water left", 60, 600, 156, 231, 255},
    {"water right", 480, 600, 156, 231, 255}, {"wall", 20, 410, 255, 118, 120},
    {"pin", 268, 330, 253, 254, 255},        {"ball", 270, 715, 54, 124, 255},
    {"thrower", 245, 650, 255, 148, 75},     {"thrower's shadow", 190, 700, 140, 131, 142},
    {"near lane", 270, 900, 255, 255, 212},
};

/// Frame 120 of the game at `quality`, or nullptr.
std::shared_ptr<Engine::ImageData> Shoot(const EngineTests::TempFolder& folder,
                                         const std::string& quality) {
    const auto shot = folder / (quality + ".png");
    const std::string command = std::string("'") + LARKSPINDLE_APP_PATH + "' --assets '" +
                                LARKSPINDLE_ASSETS_DIR + "' --data-dir '" +
                                (folder / quality).string() + "' --seed 1 --frames 120 --quality " +
                                quality + " --screenshot '" + shot.string() + "' > '" +
                                (folder / (quality + ".txt")).string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) return nullptr;
    Engine::Log log;
    return Engine::LoadImageFile(shot, log);
}

void ExpectSpots(const Engine::ImageData& image, int tolerance, int shadowTolerance,
                 const std::string& quality) {
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    for (const Spot& spot : FirstStageSpots) {
        const int row = image.height - 1 - spot.y;  // the image's rows run bottom-up
        const std::uint8_t* p = &image.rgba[(static_cast<size_t>(row) * image.width + spot.x) * 4];
        const int allowed = std::string(spot.what).find("shadow") != std::string::npos
                                ? shadowTolerance
                                : tolerance;
        EXPECT_NEAR(p[0], spot.r, allowed) << quality << ": " << spot.what;
        EXPECT_NEAR(p[1], spot.g, allowed) << quality << ": " << spot.what;
        EXPECT_NEAR(p[2], spot.b, allowed) << quality << ": " << spot.what;
    }
}

}  // namespace

TEST(GameScreenshot, HighQualityDrawsWhatTheRendererDrewBeforeBatching) {
    EngineTests::TempFolder folder;
    const auto image = Shoot(folder, "high");
    ASSERT_NE(image, nullptr);
    ExpectSpots(*image, 2, 2, "high");
}

TEST(GameScreenshot, LowQualityLooksTheSameAwayFromEdges) {
    EngineTests::TempFolder folder;
    const auto image = Shoot(folder, "low");
    ASSERT_NE(image, nullptr);
    // A coarser, less filtered shadow map: shade may differ a little, flat colours may not.
    ExpectSpots(*image, 4, 16, "low");
}
