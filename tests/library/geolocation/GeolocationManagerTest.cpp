/*
 * Tests how the geolocation manager turns one HTTP answer into a country, a country code and a
 * result pointer, and what it logs on the way. GeoRuntime supplies the modules the manager needs,
 * and its Await runs the lookup in a routine while frames are pumped. A table of answers covers
 * success, bad statuses, malformed JSON and size limits, and single tests cover sharing one
 * request, being offline and having no address. The accessors distinguish three states: not asked,
 * asked without a usable answer, and answered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/threading/MainThreadQueue.h"
#include "library/geolocation/GeolocationManager.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/support/DesktopWebClient.h"

using namespace TorvaneCommon::Geolocation;
using EngineTests::LocalHttpServer;
using EngineTests::TempFolder;
using ::testing::HasSubstr;

namespace {

/// A runtime with the web client and routines, a log file to read back, and a geolocation
/// manager pointed at `endpoint`.
struct GeoRuntime {
    explicit GeoRuntime(std::string endpoint) {
        // The log is opened before the modules and the manager exist, so messages from their
        // construction also reach the file.
        runtime.GetLog().OpenFile(logs.Path());
        auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
        web = &runtime.AddModule(EngineTests::MakeWebClient(queue, runtime.GetLog()));
        runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
        manager = std::make_unique<GeolocationManager>(*web, runtime, std::move(endpoint));
    }

    /// Awaits the lookup in a routine, as the cross-promotion does, and returns its answer.
    std::shared_ptr<const IGeoData> Await() {
        // Two levels of emptiness: an unset optional means the routine has not finished, while a
        // set optional holding a null pointer means the lookup ended without a result.
        std::optional<std::shared_ptr<const IGeoData>> answer;
        // The manager and the answer are passed as parameters because the lambda object does not
        // outlive this statement, while the coroutine goes on running over later frames.
        runtime.GetModule<Engine::CoroutineScheduler>().StartRoutine(
            [](GeolocationManager& geo, auto& out) -> Engine::Task<> {
                out = co_await geo.GetIpGeoData().RequestGeoDataAsync();
            }(*manager, answer));
        EXPECT_TRUE(EngineTests::RunFramesUntil(runtime, [&] { return answer.has_value(); }));
        // Null also comes back when the frames run out, but then the expectation above has already
        // failed the test.
        return answer.value_or(nullptr);
    }
    std::string LogText() {
        // Buffered lines must reach the file before it is read back.
        runtime.GetLog().Flush();
        return TempFolder::Read(logs / "larkspindle.log");
    }

    // The folder is declared first so that it outlives the runtime that writes its log there, and
    // the manager last so that it goes before the web client it uses.
    TempFolder logs;
    Engine::Runtime runtime;
    Engine::WebClient* web = nullptr;
    std::unique_ptr<GeolocationManager> manager;
};

// A missing result and missing members are separate outcomes: `hasResult` says whether the lookup
// returned data at all, and the two texts are what the manager's accessors give afterwards.
struct AnswerCase {
    const char* name;
    int status;
    const char* reason;
    std::string body;
    bool hasResult;
    const char* country;
    const char* countryCode;
    const char* logged;  // expected in the error log, or "" for no error line
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class GeoAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(GeoAnswerTest, TheAnswerDecidesCountryAndCode) {
    const AnswerCase& c = GetParam();
    // Gives the same reply to each request whatever its path; the captured case outlives the
    // server.
    LocalHttpServer server([&](const LocalHttpServer::Request&) {
        return LocalHttpServer::Answer(c.status, c.reason, c.body);
    });
    GeoRuntime geo(server.Url("/json/"));
    const std::shared_ptr<const IGeoData> result = geo.Await();

    EXPECT_EQ(result != nullptr, c.hasResult);
    EXPECT_EQ(geo.manager->Country(), c.country);
    EXPECT_EQ(geo.manager->CountryCode(), c.countryCode);
    // Tests the first character: an empty string starts with its terminator, so such a case checks
    // that no failure line was written.
    if (*c.logged) {
        EXPECT_THAT(geo.LogText(), HasSubstr(c.logged));
    } else {
        EXPECT_THAT(geo.LogText(), ::testing::Not(HasSubstr("Geolocation lookup failed")));
    }
}

// Each limit is met on its own. The huge country has 16,777,216 letters and exceeds the 65536
// limit. The 500-byte one fits that but is too long as a text. The nested body is 12 + 40000 + 1 =
// 40013 bytes, also under the size limit, so the depth check has to stop it. Statuses 204, 302 and
// 500 fail even when the body is good JSON. A null country with no code still counts as an answer:
// "n/a" for the country and an empty code.
INSTANTIATE_TEST_SUITE_P(
    Answers, GeoAnswerTest,
    ::testing::Values(
        AnswerCase{"NameAndCodeAsReceived", 200, "OK",
                   R"({"ip": "203.0.113.9", "country": "Germany", "countryCode": "De", "city": "Bonn"})",
                   true, "Germany", "De", ""},
        AnswerCase{"ServerError", 500, "Internal Server Error", "oops", false, "n/a", "n/a",
                   "Internal Server Error"},
        AnswerCase{"OtherSuccessStatus", 204, "No Content", "", false, "n/a", "n/a", "No Content"},
        AnswerCase{"NotJson", 200, "OK", "<html>busy</html>", false, "n/a", "n/a",
                   "invalid JSON"},
        AnswerCase{"NotAnObject", 200, "OK", "[1, 2]", false, "n/a", "n/a", "not a JSON object"},
        AnswerCase{"ServerErrorWithAJsonBody", 500, "Internal Server Error",
                   R"({"country": "Errorland", "countryCode": "ER"})", false, "n/a", "n/a",
                   "Internal Server Error"},
        AnswerCase{"RedirectWithAJsonBody", 302, "Found",
                   R"({"country": "Redirectland", "countryCode": "RD"})", false, "n/a", "n/a",
                   "Found"},
        AnswerCase{"HugeCountry", 200, "OK",
                   R"({"country": ")" + std::string(16u << 20, 'a') + "\"}", false, "n/a", "n/a",
                   "more than the 65536 allowed"},
        AnswerCase{"LongCountry", 200, "OK", R"({"country": ")" + std::string(500, 'a') + "\"}",
                   false, "n/a", "n/a", "\"country\" is a text of 500 bytes, too long"},
        AnswerCase{"NestedWithoutEnd", 200, "OK",
                   R"({"country": )" + std::string(20000, '[') + std::string(20000, ']') + "}",
                   false, "n/a", "n/a", "nested deeper than 16 levels"},
        AnswerCase{"MembersOfTheWrongKind", 200, "OK", R"({"country": 49})", false, "n/a", "n/a",
                   "\"country\" is not a text"},
        AnswerCase{"MembersMissing", 200, "OK", R"({"country": null})", true, "n/a", "", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(GeolocationManager, AsksOncePerRunAndGivesEveryCallerTheSameAnswer) {
    // The reply is held back until Release, which lets the test look at the state between asking
    // and answering.
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        return LocalHttpServer::Answer(200, "OK", R"({"country": "France", "countryCode": "FR"})", {},
                                       /*hold=*/true);
    });
    GeoRuntime geo(server.Url("/json/"));
    // Before the first request the country already reads "n/a" while the code is empty, so the
    // code is what tells "not asked" from "asked".
    EXPECT_EQ(geo.manager->Country(), "n/a");
    EXPECT_EQ(geo.manager->CountryCode(), "") << "nothing asked yet";

    // This call alone sends the request, without anyone awaiting it; the second call returns the
    // same handler and must not send another.
    GeoDataHandler& first = geo.manager->GetIpGeoData();
    EXPECT_EQ(&geo.manager->GetIpGeoData(), &first);
    ASSERT_TRUE(EngineTests::WaitUntil([&] { return server.Received().size() == 1; }));
    EXPECT_EQ(geo.manager->CountryCode(), "n/a") << "asked, not answered";
    server.Release();

    const auto one = geo.Await();
    const auto two = geo.Await();
    ASSERT_NE(one, nullptr);
    // Compares pointers, so both callers share one data object and not merely equal values. The
    // second lookup starts after the answer has arrived and is served without a new request.
    EXPECT_EQ(one, two);
    EXPECT_EQ(one->CountryCode(), "FR");
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].target, "/json/");
}

