#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/ImageFile.h"
#include "tests/engine/support/TempFolder.h"

// The same frame of the same seeded run, drawn once with desktop GL and once with OpenGL ES,
// must look the same: a phone or browser build shows what the desktop shows.

namespace {

// Away from edges both APIs give the same colours to within rounding. Where a triangle's edge
// passes close to a pixel's centre the two shader compilers may put that pixel on either side,
// so a few edge pixels (at most one in two thousand) may differ by more.
constexpr int ChannelTolerance = 2;
constexpr double ShareOfEdgePixels = 0.0005;
// A spot's colour, recorded from the desktop picture, in either picture.
constexpr int SpotTolerance = 6;
// A video area's mean colour: the decoder delivers frames on its own clock, so the two runs
// may show neighbouring frames of the clip.
constexpr double VideoMeanTolerance = 3.0;
// The same area against the mean recorded from the desktop picture (a blank area is far off).
constexpr double RecordedVideoMeanTolerance = 10.0;

struct Spot {
    const char* what;
    int x, y;  // pixels from the top-left corner
    int r, g, b;
};

struct VideoArea {
    int left, top, right, bottom;  // pixels from the top-left corner, right and bottom excluded
    std::array<double, 3> mean;    // its mean colour in the desktop picture
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct ApiScene {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<Spot> spots;
    std::optional<VideoArea> video;
};

const std::vector<std::string> Autoplay{"--autoplay", "--levels", "2",     "--skill", "1",
                                        "--seed",     "3",        "--ads", "nofill"};

std::vector<std::string> With(std::vector<std::string> base, std::vector<std::string> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

const ApiScene Scenes[] = {
    {"MenuOverlay",
     {"--seed", "1", "--frames", "120"},
     {{"sky", 270, 60, 180, 225, 255},
      {"lane", 270, 600, 255, 255, 212},
      {"ball", 270, 715, 55, 124, 255},
      {"hint text", 270, 880, 36, 99, 201}}},
    {"MenuOverlayMultisampled",
     {"--seed", "1", "--frames", "120", "--quality", "high"},
     {{"sky", 270, 60, 180, 225, 255},
      {"lane", 270, 600, 255, 255, 212},
      {"ball", 270, 715, 55, 124, 255}}},
    {"GameAfterTheThrow",
     With(Autoplay, {"--frames", "300"}),
     {{"sky", 270, 60, 180, 225, 255},
      {"water", 60, 600, 156, 231, 255},
      {"thrower", 245, 660, 255, 128, 65},
      {"coin counter", 400, 50, 255, 240, 150}}},
    {"EndOverlayWithCoins",
     With(Autoplay, {"--frames", "470"}),
     {{"card", 80, 260, 255, 255, 255},
      {"next button", 160, 575, 39, 165, 94},
      {"flying coin", 230, 440, 233, 174, 32},
      {"dimmed lane", 500, 800, 102, 106, 107}}},
    {"ShowcaseShopPreview",
     {"--scene", "Showcase", "--frames", "80", "--tap", "112,778@5", "--tap", "112,778@8", "--tap",
      "112,778@11", "--tap", "112,778@14", "--tap", "270,352@20", "--tap", "270,620@30", "--tap",
      "170,480@40"},
     {{"header", 100, 60, 142, 126, 204},
      {"lava ball in 3D", 270, 280, 255, 138, 31},
      {"owned button", 60, 470, 199, 194, 219},
      {"random button", 480, 500, 124, 92, 255}}},
    {"CrossPromotionVideoBanner",
     {"--seed", "1", "--scene", "Showcase", "--frames", "150", "--tap", "270,900>270,100@10",
      "--tap", "270,900>270,100@30", "--tap", "270,900>270,100@50"},
     {{"page", 20, 500, 86, 96, 232},
      {"banner card", 420, 700, 255, 255, 255},
      {"install button", 200, 880, 51, 194, 107}},
     VideoArea{135, 530, 405, 795, {131.9, 194.7, 176.2}}},
};

/// The run's last frame drawn with `api` ("gl" or "gles"), or nullptr (the log is in `folder`).
std::shared_ptr<Engine::ImageData> Shoot(const EngineTests::TempFolder& folder,
                                         const ApiScene& scene, const std::string& api) {
    const auto shot = folder / (api + ".png");
    std::string command = std::string("'") + LARKSPINDLE_APP_PATH + "' --assets '" +
                          LARKSPINDLE_ASSETS_DIR + "' --data-dir '" + (folder / api).string() +
                          "' --screenshot '" + shot.string() + "'";
    if (api == "gles") command += " --gles";
    for (const std::string& argument : scene.arguments) command += " '" + argument + "'";
    command += " > '" + (folder / (api + ".txt")).string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) return nullptr;
    Engine::Log log;
    return Engine::LoadImageFile(shot, log);
}

/// The pixel at x, y counted from the top-left corner (the image's rows run bottom-up).
const std::uint8_t* PixelAt(const Engine::ImageData& image, int x, int y) {
    const int row = image.height - 1 - y;
    return &image.rgba[(static_cast<size_t>(row) * image.width + x) * 4];
}

void ExpectSpots(const Engine::ImageData& image, const ApiScene& scene, const std::string& api) {
    for (const Spot& spot : scene.spots) {
        const std::uint8_t* p = PixelAt(image, spot.x, spot.y);
        EXPECT_NEAR(p[0], spot.r, SpotTolerance) << api << ": " << spot.what;
        EXPECT_NEAR(p[1], spot.g, SpotTolerance) << api << ": " << spot.what;
        EXPECT_NEAR(p[2], spot.b, SpotTolerance) << api << ": " << spot.what;
    }
}

struct Difference {
    int largest = 0;      // the largest channel difference outside the video area
    size_t beyond = 0;    // pixels outside it that differ by more than the tolerance
    size_t compared = 0;  // pixels outside it
    std::array<double, 3> glVideoMean{};  // the video area's mean colour in each picture
    std::array<double, 3> esVideoMean{};
};

Difference Compare(const Engine::ImageData& gl, const Engine::ImageData& es,
                   const std::optional<VideoArea>& video) {
    Difference difference;
    size_t videoPixels = 0;
    for (int y = 0; y < gl.height; ++y) {
        for (int x = 0; x < gl.width; ++x) {
            const std::uint8_t* a = PixelAt(gl, x, y);
            const std::uint8_t* b = PixelAt(es, x, y);
            if (video && video->Contains(x, y)) {
                for (int c = 0; c < 3; ++c) {
                    difference.glVideoMean[c] += a[c];
                    difference.esVideoMean[c] += b[c];
                }
                ++videoPixels;
                continue;
            }
            int largest = 0;
            for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a[c] - b[c]));
            difference.largest = std::max(difference.largest, largest);
            if (largest > ChannelTolerance) ++difference.beyond;
            ++difference.compared;
        }
    }
    for (int c = 0; c < 3 && videoPixels > 0; ++c) {
        difference.glVideoMean[c] /= static_cast<double>(videoPixels);
        difference.esVideoMean[c] /= static_cast<double>(videoPixels);
    }
    return difference;
}

