/*
 * Tests the saved session record, first alone with fixed times and then through the container that
 * keeps it on disk. Nearly all cases count from Noon(), which is 1772366400250 in milliseconds, or
 * 1772366400 in whole seconds. InitDefaultData sets the installation and first session start,
 * RecalculateSessionData begins the next session, EndSession notes when focus was lost, and
 * SessionStart decides whether a new session is due and reports it through callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/resources/Json.h"
#include "integration/analytics/parameters/AnalyticsData.h"
#include "library/save/DataContainer.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using AnalyticsTests::Noon;
using Core::Data::AnalyticsData;
using EngineTests::TempFolder;
using std::chrono::seconds;

// The exact text is compared, so member order, indentation and the type line all belong to the
// file format. The install time keeps its milliseconds, while the session start drops the 250.
TEST(AnalyticsData, AFreshRecordIsWrittenWithItsTypeAndFiveMembersUnderTheirFileNames) {
    AnalyticsData record;
    record.InitDefaultData(Noon());
    EXPECT_EQ(record.SerializeData(),
              "{\n"
              "  \"$type\": \"Core.Data.AnalyticsData, GameCode\",\n"
              "  \"installTime\": 1772366400250,\n"
              "  \"startSessionTime\": 1772366400,\n"
              "  \"sessionId\": 0,\n"
              "  \"endSessionTime\": 0,\n"
              "  \"endSessionTimeMillis\": 0\n"
              "}");
}

TEST(AnalyticsData, TheFirstRunWritesInstallAndSessionStartOfTheSameMoment) {
    TempFolder data;
    Engine::Runtime runtime;
    TorvaneCommon::SaveSystem::DataContainer container(data.Path(), runtime.GetLog());
    // Registering a type that has no file yet creates its record and writes it at once; Save is
    // not called before the file is read.
    container.RegisterSaveable<AnalyticsData>();

    const Engine::Json file =
        Engine::Json::parse(TempFolder::Read(data / "Saves" / "AnalyticsData.sav"));
    const std::int64_t install = file["installTime"].get<std::int64_t>();
    const std::int64_t start = file["startSessionTime"].get<std::int64_t>();
    // The real clock is used here, so the start can only be checked against a lower bound.
    EXPECT_GT(start, 1700000000);
    EXPECT_EQ(install / 1000, start) << "the milliseconds are the only difference";
    EXPECT_EQ(file["sessionId"], 0);
    EXPECT_EQ(file["endSessionTime"], 0);
    EXPECT_EQ(file["endSessionTimeMillis"], 0);
}

// The limit is strict: at 300 seconds the session goes on, at 301 a new one begins. With no
// session counted yet only a start is reported; otherwise the end of the old session comes before
// the start of the new one.
TEST(AnalyticsData, ANewSessionBeginsOnlyMoreThanFiveMinutesAfterTheRunningOneBegan) {
    struct Case {
        int countedSessions;
        int secondsLater;
        std::vector<std::string> tracked;
        int sessionAfter;
    };
    const Case cases[] = {
        {0, 299, {}, 0},
        {0, 300, {}, 0},
        {0, 301, {"start"}, 1},  // the session begun at installation is never announced
        {4, 299, {}, 4},
        {4, 301, {"end", "start"}, 5},
        {4, 86400, {"end", "start"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countedSessions << " sessions, " << c.secondsLater << " s");
        AnalyticsData record;
        record.InitDefaultData(Noon());
        // Each call raises the session id by one and sets the session start to noon, so four calls
        // give id 4 with the time still counted from noon.
        for (int i = 0; i < c.countedSessions; ++i) record.RecalculateSessionData(Noon());
        const auto now = Noon() + seconds(c.secondsLater);
        std::vector<std::string> tracked;
        record.SessionStart([&] { tracked.push_back("start"); },
                            [&] { tracked.push_back("end"); }, now);

        EXPECT_EQ(tracked, c.tracked);
        EXPECT_EQ(record.SessionId(), c.sessionAfter);
        const bool started = !c.tracked.empty();
        // A new session starts its seconds again at 0; without one they keep running, for example
        // 299 after 299 seconds.
        EXPECT_EQ(record.SecsInGame(now), started ? 0 : c.secondsLater);
    }
}

// Losing focus does not reset the running session: it still counts 90 seconds. The install time is
// noon less 90,000 milliseconds, which gives 1772366310250.
TEST(AnalyticsData, EndSessionNotesTheFocusLossInSecondsAndMilliseconds) {
    AnalyticsData record;
    record.InitDefaultData(Noon() - seconds(90));
    record.EndSession(Noon());
    EXPECT_EQ(record.EndSessionTime(), 1772366400);
    EXPECT_EQ(record.EndSessionTimeMillis(), 1772366400250);
    EXPECT_EQ(record.SecsInGame(Noon()), 90);
    EXPECT_EQ(record.InstallTime(), 1772366310250);
}

TEST(AnalyticsData, ASavedRecordComesBackWithItsInstallTimeUnchanged) {
    TempFolder data;
    Engine::Runtime runtime;
    {
        // The first container lives in its own block, so the second one has to get its values from
        // the file and not from a record still in memory.
        TorvaneCommon::SaveSystem::DataContainer first(data.Path(), runtime.GetLog());
        first.RegisterSaveable<AnalyticsData>();
        AnalyticsData& record = first.GetData<AnalyticsData>();
        // Replaces the times taken at registration with fixed ones. The record is a reference into
        // the container, so these changes are what Save writes.
        record.InitDefaultData(Noon());
        record.RecalculateSessionData(Noon() + seconds(400));
        record.EndSession(Noon() + seconds(500));
        first.Save();
    }
    TorvaneCommon::SaveSystem::DataContainer second(data.Path(), runtime.GetLog());
    second.RegisterSaveable<AnalyticsData>();
    const AnalyticsData& loaded = second.GetData<AnalyticsData>();
    EXPECT_EQ(loaded.InstallTime(), 1772366400250);
    // The session began 400 seconds after noon and lost focus at 500, hence 1772366800 and
    // 1772366900. Registering must load these values and not set defaults again.
    EXPECT_EQ(loaded.StartSessionTime(), 1772366800);
    EXPECT_EQ(loaded.SessionId(), 1);
    EXPECT_EQ(loaded.EndSessionTime(), 1772366900);
    EXPECT_EQ(loaded.EndSessionTimeMillis(), 1772366900250);
}
