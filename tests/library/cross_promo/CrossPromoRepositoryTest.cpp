/*
 * Checks which banners the repository returns and what it leaves in its cache file, using real
 * HTTP requests to the local server. Each test sets the server's answers, awaits GetCrossPromo
 * through PromoRuntime, then compares banners, cache bytes, log text or request counts. The
 * parameterized suites cover country selection and bad answers, and the single tests cover reuse
 * within a run, fallback across runs and the filter on video addresses. Answers and a planted
 * cache must be in place before the first GetCrossPromo, because its result holds for the rest of
 * the run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/library/cross_promo/CrossPromoFixture.h"

using namespace CrossPromoTests;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Three entries that separate the selection rules: one with a default and a German text, the
// application itself with the highest weight, and one with a French text but no default. For "DE"
// only Skyhop remains, with its German header, since Orbitron has neither a matching segment nor a
// default.
std::string SegmentedConfig() {
    return ConfigJson({EntryJson("com.quellbrook.skyhop", 3, {{"default", "Skyhop"}, {"country_de", "Skyhop DE"}}),
                       EntryJson(OwnPackage, 9, {{"default", "Ourselves"}}),
                       EntryJson("com.quellbrook.orbitron", 1, {{"country_fr", "Orbitron FR only"}})});
}

// The packages and headers are parallel lists in the expected banner order.
struct SegmentCase {
    const char* name;
    std::optional<std::string> country;  // none: the lookup fails
    std::vector<std::string> packages;
    std::vector<std::string> headers;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const SegmentCase& c, std::ostream* out) {
    *out << c.name;
}

class SegmentationTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentationTest, PicksCountryTextsOrTheDefaultAndSkipsItself) {
    const SegmentCase& c = GetParam();
    PromoServers servers;
    servers.SetConfig(200, "OK", SegmentedConfig());
    if (c.country) {
        servers.SetCountry(*c.country);
    } else {
        // A failed lookup must not block the banners: the run then falls back to the "default"
        // segments, so Orbitron, which has none, drops out.
        servers.FailGeolocation();
    }
    PromoRuntime promo(servers);
    const auto banners = promo.Await(promo.Repository().GetCrossPromo());
    EXPECT_EQ(Packages(banners), c.packages);
    std::vector<std::string> headers;
    for (const auto& banner : banners) headers.push_back(banner.Header);
    EXPECT_EQ(headers, c.headers);
    // Stops the test before banners[0] is read from an empty list. Skyhop comes first in each
    // case, so its address and weight of 3 can be checked for all of them.
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners[0].StoreUrl, "https://play.example/com.quellbrook.skyhop") << "the Play store address";
    EXPECT_FLOAT_EQ(banners[0].Weight, 3.0f);
}

// The server sends codes in upper case while the segments are written "country_de" and
// "country_fr", so these cases also show that the match bridges the case. The case names become
// part of the test names and must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Countries, SegmentationTest,
    ::testing::Values(
        SegmentCase{"Germany", "DE", {"com.quellbrook.skyhop"}, {"Skyhop DE"}},
        SegmentCase{"FranceHasOnlyADefaultForSkyhop", "FR",
                    {"com.quellbrook.skyhop", "com.quellbrook.orbitron"}, {"Skyhop", "Orbitron FR only"}},
        SegmentCase{"UnknownCountry", std::nullopt, {"com.quellbrook.skyhop"}, {"Skyhop"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CrossPromoRepository, KeepsTheDownloadAndAsksTheNetworkOncePerRun) {
    PromoServers servers;
    const std::string config = SegmentedConfig();
    servers.SetConfig(200, "OK", config);
    PromoRuntime promo(servers);
    EXPECT_EQ(promo.Repository().CachePath(), promo.CacheFile());

    const auto first = promo.Await(promo.Repository().GetCrossPromo());
    EXPECT_EQ(TempFolder::Read(promo.CacheFile()), config);
    // Counts the entries of the cache folder: exactly one, the cache file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(promo.CacheFile().parent_path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left beside the cache";

    // The server now offers no banners, so a second download would show up as an empty result as
    // well as in the request count.
    servers.SetConfig(200, "OK", ConfigJson({}));
    const auto second = promo.Await(promo.Repository().GetCrossPromo());
    EXPECT_EQ(second, first);
    EXPECT_EQ(servers.Requests(PromoServers::ConfigPath()), 1);
    EXPECT_EQ(servers.Requests("/json/"), 1);
}

// Guards against treating an empty list as "not loaded yet": the server has a good configuration
// by the second call, yet the result stays empty and no second request goes out.
TEST(CrossPromoRepository, AnEmptyFirstResultIsAlsoKeptForTheRun) {
    PromoServers servers;
    servers.SetConfig(200, "OK", ConfigJson({}));
    PromoRuntime promo(servers);
    EXPECT_THAT(promo.Await(promo.Repository().GetCrossPromo()), IsEmpty());
    servers.SetConfig(200, "OK", SegmentedConfig());
    EXPECT_THAT(promo.Await(promo.Repository().GetCrossPromo()), IsEmpty());
    EXPECT_EQ(servers.Requests(PromoServers::ConfigPath()), 1);
}

TEST(CrossPromoRepository, WithoutNetworkTheLastDownloadServesAndWithoutEitherNothingShows) {
    PromoServers servers;
    TempFolder data;
    {
        // The inner scopes end each runtime before the next opens the same data folder, so only
        // files carry over from one run to the next.
        PromoRuntime offline(servers, data.Path());
        offline.CutNetwork();
        EXPECT_THAT(offline.Await(offline.Repository().GetCrossPromo()), IsEmpty());
        EXPECT_THAT(offline.LogText(), HasSubstr("CrossPromo configuration request failed"));
        // A failed request must not create a cache file, or the next offline run would find
        // something to read.
        EXPECT_FALSE(std::filesystem::exists(offline.CacheFile()));
    }
    servers.SetConfig(200, "OK", SegmentedConfig());
    {
        PromoRuntime online(servers, data.Path());
        EXPECT_THAT(Packages(online.Await(online.Repository().GetCrossPromo())),
                    ElementsAre("com.quellbrook.skyhop"));
    }
    // This run can take its banner only from the file the online run wrote, as its own
    // configuration address is closed.
    PromoRuntime offlineAgain(servers, data.Path());
    offlineAgain.CutNetwork();
    EXPECT_THAT(Packages(offlineAgain.Await(offlineAgain.Repository().GetCrossPromo())),
                ElementsAre("com.quellbrook.skyhop"));
}

// What a bad answer logs, what the run then shows, and what the cache holds afterwards, when
// the cache held a good configuration before.
struct BadAnswer {
    // Two outcomes are expected. An empty body or a status such as 302 or 500 leaves the cache
    // alone and shows it. A non-empty 200 body replaces the cache even when it cannot be read as a
    // configuration, and that run shows nothing instead of falling back.
    const char* name;
    int status;
    const char* reason;
    std::string body;
    const char* logged;
    bool cacheServes;       // the earlier configuration is shown
    bool cacheOverwritten;  // the cache now holds `body`
};

void PrintTo(const BadAnswer& c, std::ostream* out) {
    *out << c.name;
}

class BadAnswerTest : public ::testing::TestWithParam<BadAnswer> {};

TEST_P(BadAnswerTest, IsLoggedAndTheCacheDoesWhatItShould) {
    const BadAnswer& c = GetParam();
    PromoServers servers;
    PromoRuntime promo(servers);
    const std::string good = SegmentedConfig();
    // The cache folder does not exist in a fresh data folder, so it is created before the good
    // configuration is planted there.
    std::filesystem::create_directories(promo.CacheFile().parent_path());
    TempFolder::Write(promo.CacheFile(), good);
    servers.SetConfig(c.status, c.reason, c.body);

    const auto banners = promo.Await(promo.Repository().GetCrossPromo());
    EXPECT_THAT(promo.LogText(), HasSubstr(c.logged));
    EXPECT_EQ(banners.empty(), !c.cacheServes);
    EXPECT_EQ(TempFolder::Read(promo.CacheFile()), c.cacheOverwritten ? c.body : good);
}

// The redirect carries a valid configuration without banners. If its body were accepted, the run
// would show nothing and the cache would change, so the case proves that the status decides before
// the content.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadAnswerTest,
    ::testing::Values(
        BadAnswer{"EmptyBody", 200, "OK", "", "JsonString is empty. Http status: OK", true, false},
        BadAnswer{"ServerError", 500, "Internal Server Error", "try later",
                  "JsonString is empty. Http status: Internal Server Error", true, false},
        BadAnswer{"RedirectWithABody", 302, "Found", R"({"features": {"crosspromo": {"banners": []}}})",
                  "JsonString is empty. Http status: Found", true, false},
        BadAnswer{"NotJson", 200, "OK", "<html>maintenance</html>",
                  "CrossPromo configuration cannot be read", false, true},
        BadAnswer{"NoFeatures", 200, "OK", R"({"other": 1})", "has no \"features\"", false, true},
        BadAnswer{"WrongKind", 200, "OK", R"({"features": {"crosspromo": {"banners": {}}}})",
                  "\"banners\" is not a list", false, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The four entries differ only in package, header and address. The file address, the bare path and
// the script address each drop their banner, the http address stays, and the log names a skipped
// entry by its package.
TEST(CrossPromoRepository, BannerVideosFromADownloadAreOnlyWebAddresses) {
    PromoServers servers;
    servers.SetConfig(200, "OK",
                      ConfigJson({EntryJson("com.a.file", 1, {{"default", "A"}}, "file:///etc/passwd"),
                                  EntryJson("com.b.path", 1, {{"default", "B"}}, "/data/banner.webm"),
                                  EntryJson("com.c.script", 1, {{"default", "C"}}, "javascript:alert(1)"),
                                  EntryJson("com.d.web", 1, {{"default", "D"}}, "http://cdn.example/d.webm")}));
    PromoRuntime promo(servers);
    EXPECT_THAT(Packages(promo.Await(promo.Repository().GetCrossPromo())), ElementsAre("com.d.web"));
    EXPECT_THAT(promo.LogText(), HasSubstr("com.b.path skipped"));
}

}  // namespace