// Being offline is a plain information line, not an error; the file keeps the reason.
TEST(GeolocationManager, NoNetworkIsOneInfoLineAndLeavesNotAvailable) {
    // A closed port refuses the connection, so no HTTP status exists at all, unlike the bad
    // answers in the table above. The result and both texts are the same as there; only the log
    // level differs.
    GeoRuntime geo("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/json/");
    EXPECT_EQ(geo.Await(), nullptr);
    EXPECT_EQ(geo.manager->Country(), "n/a");
    EXPECT_EQ(geo.manager->CountryCode(), "n/a");
    const std::string log = geo.LogText();
    EXPECT_THAT(log, HasSubstr("[info] offline: country unknown"));
    EXPECT_THAT(log, HasSubstr("Geolocation lookup failed"));
    EXPECT_THAT(log, ::testing::Not(HasSubstr("[error]")));
}

// An empty address turns the lookup off. The awaiting routine still has to finish, with a null
// result, and the code reads "n/a" and not empty because the lookup was asked for.
TEST(GeolocationManager, WithoutAnAddressItAnswersNoResultAtOnceAndLogsNoError) {
    GeoRuntime geo("");
    EXPECT_EQ(geo.Await(), nullptr);
    EXPECT_EQ(geo.manager->Country(), "n/a");
    EXPECT_EQ(geo.manager->CountryCode(), "n/a");
    EXPECT_THAT(geo.LogText(), HasSubstr("Geolocation lookup off"));
    EXPECT_THAT(geo.LogText(), ::testing::Not(HasSubstr("[error]")));
}

}  // namespace
