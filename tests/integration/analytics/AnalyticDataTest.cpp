#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/threading/MainThreadQueue.h"
#include "game/level/PlayerProgressContainer.h"
#include "integration/analytics/AnalyticData.h"
#include "integration/analytics/FBQueue.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "sdk/analytics/FacebookSdk.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/support/DesktopWebClient.h"

using namespace Integration::Analytics;

namespace {

// A file that does not exist gives an empty list, since the first read fails at once.
std::vector<Engine::Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

/// A game scene holding AnalyticData and FBQueue over a fresh data folder, with a clock the
/// test moves by hand.
class AnalyticDataTest : public testing::Test {
  protected:
    // Builds the modules before the scene, so that components find them when they wake. The queue
    // comes before the web client, which is built with a reference to it.
    void SetUp() override {
        folder = temp.Path();
        runtime = std::make_unique<Engine::Runtime>();
        auto& queue = runtime->AddModule(std::make_unique<Engine::MainThreadQueue>());
        runtime->AddModule(EngineTests::MakeWebClient(queue, runtime->GetLog()));
        store = &runtime->AddModule(
            std::make_unique<Engine::PreferenceStore>(folder, runtime->GetLog()));
        appMetrica = &runtime->AddModule(std::make_unique<Sdk::AppMetricaSdk>(folder));
        facebook = &runtime->AddModule(
            std::make_unique<Sdk::FacebookSdk>(folder, runtime->GetTime(), 0.25));
        container = std::make_unique<Bowling::PlayerProgressContainer>(*store);
        Engine::Scene& scene = runtime->CreateScene("Game");
        Engine::GameObject& holder = scene.CreateGameObject("Analytics");
        // Construction is held open until the progress record and the clock are set. A time the
        // holder notes on waking then comes from the test's clock and not from the real one.
        holder.BeginConstruction();
        data = &holder.AddComponent<AnalyticData>();
        holder.AddComponent<FBQueue>();
        data->Construct(*container);
        // The lambda reads the member on each call, so changing it moves the holder's time without
        // setting the clock again.
        data->SetClock([this] { return now; });
        holder.FinishConstruction();
    }
    void TearDown() override {
        // Members are destroyed in reverse order of declaration, which would end the progress
        // record before the runtime. Ending the runtime here lets the components go while the
        // record they were constructed with still exists.
        runtime.reset();
    }
    std::vector<std::string> AppMetricaNames() {
        std::vector<std::string> names;
        for (const auto& line : ReadLines(appMetrica->GetLogPath())) names.push_back(line["name"]);
        return names;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) runtime->RunFrame(1.0 / 60.0);
    }

    EngineTests::TempFolder temp;  // a folder of its own: runs of the suite may overlap
    std::filesystem::path folder;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::PreferenceStore* store = nullptr;
    Sdk::AppMetricaSdk* appMetrica = nullptr;
    Sdk::FacebookSdk* facebook = nullptr;
    std::unique_ptr<Bowling::PlayerProgressContainer> container;
    AnalyticData* data = nullptr;
    // A whole minute, so pause stamps (whole minutes) and the clock line up where a case needs it.
    std::chrono::system_clock::time_point now{std::chrono::minutes(29'000'000)};
};

}  // namespace

// The closing event goes out before the counters move: it reports 0 attempts, while the record
// holds 1 once the call is over.
TEST_F(AnalyticDataTest, FirstLaunchEndsTheOldSessionStartsANewOneAndCountsAnAttempt) {
    data->Init();
    const auto lines = ReadLines(appMetrica->GetLogPath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "session_end");
    EXPECT_EQ(lines[0]["parameters"]["session_attempts_count"], 0);
    EXPECT_EQ(lines[0]["parameters"]["level_attempts_count"], 0);
    EXPECT_EQ(lines[1]["name"], "session_start");
    const auto& progress = container->Progress();
    EXPECT_EQ(progress.SessionId(), 1);
    EXPECT_EQ(progress.SessionAttemptsCount(), 1);
    EXPECT_EQ(progress.TotalAttemptsCount(), 1);
}

