/*
 * Checks how PlayerProgressContainer saves progress to the preference store and reads it back.
 * Some changes to the progress are announced, and the container answers those by writing the whole
 * record and flushing it to disk. The tests close or reopen stores on one folder to stand for a
 * new launch, with sound records and with damaged ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/resources/Json.h"
#include "game/level/PlayerProgressContainer.h"
#include "tests/engine/support/TempFolder.h"

using Bowling::PlayerProgressContainer;

namespace {

class PlayerProgressContainerTest : public testing::Test {
  protected:
    EngineTests::TempFolder temp;  // a folder of its own: runs of the suite may overlap
    // Initialised from the member above, so the two must stay in this order.
    std::filesystem::path folder = temp.Path();
    Engine::Log log;
};

}  // namespace

TEST_F(PlayerProgressContainerTest, NothingIsStoredUntilTheFirstAnnouncedChange) {
    Engine::PreferenceStore store(folder, log);
    PlayerProgressContainer container(store);
    // Changes the progress in memory only; the record is not written until some later change is
    // announced.
    container.Progress().IncrementCurrentStep();  // not announced
    EXPECT_FALSE(store.HasKey("Progress"));
    container.Progress().SetCoins(30);
    ASSERT_TRUE(store.HasKey("Progress"));
    EXPECT_EQ(store.GetString("Progress"), container.Progress().ToJson());
    EXPECT_FALSE(store.HasUnsavedChanges());  // flushed to disk at once
}

TEST_F(PlayerProgressContainerTest, NextLevelSurvivesARestart) {
    {
        // The inner scope ends the first launch: the container goes before the store it refers to,
        // and the second pair can know only what was saved.
        Engine::PreferenceStore store(folder, log);
        PlayerProgressContainer container(store);
        auto& progress = container.Progress();
        // Four steps from 0 bring the level to 4; the last SetNextLevel in this block makes it 5.
        for (int i = 0; i < 4; ++i) progress.SetNextLevel();
        progress.IncrementAbsoluteLevelAddon();
        progress.IncrementAbsoluteLevelAddon();
        // Adds the two addon steps to the absolute level, giving 2. It has to come before the
        // clear, which would otherwise throw them away.
        progress.StoreAbsoluteLevel();
        progress.ClearAbsoluteLevelAddon();
        // This announced change also saves what the calls before it left in the progress.
        progress.SetNextLevel();  // winning level 4 and pressing next
    }
    Engine::PreferenceStore store(folder, log);
    PlayerProgressContainer container(store);
    EXPECT_EQ(container.Progress().Currentlevel(), 5);
    EXPECT_EQ(container.Progress().AbsoluteLevel(), 2);
    EXPECT_NE(store.GetString("Progress").find("\"_currentlevel\":5"), std::string::npos);
}

// Every launch with a damaged record used to abort; now the game starts, keeps what it could
// read, and keeps the stored value aside before the first change replaces it.
TEST_F(PlayerProgressContainerTest, ADamagedRecordIsKeptAsideAndTheGameGoesOn) {
    const struct {
        const char* what;
        std::function<void(Engine::PreferenceStore&)> store;
        // The level and coins expected after loading. A member that cannot be read falls back to 0
        // by itself: with the level stored as the text "7" and coins as 12, the level is 0 and the
        // coins stay 12.
        int level;
        int coins;
        const char* asideValue;  // the stored entry as the aside file must hold it
    } cases[] = {
        {"invalid JSON", [](auto& s) { s.SetString("Progress", "{\"_currentlevel\":"); }, 0, 0,
         R"({"type":"string","value":"{\"_currentlevel\":"})"},
        {"member of the wrong kind",
         [](auto& s) { s.SetString("Progress", R"({"_currentlevel":"7","_coinsCount":12})"); }, 0,
         12, R"({"type":"string","value":"{\"_currentlevel\":\"7\",\"_coinsCount\":12}"})"},
        {"stored as an integer", [](auto& s) { s.SetInt("Progress", 7); }, 0, 0,
         R"({"type":"int","value":7})"},
        {"stored as a float", [](auto& s) { s.SetFloat("Progress", 0.5f); }, 0, 0,
         R"({"type":"float","value":0.5})"},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        // A new folder for each case, so that the count of files kept aside starts from zero.
        EngineTests::TempFolder data;
        {
            Engine::PreferenceStore store(data.Path(), log);
            // The damage is written through a store that is closed before the next one opens, so
            // the container meets it as a new launch would.
            damaged.store(store);
        }
        Engine::PreferenceStore store(data.Path(), log);
        PlayerProgressContainer container(store);
        EXPECT_EQ(container.Progress().Currentlevel(), damaged.level);
        EXPECT_EQ(container.Progress().Coins(), damaged.coins);
        const auto aside = data.NamesStartingWith("prefs.json.broken-");
        // Checked before any change to the progress: making the container is enough to put the
        // damaged entry aside.
        ASSERT_EQ(aside.size(), 1u);
        const auto kept = Engine::Json::parse(EngineTests::TempFolder::Read(data / aside.front()));
        // Both sides are parsed first, so spacing and member order in the file do not matter.
        EXPECT_EQ(kept["Progress"], Engine::Json::parse(damaged.asideValue));

        container.Progress().SetNextLevel();  // the game plays on and saves a sound record
        // Opened while the first store is still alive, so it sees the new level only because the
        // change was flushed at once.
        Engine::PreferenceStore reopened(data.Path(), log);
        PlayerProgressContainer again(reopened);
        // One step on from what was recovered: level 0 becomes 1, and the coins are carried over
        // unchanged.
        EXPECT_EQ(again.Progress().Currentlevel(), damaged.level + 1);
        EXPECT_EQ(again.Progress().Coins(), damaged.coins);
        EXPECT_EQ(data.NamesStartingWith("prefs.json.broken-").size(), 1u)
            << "a sound record is not kept aside again";
    }
}
