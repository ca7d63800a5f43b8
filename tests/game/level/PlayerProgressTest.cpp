#include <gtest/gtest.h>

#include "game/level/PlayerProgress.h"

using Bowling::PlayerProgress;

TEST(PlayerProgress, FreshRecordReadsAsANewInstall) {
    PlayerProgress progress;
    EXPECT_EQ(progress.Currentlevel(), 0);
    EXPECT_EQ(progress.CurrentLevelForView(), 1);
    EXPECT_EQ(progress.NextLevelForView(), 2);
    EXPECT_EQ(progress.Coins(), 0);
    EXPECT_FALSE(progress.VibroDisabled());
    EXPECT_EQ(progress.LastLastCountry(), "Undefined");
    EXPECT_EQ(progress.CurrentStepNumberView(), 1);  // the first stage
    const std::string expected =
        "{\"_sessionId\":0,\"_totalAttemptsCount\":0,\"_sessionAttemptsCount\":0,"
        "\"_lastCountry\":\"Undefined\",\"_currentlevel\":0,\"_coinsCount\":0,"
        "\"_vibroDisabled\":0,\"_lastPausedTimeInMinutes\":" +
        std::to_string(progress.LastPausedTimeInMinutes()) + ",\"_storedAbsoluteLevel\":0}";
    EXPECT_EQ(progress.ToJson(), expected);
    EXPECT_NEAR(static_cast<double>(progress.LastPausedTimeInMinutes()),
                static_cast<double>(PlayerProgress::CurrentUtcMinutes()), 1.0);
}

TEST(PlayerProgress, OnlyTheSavedValuesAnnounceAChange) {
    struct Case {
        const char* name;
        void (*apply)(PlayerProgress&);
        bool announces;
    };
    const Case cases[] = {
        {"SetNextLevel", [](PlayerProgress& p) { p.SetNextLevel(); }, true},
        {"ResetCurrentStep", [](PlayerProgress& p) { p.ResetCurrentStep(); }, false},
        {"IncrementCurrentStep", [](PlayerProgress& p) { p.IncrementCurrentStep(); }, false},
        {"IncreaseAttemptsCount", [](PlayerProgress& p) { p.IncreaseAttemptsCount(); }, true},
        {"ClearSessionAttemptsCount", [](PlayerProgress& p) { p.ClearSessionAttemptsCount(); },
         true},
        {"IncreaseSessionId", [](PlayerProgress& p) { p.IncreaseSessionId(); }, true},
        {"SetCountry", [](PlayerProgress& p) { p.SetCountry("latvia"); }, true},
        {"MarkAsPaused", [](PlayerProgress& p) { p.MarkAsPaused(); }, true},
        {"SetCoins", [](PlayerProgress& p) { p.SetCoins(40); }, true},
        {"SetVibroDisabled", [](PlayerProgress& p) { p.SetVibroDisabled(true); }, true},
        {"IncrementAbsoluteLevelAddon", [](PlayerProgress& p) { p.IncrementAbsoluteLevelAddon(); },
         false},
        {"StoreAbsoluteLevel", [](PlayerProgress& p) { p.StoreAbsoluteLevel(); }, false},
        {"ClearAbsoluteLevelAddon", [](PlayerProgress& p) { p.ClearAbsoluteLevelAddon(); }, false},
        {"SetLevelStepName", [](PlayerProgress& p) { p.SetLevelStepName("Stages/Stage_01"); },
         false},
    };
    for (const Case& c : cases) {
        PlayerProgress progress;
        int announced = 0;
        progress.OnLevelChanged.Add([&] { ++announced; });
        c.apply(progress);
        EXPECT_EQ(announced, c.announces ? 1 : 0) << c.name;
    }
}

TEST(PlayerProgress, AbsoluteLevelCountsClearedStagesAcrossWins) {
    PlayerProgress progress;
    for (int i = 0; i < 3; ++i) progress.IncrementAbsoluteLevelAddon();
    EXPECT_EQ(progress.AbsoluteLevel(), 3);
    progress.StoreAbsoluteLevel();
    progress.ClearAbsoluteLevelAddon();
    progress.SetNextLevel();
    EXPECT_EQ(progress.AbsoluteLevel(), 3);
    progress.IncrementAbsoluteLevelAddon();  // a cleared stage, then a loss and a restart
    EXPECT_EQ(progress.AbsoluteLevel(), 4);
    EXPECT_NE(progress.ToJson().find("\"_currentlevel\":1"), std::string::npos);
    EXPECT_NE(progress.ToJson().find("\"_storedAbsoluteLevel\":3"), std::string::npos);
}

TEST(PlayerProgress, StoredFormRoundTripsAndVibroStoresOneOrZero) {
    PlayerProgress progress;
    progress.SetVibroDisabled(true);
    EXPECT_NE(progress.ToJson().find("\"_vibroDisabled\":1"), std::string::npos);
    progress.SetVibroDisabled(false);
    EXPECT_NE(progress.ToJson().find("\"_vibroDisabled\":0"), std::string::npos);
    progress.SetCoins(125);
    progress.SetCountry("latvia");
    progress.IncreaseAttemptsCount();
    auto loaded = PlayerProgress::FromJson(progress.ToJson());
    EXPECT_EQ(loaded->ToJson(), progress.ToJson());
    EXPECT_EQ(loaded->CurrentStepNumber(), 0);  // not saved: starts at 0 on every launch
}

TEST(PlayerProgress, TextThatIsNotTheRecordFailsToLoad) {
    EXPECT_ANY_THROW(PlayerProgress::FromJson("{\"_currentlevel\":"));
    EXPECT_ANY_THROW(PlayerProgress::FromJson("[1,2]"));
    EXPECT_ANY_THROW(PlayerProgress::FromJson("{\"_currentlevel\":\"five\"}"));
}
