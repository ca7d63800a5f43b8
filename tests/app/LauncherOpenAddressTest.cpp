#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Json.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/support/TempFolder.h"

using AppTests::Occurrences;
using AppTests::RunGameIn;
using EngineTests::TempFolder;

// A frame-limited run in a window is unattended: a four-star rating in the showcase records
// the rating and names the store page in the log, but starts no browser that would ask an
// outside host. The taps are those of a person on the shipped 540 x 960 layout: scroll to the
// rate-us section, slide the level to the top, ask, the fourth star, rate.
TEST(LauncherOpenAddress, AnUnattendedWindowedRunLogsTheStorePageInsteadOfOpeningIt) {
    TempFolder folder;
    const auto data = folder / "data";
    const auto run =
        RunGameIn(folder, {"--assets", LARKSPINDLE_ASSETS_DIR, "--data-dir", data.string(),
                           "--scene", "Showcase", "--frames", "130", "--tap", "270,850>270,150@5",
                           "--tap", "70,257>500,257@60", "--tap", "270,357@80", "--tap",
                           "345,472@95", "--tap", "270,572@105"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Engine::Json config = Engine::Json::parse(
        TempFolder::Read(std::string(LARKSPINDLE_ASSETS_DIR) + "/Settings/RateUsConfig.json"));
    const std::string rateUrl = config.at("RateUrl");
    EXPECT_EQ(Occurrences(run.err, "Open address (headless, not opened): " + rateUrl), 1)
        << run.err;
    const Engine::Json record =
        Engine::Json::parse(TempFolder::Read(data / "Saves" / "RateUsData.sav"));
    EXPECT_EQ(record["wasRated"], true);
}