// Names the scene in test output instead of its bytes.
void PrintTo(const ApiScene& scene, std::ostream* out) {
    *out << scene.name;
}

class GraphicsApiPicture : public ::testing::TestWithParam<ApiScene> {};

TEST_P(GraphicsApiPicture, DesktopGlAndEsDrawTheSameFrame) {
    const ApiScene& scene = GetParam();
    EngineTests::TempFolder folder;
    const auto gl = Shoot(folder, scene, "gl");
    const auto es = Shoot(folder, scene, "gles");
    ASSERT_NE(gl, nullptr) << EngineTests::TempFolder::Read(folder / "gl.txt");
    ASSERT_NE(es, nullptr) << EngineTests::TempFolder::Read(folder / "gles.txt");
    EXPECT_NE(EngineTests::TempFolder::Read(folder / "gles.txt").find("OpenGL ES 3"),
              std::string::npos)
        << "the ES run names its API in the log";
    ASSERT_EQ(gl->width, 540);
    ASSERT_EQ(gl->height, 960);
    ASSERT_EQ(es->width, gl->width);
    ASSERT_EQ(es->height, gl->height);
    // Two black (or two blank) pictures would match each other: both must show the scene.
    ExpectSpots(*gl, scene, "gl");
    ExpectSpots(*es, scene, "gles");

    const Difference difference = Compare(*gl, *es, scene.video);
    EXPECT_LE(static_cast<double>(difference.beyond),
              ShareOfEdgePixels * static_cast<double>(difference.compared))
        << difference.beyond << " pixels differ by more than " << ChannelTolerance
        << " (largest difference " << difference.largest << ")";
    if (!scene.video) return;
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(difference.esVideoMean[c], difference.glVideoMean[c], VideoMeanTolerance)
            << "video, channel " << c;
        EXPECT_NEAR(difference.glVideoMean[c], scene.video->mean[c], RecordedVideoMeanTolerance)
            << "gl video, channel " << c;
        EXPECT_NEAR(difference.esVideoMean[c], scene.video->mean[c], RecordedVideoMeanTolerance)
            << "gles video, channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, GraphicsApiPicture, ::testing::ValuesIn(Scenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
