#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Json.h"
#include "tests/engine/support/TempFolder.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// In a real window: the autoplay wins the first level, waits on the end overlay, presses next
// level with the pointer like a person, and the reward lands in the coin counter. The overlays
// it went through are photographed on the way.
TEST(WindowedAutoplay, PlaysALevelToTheEndOverlayPressesNextAndBanksTheReward) {
    EngineTests::TempFolder folder;
    const auto data = folder / "data";
    const auto shots = folder / "shots";
    const std::string command = std::string("'") + LARKSPINDLE_APP_PATH + "' --assets '" +
                                LARKSPINDLE_ASSETS_DIR + "' --data-dir '" + data.string() +
                                "' --autoplay --levels 2 --skill 1 --seed 3 --window 270x480 --frames 720 --ads nofill" +
                                " --report '" + (folder / "report.jsonl").string() +
                                "' --screenshots '" + shots.string() + "' > '" +
                                (folder / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(folder / "out.txt");

    std::vector<Engine::Json> results;
    std::istringstream report(ReadText(folder / "report.jsonl"));
    for (std::string line; std::getline(report, line);) {
        const Engine::Json entry = Engine::Json::parse(line);
        if (entry.contains("result")) results.push_back(entry);
    }
    // The run is cut off once the second level has begun.
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0]["result"], "win") << "the first level is one straight throw";

    const Engine::Json prefs = Engine::Json::parse(ReadText(data / "prefs.json"));
    EXPECT_EQ(prefs["Coins"]["value"], 20) << "the counter rose by the reward";
    const std::string progress = prefs["Progress"]["value"];
    EXPECT_NE(progress.find("\"_coinsCount\":20"), std::string::npos) << progress;
    EXPECT_NE(progress.find("\"_currentlevel\":1"), std::string::npos) << progress;

    std::set<std::string> shown;
    for (const auto& file : std::filesystem::directory_iterator(shots)) {
        const std::string name = file.path().stem().string();
        shown.insert(name.substr(name.find('-') + 1));
    }
    for (const char* overlay : {"menu", "game", "end", "end-coins"}) {
        EXPECT_TRUE(shown.contains(overlay)) << "no picture of " << overlay;
    }
}
