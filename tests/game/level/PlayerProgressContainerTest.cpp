#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/level/PlayerProgressContainer.h"
#include "tests/engine/support/TempFolder.h"

using Bowling::PlayerProgressContainer;

namespace {

class PlayerProgressContainerTest : public testing::Test {
  protected:
    EngineTests::TempFolder temp;  // a folder of its own: runs of the suite may overlap
    std::filesystem::path folder = temp.Path();
    Engine::Log log;
};

}  // namespace

TEST_F(PlayerProgressContainerTest, NothingIsStoredUntilTheFirstAnnouncedChange) {
    Engine::PreferenceStore store(folder, log);
    PlayerProgressContainer container(store);
    container.Progress().IncrementCurrentStep();  // not announced
    EXPECT_FALSE(store.HasKey("Progress"));
    container.Progress().SetCoins(30);
    ASSERT_TRUE(store.HasKey("Progress"));
    EXPECT_EQ(store.GetString("Progress"), container.Progress().ToJson());
    EXPECT_FALSE(store.HasUnsavedChanges());  // flushed to disk at once
}

TEST_F(PlayerProgressContainerTest, NextLevelSurvivesARestart) {
    {
        Engine::PreferenceStore store(folder, log);
        PlayerProgressContainer container(store);
        auto& progress = container.Progress();
        for (int i = 0; i < 4; ++i) progress.SetNextLevel();
        progress.IncrementAbsoluteLevelAddon();
        progress.IncrementAbsoluteLevelAddon();
        progress.StoreAbsoluteLevel();
        progress.ClearAbsoluteLevelAddon();
        progress.SetNextLevel();  // winning level 4 and pressing next
    }
    Engine::PreferenceStore store(folder, log);
    PlayerProgressContainer container(store);
    EXPECT_EQ(container.Progress().Currentlevel(), 5);
    EXPECT_EQ(container.Progress().AbsoluteLevel(), 2);
    EXPECT_NE(store.GetString("Progress").find("\"_currentlevel\":5"), std::string::npos);
}
