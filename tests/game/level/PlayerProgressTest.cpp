/*
 * Checks the player's record from three sides: the values a new one starts with, the calls that
 * fire OnLevelChanged, and the trip through ToJson and FromJson. The later tests feed FromJson
 * damaged or extreme text, then read the record back through its getters together with the
 * problems string that the loader fills. Each test builds its own record, so they share no state
 * and may run in any order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <fmt/format.h>

#include "game/level/PlayerProgress.h"

using Bowling::PlayerProgress;

TEST(PlayerProgress, FreshRecordReadsAsANewInstall) {
    PlayerProgress progress;
    // The stored level counts from 0 and the shown one from 1, so a new record holds 0, shows 1
    // and shows 2 as the next. NextLevelForView is therefore the stored level plus two.
    EXPECT_EQ(progress.Currentlevel(), 0);
    EXPECT_EQ(progress.CurrentLevelForView(), 1);
    EXPECT_EQ(progress.NextLevelForView(), 2);
    EXPECT_EQ(progress.Coins(), 0);
    EXPECT_FALSE(progress.VibroDisabled());
    EXPECT_EQ(progress.LastLastCountry(), "Undefined");
    EXPECT_EQ(progress.CurrentStepNumberView(), 1);  // the first stage
    // The whole text is compared, so a renamed, added or reordered member fails here. The pause
    // time depends on the clock, so it is read back from the record instead of being written as a
    // number.
    const std::string expected =
        "{\"_sessionId\":0,\"_totalAttemptsCount\":0,\"_sessionAttemptsCount\":0,"
        "\"_lastCountry\":\"Undefined\",\"_currentlevel\":0,\"_coinsCount\":0,"
        "\"_vibroDisabled\":0,\"_lastPausedTimeInMinutes\":" +
        std::to_string(progress.LastPausedTimeInMinutes()) + ",\"_storedAbsoluteLevel\":0}";
    EXPECT_EQ(progress.ToJson(), expected);
    // One minute of tolerance covers a minute boundary that passes between the creation of the
    // record and this second look at the clock.
    EXPECT_NEAR(static_cast<double>(progress.LastPausedTimeInMinutes()),
                static_cast<double>(PlayerProgress::CurrentUtcMinutes()), 1.0);
}

TEST(PlayerProgress, OnlyTheSavedValuesAnnounceAChange) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing and
        // get their record as an argument.
        void (*apply)(PlayerProgress&);
        bool announces;
    };
    // The arguments differ from a new record's values (coins 40 against 0, vibro off against on, a
    // named country against "Undefined"), so those rows test a real change.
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
        // A new record and counter for each row keep one call's announcements apart from
        // another's. The exact count of 1 also catches a call that announces twice.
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
    // The order matters: storing moves the three cleared stages into the saved total, and only
    // then may the addon drop to 0. Clearing first would lose them. SetNextLevel comes last
    // because it is the one call of the three that announces a change, so a listener then finds
    // the total already stored.
    progress.StoreAbsoluteLevel();
    progress.ClearAbsoluteLevelAddon();
    progress.SetNextLevel();
    EXPECT_EQ(progress.AbsoluteLevel(), 3);
    progress.IncrementAbsoluteLevelAddon();  // a cleared stage, then a loss and a restart
    EXPECT_EQ(progress.AbsoluteLevel(), 4);
    EXPECT_NE(progress.ToJson().find("\"_currentlevel\":1"), std::string::npos);
    // The stage cleared after the win lives only in the addon: AbsoluteLevel gives 3 + 1 = 4,
    // while the text still says 3 until the next StoreAbsoluteLevel.
    EXPECT_NE(progress.ToJson().find("\"_storedAbsoluteLevel\":3"), std::string::npos);
}

TEST(PlayerProgress, StoredFormRoundTripsAndVibroStoresOneOrZero) {
    PlayerProgress progress;
    progress.SetVibroDisabled(true);
    EXPECT_NE(progress.ToJson().find("\"_vibroDisabled\":1"), std::string::npos);
    progress.SetVibroDisabled(false);
    EXPECT_NE(progress.ToJson().find("\"_vibroDisabled\":0"), std::string::npos);
    // These values differ from a new record's, so a member that the loader dropped would fall back
    // to its first value and make the two texts differ.
    progress.SetCoins(125);
    progress.SetCountry("latvia");
    progress.IncreaseAttemptsCount();
    std::string problems;
    auto loaded = PlayerProgress::FromJson(progress.ToJson(), problems);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(loaded->ToJson(), progress.ToJson());
    EXPECT_EQ(loaded->CurrentStepNumber(), 0);  // not saved: starts at 0 on every launch
}

// A damaged record never fails the load: what can be read is kept, the rest keeps the new
// record's values, and the problem is named.
TEST(PlayerProgress, ADamagedRecordKeepsWhatCanBeReadAndNamesTheRest) {
    const std::string sound =
        R"({"_sessionId":4,"_totalAttemptsCount":9,"_sessionAttemptsCount":2,)"
        R"("_lastCountry":"latvia","_currentlevel":6,"_coinsCount":40,"_vibroDisabled":1,)"
        R"("_lastPausedTimeInMinutes":29000000,"_storedAbsoluteLevel":17})";
    // The brackets are balanced, so this is well-formed JSON and can be refused for its depth
    // alone. A parser that calls itself for each bracket could run out of stack on it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Rows come in two kinds. If the text as a whole is refused, every member keeps its new value,
    // even a readable one: "deep member" holds 5 coins but gives 0. If just one member is bad,
    // only that one falls back: "level as a text" gives level 0 and keeps the 40 coins. A negative
    // level is the mild case, read as 0 without a problem being named.
    const struct {
        const char* what;
        std::string text;
        int level;
        int coins;
        const char* country;
        const char* problem;  // empty: the text is sound
    } cases[] = {
        {"sound", sound, 6, 40, "latvia", ""},
        {"empty", "", 0, 0, "Undefined", "invalid JSON"},
        {"truncated", sound.substr(0, 40), 0, 0, "Undefined", "invalid JSON"},
        {"not JSON", "Progress", 0, 0, "Undefined", "invalid JSON"},
        {"not an object", "[1,2]", 0, 0, "Undefined", "not an object"},
        {"100,000 deep", deep, 0, 0, "Undefined", "nested deeper"},
        {"deep member", R"({"_coinsCount":5,"_currentlevel":)" + deep + "}", 0, 0, "Undefined",
         "nested deeper"},
        {"huge", R"({"_lastCountry":")" + std::string(2 << 20, 'a') + "\"}", 0, 0, "Undefined",
         "bytes long"},
        {"level as a text", R"({"_currentlevel":"7","_coinsCount":40})", 0, 40, "Undefined",
         "\"_currentlevel\" is \"7\", not a whole number"},
        {"level 1e400", R"({"_currentlevel":1e400,"_coinsCount":40})", 0, 40, "Undefined",
         "out of range"},
        {"level 2^64", R"({"_currentlevel":18446744073709551616,"_coinsCount":40})", 0, 40,
         "Undefined", "out of range"},
        {"level 2147483647", R"({"_currentlevel":2147483647,"_coinsCount":40})", 0, 40,
         "Undefined", "out of range"},
        {"negative level reads as the first", R"({"_currentlevel":-3,"_coinsCount":40})", 0, 40,
         "Undefined", ""},
        {"coins too large", R"({"_currentlevel":2,"_coinsCount":2147483648})", 2, 0,
         "Undefined", "\"_coinsCount\""},
        {"fractional coins", R"({"_currentlevel":2,"_coinsCount":2.5})", 2, 0, "Undefined",
         "not a whole number"},
        {"country not a text", R"({"_lastCountry":7,"_coinsCount":3})", 0, 3, "Undefined",
         "not a text"},
        {"country too long", R"({"_lastCountry":")" + std::string(200, 'a') + R"(","_coinsCount":3})",
         0, 3, "Undefined", "too long"},
        {"null members", R"({"_sessionId":null,"_currentlevel":1,"_coinsCount":3})", 1, 3,
         "Undefined", "\"_sessionId\" is null"},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        // The string starts filled to show that FromJson replaces its content: the sound row
        // expects it to be empty afterwards.
        std::string problems = "left over";
        const auto progress = PlayerProgress::FromJson(damaged.text, problems);
        // Even refused text must give a record, and the test stops here if it does not, since the
        // next lines dereference it.
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->Currentlevel(), damaged.level);
        EXPECT_EQ(progress->Coins(), damaged.coins);
        EXPECT_EQ(progress->LastLastCountry(), damaged.country);
        // Sound rows need an exact comparison, because a search for an empty text succeeds in any
        // string and would prove nothing.
        if (*damaged.problem == '\0') {
            EXPECT_EQ(problems, "");
        } else {
            EXPECT_NE(problems.find(damaged.problem), std::string::npos) << problems;
        }
        // The limit holds for the "huge" row too, whose country alone has over two million
        // characters.
        EXPECT_LT(problems.size(), 400u) << "no value is echoed whole";
    }
}

TEST(PlayerProgress, CountersStopAtThe32BitMaximum) {
    constexpr int Max = std::numeric_limits<int>::max();
    std::string problems;
    // Loading puts the counters at their limit at once, where counting up from 0 would take
    // billions of calls. In the format text a doubled brace prints as a single one, {0} stands for
    // Max and {1} for MaxLevel.
    const auto progress = PlayerProgress::FromJson(
        fmt::format(R"({{"_sessionId":{0},"_totalAttemptsCount":{0},"_sessionAttemptsCount":{0},)"
                    R"("_currentlevel":{1},"_storedAbsoluteLevel":{0}}})",
                    Max, PlayerProgress::MaxLevel),
        problems);
    // A refused member would fall back to its starting value and leave the steps below far from
    // the limit, so the test ends here if a problem was named.
    ASSERT_EQ(problems, "");
    progress->IncreaseSessionId();
    progress->IncreaseAttemptsCount();
    progress->SetNextLevel();
    // The stored total is Max and the addon becomes 1. The addon is not cleared afterwards, so
    // AbsoluteLevel still has to add the two and stop at Max, where a plain signed addition would
    // overflow.
    progress->IncrementAbsoluteLevelAddon();
    progress->StoreAbsoluteLevel();
    EXPECT_EQ(progress->SessionId(), Max);
    EXPECT_EQ(progress->TotalAttemptsCount(), Max);
    EXPECT_EQ(progress->SessionAttemptsCount(), Max);
    EXPECT_EQ(progress->Currentlevel(), PlayerProgress::MaxLevel);
    // MaxLevel lies two below Max because the next shown level is the stored one plus two. That is
    // why a stored level of 2147483647 is refused as out of range in the test above, although it
    // fits an int.
    EXPECT_EQ(progress->NextLevelForView(), Max) << "the shown level numbers fit too";
    EXPECT_EQ(progress->AbsoluteLevel(), Max);
    // The lower end holds as well: the minimum plus -1 stays the minimum, while sums within range,
    // such as -5 + 3, come out as usual.
    EXPECT_EQ(PlayerProgress::SaturatingAdd(std::numeric_limits<int>::min(), -1),
              std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerProgress::SaturatingAdd(-5, 3), -2);
}