// The order check relies on the JSON type keeping keys as they were written. Sorted by name,
// abs_level would come first.
TEST_F(AnalyticDataTest, EveryEventCarriesTheCommonParametersInOrder) {
    data->Init();
    AnalyticData::EventlevelStart().WriteAndSend();
    const auto lines = ReadLines(appMetrica->GetLogPath());
    const auto& parameters = lines.back()["parameters"];
    std::vector<std::string> keys;
    for (const auto& item : parameters.items()) keys.push_back(item.key());
    const std::vector<std::string> expected{"event_timestamp", "level_number", "session_id",
                                            "secs_in_game",    "coins",        "abs_level"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(parameters["level_number"], 1);
    EXPECT_EQ(parameters["session_id"], 1);
    // The timestamp is in milliseconds since the epoch: 29,000,000 minutes are 1,740,000,000,000
    // ms, more than 32 bits can hold.
    EXPECT_EQ(
        parameters["event_timestamp"],
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
}

TEST_F(AnalyticDataTest, TheLaunchsFirstLevelStartCountsItsSecondsFromTheHoldersCreation) {
    // The level controller sends the first level start before it initialises the holder.
    now += std::chrono::seconds(90);
    // Init is deliberately not called here, so the 90 seconds can only be counted from the
    // holder's creation.
    AnalyticData::EventlevelStart().WriteAndSend();
    EXPECT_EQ(ReadLines(appMetrica->GetLogPath()).back()["parameters"]["secs_in_game"], 90);
}

// Level and stage are shown counting from one: two steps forward from the first of each give 3 and
// 3.
TEST_F(AnalyticDataTest, LevelStepJoinsLevelAndStageForView) {
    auto& progress = container->Progress();
    progress.SetNextLevel();
    progress.SetNextLevel();
    progress.IncrementCurrentStep();
    progress.IncrementCurrentStep();
    EXPECT_EQ(data->LevelStep(), "3.3");
}

// Both sends go through the same accessor. The last record must carry the second stage, with
// nothing left over from the first call.
TEST_F(AnalyticDataTest, ASharedEventSendsOnlyItsLatestValues) {
    data->Init();
    AnalyticData::EventlevelFailed().WriteAndSend("Stages/Stage_01");
    AnalyticData::EventlevelFailed().WriteAndSend("Stages/Stage_02");
    const auto lines = ReadLines(appMetrica->GetLogPath());
    EXPECT_EQ(lines.back()["name"], "level_failed");
    EXPECT_EQ(lines.back()["parameters"]["level_step"], "Stages/Stage_02");
}

// The limit is measured from the stored minute, not from the true moment of pausing. In the first
// row 30 s + 280 s = 310 s counts as more than five minutes, although the player was away for only
// 280 s.
TEST_F(AnalyticDataTest, AResumeAfterMoreThanFiveMinutesStartsANewSession) {
    struct Case {
        std::chrono::seconds pauseIntoMinute;
        std::chrono::seconds away;
        bool newSession;
    };
    const Case cases[] = {
        {std::chrono::seconds(30), std::chrono::seconds(280), true},  // 5.17 minutes by the stamp
        {std::chrono::seconds(0), std::chrono::seconds(294), false},  // 4.9 minutes
        {std::chrono::seconds(0), std::chrono::seconds(301), true},
    };
    data->Init();
    for (const Case& c : cases) {
        // Read again in each round, because an earlier row may already have started a session.
        const int sessionBefore = container->Progress().SessionId();
        runtime->SendApplicationPause(true);
        // The pause stamp is the whole minute of the wall clock; the resume is measured from it.
        const auto stamp = std::chrono::minutes(container->Progress().LastPausedTimeInMinutes());
        now = std::chrono::system_clock::time_point(stamp) + c.pauseIntoMinute + c.away;
        runtime->SendApplicationPause(false);
        EXPECT_EQ(container->Progress().SessionId(), sessionBefore + (c.newSession ? 1 : 0))
            << c.pauseIntoMinute.count() << "s into the minute, away " << c.away.count() << "s";
    }
}

TEST_F(AnalyticDataTest, PauseNotificationsBeforeInitAreIgnored) {
    runtime->SendApplicationPause(true);
    // An hour is far past the five-minute limit, so a pause that was not ignored would start a
    // session.
    now += std::chrono::hours(1);
    runtime->SendApplicationPause(false);
    EXPECT_EQ(container->Progress().SessionId(), 0);
    // Passes when the log is absent as well as when it exists without lines.
    EXPECT_FALSE(std::filesystem::exists(appMetrica->GetLogPath()) &&
                 !ReadLines(appMetrica->GetLogPath()).empty());
}

TEST_F(AnalyticDataTest, FacebookQueueKeepsACopyTakenAtReportTime) {
    // The queue is class-wide: earlier holders may have left events in it.
    const size_t queuedBefore = FBQueue::QueuedCount();
    Sdk::EventParameters parameters{{"level_step", std::string("1.1")}};
    FBQueue::ReportEvent("level_failed", parameters);
    parameters[0].second = std::string("9.9");  // the caller changes its own map afterwards
    EXPECT_EQ(FBQueue::QueuedCount(), queuedBefore + 1);
    // Thirty frames are half a second, twice the start-up delay of 0.25 s given in SetUp.
    RunFrames(30);  // the stand-in finishes starting after a quarter of a second
    EXPECT_TRUE(facebook->IsInitialized());
    EXPECT_EQ(FBQueue::QueuedCount(), 0u);
    const auto lines = ReadLines(folder / "analytics" / "facebook.jsonl");
    // The folder is new, so the file holds what this queue sent: events left by earlier holders
    // plus the one reported here, which comes last.
    ASSERT_EQ(lines.size(), queuedBefore + 1);
    EXPECT_EQ(lines.back()["name"], "level_failed");
    EXPECT_EQ(lines.back()["parameters"]["level_step"], "1.1");
    // Once the SDK has started, a report reaches the file at once, with no frame run in between.
    FBQueue::ReportEvent("level_start", {});
    EXPECT_EQ(ReadLines(folder / "analytics" / "facebook.jsonl").size(), lines.size() + 1);
}

// Only a sound 200 answer changes the stored country; error pages, hostile and broken answers
// change nothing, are logged, and never stop the game.
TEST_F(AnalyticDataTest, CountryLookupStoresTheLowerCasedCountryAndKeepsItOnBadAnswers) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::string stored;
    };
    // The brackets are balanced, so the text is well-formed JSON and its depth alone is what has
    // to be refused.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Lowering must work on whole letters of several scripts, not only on ASCII. Among the
    // statuses only 200 counts: even 201 with a good body is refused. A country code of the wrong
    // type spoils an otherwise good country name.
    const Case cases[] = {
        {"sound", 200, R"({"country":"Latvia","countryCode":"LV"})", "latvia"},
        {"every letter lowered", 200, R"({"country":"Åland Islands","countryCode":"AX"})",
         "åland islands"},
        {"other scripts", 200, R"({"country":"ΕΛΛΆΔΑ Россия","countryCode":"GR"})",
         "ελλάδα россия"},
        {"not JSON", 200, "not json", "Undefined"},
        {"no country", 200, R"({"countryCode":"LV"})", "Undefined"},
        {"server error with a JSON body", 500, R"({"country":"Errorland","countryCode":"ER"})",
         "Undefined"},
        {"not found with a JSON body", 404, R"({"country":"Nowhere"})", "Undefined"},
        {"created is not the answer", 201, R"({"country":"Latvia"})", "Undefined"},
        {"country not a text", 200, R"({"country":["Latvia"],"countryCode":"LV"})", "Undefined"},
        {"empty country", 200, R"({"country":"","countryCode":"LV"})", "Undefined"},
        {"code not a text", 200, R"({"country":"Latvia","countryCode":{"a":1}})", "Undefined"},
        {"country too long", 200, R"({"country":")" + std::string(1000, 'a') + "\"}", "Undefined"},
        {"16 MiB country", 200, R"({"country":")" + std::string(16u << 20, 'a') + "\"}",
         "Undefined"},
        {"100,000 deep", 200, deep, "Undefined"},
        {"deep country", 200, R"({"country":)" + deep + "}", "Undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one record. Without this reset, the row after the Greek and Russian one
        // would still find that name and fail.
        container->Progress().SetCountry("Undefined");
        EngineTests::LocalHttpServer server([&](const auto& request) {
            EXPECT_EQ(request.target, "/json/");
            return EngineTests::LocalHttpServer::Answer(c.status, "Status", c.body);
        });
        // The address has to be set before Init, which sends the lookup.
        data->SetGeolocationUrl(server.Url("/json/"));
        data->Init();
        auto& web = runtime->GetModule<Engine::WebClient>();
        // The server lives only for this round, so frames run until no request is pending.
        // Checking the record earlier could see the reset value instead of the answer's effect.
        ASSERT_TRUE(EngineTests::RunFramesUntil(*runtime, [&] { return web.PendingCount() == 0; }));
        EXPECT_EQ(container->Progress().LastLastCountry(), c.stored);
    }
}

// The reader returns its reason as text and writes the country through its second argument. The
// reason names the status or the length in bytes, never the body, so a huge or odd answer cannot
// fill the log.
TEST(CountryAnswer, TheRefusalSaysWhyWithoutEchoingTheAnswer) {
    Engine::WebResponse response;
    response.result = Engine::WebResult::ProtocolError;
    response.statusCode = 500;
    response.statusText = "Internal Server Error";
    response.body = R"({"country":"Errorland"})";
    std::string country = "kept";
    EXPECT_EQ(AnalyticData::ReadCountryAnswer(response, country),
              "the service answered HTTP 500 Internal Server Error");
    response.result = Engine::WebResult::Success;
    response.statusCode = 200;
    response.body = R"({"country":")" + std::string(5000, 'x') + "\"}";
    EXPECT_EQ(AnalyticData::ReadCountryAnswer(response, country),
              "the country name is a text of 5000 bytes, too long");
    // Checked after both refusals: neither the HTTP error nor the overlong name may touch the
    // caller's value.
    EXPECT_EQ(country, "kept");
}
