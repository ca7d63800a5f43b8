/*
 * Checks the set of parameters that accompanies every analytics event: its order, its value types
 * and where each value comes from. Each test builds a provider over a ServiceRoadRuntime, which
 * supplies the saved session, the application facts and the geolocation manager. The advertising
 * identifier and the country arrive asynchronously, so frames must run between asking for them and
 * reading them. Until an answer arrives, and after a failed one, the text "n/a" stands in their
 * place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AdvertisingIdStore.h"
#include "engine/platform/Platform.h"
#include "integration/analytics/parameters/CommonParametersProvider.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using namespace AnalyticsTests;
using Integration::Analytics::CommonParametersProvider;
using ::testing::HasSubstr;
using ::testing::Not;
using std::chrono::seconds;

namespace {

/// A provider over `road` whose clock reads `now`, with the advertising identifier fetched.
std::unique_ptr<CommonParametersProvider> ReadyProvider(ServiceRoadRuntime& road,
                                                        Clock::time_point now) {
    auto provider = std::make_unique<CommonParametersProvider>(*road.geolocation, *road.saves,
                                                               *road.application, road.runtime);
    // The time is captured by value, so the clock stays frozen at `now` for the provider's whole
    // life and timestamps can be compared exactly.
    provider->SetClock([now] { return now; });
    provider->FetchAdvertisingIdentifier();
    // The identifier is delivered in a later frame, not inside the fetch call; without this frame
    // device_IDFA would still read "n/a".
    road.RunFrames(1);
    return provider;
}

}  // namespace

TEST(CommonParametersProvider, BuildsTheNineParametersInTheirOrderAndTypes) {
    ServiceRoadRuntime road;
    // The install time is set an hour before Noon and the session start 42 seconds before it,
    // which gives open_timestamp 1772366400250 - 3600000 = 1772362800250 and secs_in_game 42.
    road.Session().InitDefaultData(Noon() - seconds(3600));
    road.Session().RecalculateSessionData(Noon() - seconds(42));
    auto provider = ReadyProvider(road, Noon());

    const Sdk::EventParameters parameters = provider->GetCommonParameters("session_start");
    EXPECT_EQ(Keys(parameters),
              (std::vector<std::string>{"event_timestamp", "app_version", "device_model",
                                        "device_os", "device_IDFA", "country", "open_timestamp",
                                        "session_id", "secs_in_game"}));
    EXPECT_EQ(ValueOf(parameters, "event_timestamp"), Sdk::EventValue(std::int64_t{1772366400250}));
    EXPECT_EQ(ValueOf(parameters, "app_version"), Sdk::EventValue(std::string(LARKSPINDLE_VERSION)));
    EXPECT_EQ(ValueOf(parameters, "device_model"), Sdk::EventValue(road.application->DeviceModel()));
    EXPECT_EQ(ValueOf(parameters, "device_os"), Sdk::EventValue(std::string("Linux")));
    const auto& id = std::get<std::string>(ValueOf(parameters, "device_IDFA"));
    EXPECT_TRUE(Engine::AdvertisingIdStore::IsWellFormed(id)) << id;
    EXPECT_EQ(ValueOf(parameters, "country"), Sdk::EventValue(std::string("n/a")));
    EXPECT_EQ(ValueOf(parameters, "open_timestamp"), Sdk::EventValue(std::int64_t{1772362800250}));
    // The type counts as well as the number: session_id and secs_in_game are plain ints, while the
    // two timestamps are 64-bit, since milliseconds since 1970 do not fit in 32 bits.
    EXPECT_EQ(ValueOf(parameters, "session_id"), Sdk::EventValue(1));
    EXPECT_EQ(ValueOf(parameters, "secs_in_game"), Sdk::EventValue(42));
}

TEST(CommonParametersProvider, ASessionEndIsStampedWithTheFocusLossWhateverTheTimeNow) {
    ServiceRoadRuntime road;
    // The focus loss is recorded at Noon and the provider's clock reads two hours later. A
    // session_end must carry the first time and a session_start the second, 7200000 ms apart.
    road.Session().EndSession(Noon());
    auto provider = ReadyProvider(road, Noon() + seconds(7200));
    EXPECT_EQ(ValueOf(provider->GetCommonParameters("session_end"), "event_timestamp"),
              Sdk::EventValue(std::int64_t{1772366400250}));
    EXPECT_EQ(ValueOf(provider->GetCommonParameters("session_start"), "event_timestamp"),
              Sdk::EventValue(std::int64_t{1772373600250}));
}

TEST(CommonParametersProvider, TheIdentifierIsSentOnlyWithConsentAndNeverLogged) {
    for (const bool tracking : {true, false}) {
        SCOPED_TRACE(tracking ? "tracking allowed" : "tracking refused");
        ServiceRoadRuntime road(ServiceRoadRuntime::ClosedGeolocation(), tracking);
        CommonParametersProvider provider(*road.geolocation, *road.saves, *road.application,
                                          road.runtime);
        int announced = 0;
        auto subscription = provider.OnInitParameters.Subscribe([&] { ++announced; });
        provider.FetchAdvertisingIdentifier();
        EXPECT_EQ(provider.AdvertisingId(), "n/a") << "the answer comes in a later frame";
        road.RunFrames(2);

        EXPECT_EQ(announced, 1);
        // The first 36 characters are the length of an identifier in its usual text form with
        // hyphens; whatever follows it in the file is left out.
        const std::string stored =
            EngineTests::TempFolder::Read(road.folder / "advertising-id").substr(0, 36);
        EXPECT_EQ(provider.AdvertisingId(), tracking ? stored : "user_forbid");
        EXPECT_THAT(road.LogText(), HasSubstr(std::string("Fetched ads id: False, tracking allowed: ") +
                                              (tracking ? "True." : "False.")));
        // An empty text is found in any log, so this check also fails if no identifier was stored,
        // even when tracking is refused.
        EXPECT_THAT(road.LogText(), Not(HasSubstr(stored)));
    }
}

TEST(CommonParametersProvider, AnIdentifierErrorIsLoggedAndLeavesNotAvailable) {
    ServiceRoadRuntime road;
    // A data folder that is a file: the identifier cannot be kept, so the platform reports an error.
    EngineTests::TempFolder::Write(road.folder / "not-a-folder", "x");
    Engine::ApplicationSettings settings;
    settings.dataFolder = road.folder / "not-a-folder";
    // It shares the road's queue and log, so the road's frames deliver its answer and the error
    // shows up in the road's log text.
    Engine::ApplicationInfo broken(settings, road.runtime.GetLog(), *road.queue,
                                   *Engine::CreatePlatform());
    CommonParametersProvider provider(*road.geolocation, *road.saves, broken, road.runtime);
    int announced = 0;
    auto subscription = provider.OnInitParameters.Subscribe([&] { ++announced; });
    provider.FetchAdvertisingIdentifier();
    road.RunFrames(1);

    // The announcement comes after an error too, so a listener waiting for the parameters is not
    // left waiting.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(provider.AdvertisingId(), "n/a");
    EXPECT_THAT(road.LogText(), HasSubstr("Fetch ads id error: "));
    EXPECT_EQ(ValueOf(provider.GetCommonParameters("session_start"), "device_IDFA"),
              Sdk::EventValue(std::string("n/a")));
}

TEST(CommonParametersProvider, TheCountryIsTheGeolocationAnswerOrNotAvailable) {
    struct Case {
        int status;
        const char* reason;
        const char* body;
        const char* country;
    };
    const Case cases[] = {
        {200, "OK", R"({"country": "Côte d'Ivoire", "countryCode": "CI"})", "Côte d'Ivoire"},
        {500, "Internal Server Error", "busy", "n/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The server is declared before the road and so outlives it: the web client is gone before
        // the server it may still be talking to.
        EngineTests::LocalHttpServer server([&](const EngineTests::LocalHttpServer::Request&) {
            return EngineTests::LocalHttpServer::Answer(c.status, c.reason, c.body);
        });
        ServiceRoadRuntime road(server.Url("/json/"));
        auto provider = ReadyProvider(road, Noon());
        provider->ResolveGeolocation();
        // The second call must join or reuse the first lookup; the request count below fails if it
        // sends another.
        provider->ResolveGeolocation();
        ASSERT_TRUE(EngineTests::RunFramesUntil(
            road.runtime, [&] { return road.geolocation->GetIpGeoData().IsDone(); }));
        EXPECT_EQ(ValueOf(provider->GetCommonParameters("session_start"), "country"),
                  Sdk::EventValue(std::string(c.country)));
        EXPECT_EQ(server.Received().size(), 1u) << "one lookup per run";
    }
}
