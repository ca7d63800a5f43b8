/*
 * Feeds the headless game broken, oversized and misleading remote settings and checks that a
 * refused one changes neither the values in force nor the cached copy. A RemoteSource supplies the
 * document from a file or a local HTTP server, and RemoteGame starts the game on it. A test serves
 * a text, calls Start or Refetch, which wait for the fetch to end, and then reads the values
 * through Pacing and Options. One suite runs over both sources; the other covers statuses and
 * redirects, which only HTTP has.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "engine/di/ProjectContext.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "integration/remote_config/IOptionsMonitor.h"
#include "integration/remote_config/RemoteConfig.h"
#include "integration/remote_config/RemoteSettingsHandler.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/TempFolder.h"

using EngineTests::LocalHttpServer;
using EngineTests::TempFolder;
using Integration::RemoteConfig::RemoteConfig;
using Integration::RemoteConfig::RemoteSettingsHandler;

namespace {

constexpr const char* GoodDocument =
    R"({"interstitialInterval": 12, "rewardedInterval": 25, "RemoteConfig.InterTimeout": 7})";

std::string Nested(std::size_t depth) {
    // The outer object adds a level of its own: Nested(64) is 65 levels deep, one past the limit
    // of 64. The interval of 1 differs from the good document's 12, so a document taken by mistake
    // shows.
    return R"({"interstitialInterval": 1, "deep": )" + std::string(depth, '[') +
           std::string(depth, ']') + "}";
}

std::string WideObject(std::size_t keys) {
    std::string text = R"({"interstitialInterval": 12, "rewardedInterval": 25,)"
                       R"( "RemoteConfig.InterTimeout": 7)";
    // Written tighter than compact JSON writes it back (100.0), so the cache must keep the text.
    for (std::size_t i = 0; i < keys; ++i) text += ",\"k" + std::to_string(i) + "\":1e2";
    return text + "}";
}

/// A document a hostile server or a damaged disk may hand the game, and whether the game takes
/// it (with the same values as the good document) or refuses it whole.
struct Hostile {
    const char* name;
    std::string text;
    // When true, the text must carry the good document's values 12, 25 and 7, because the test
    // expects the same numbers after every row.
    bool taken;
};

std::vector<Hostile> HostileDocuments() {
    // The order matters: the first-fetch test picks the wrong-type row by its index, 3. Most range
    // rows sit at or past an edge, such as 86401 against a maximum of 86400, or 1e400, which
    // overflows even a double. The InterPlacements row is taken because its brackets lie inside a
    // string, where they add no depth to the document itself.
    return {
        {"nested 100000 deep", Nested(100000), false},
        {"nested just past the limit", Nested(64), false},
        {"larger than the limit", R"({"pad": ")" + std::string(17u << 20, 'x') + "\"}", false},
        {"every value of the wrong type",
         R"({"interstitialInterval": "12", "rewardedInterval": [25], "disableInterstitial": 1,)"
         R"( "disableRewarded": "yes", "RemoteConfig.InterTimeout": 7.5,)"
         R"( "RemoteConfig.MaxIntersPerSession": "many"})",
         false},
        {"a negative interval", R"({"interstitialInterval": -5})", false},
        {"an interval of more than a day", R"({"rewardedInterval": 86401})", false},
        {"an interval near the float limit", R"({"interstitialInterval": 3.4e38})", false},
        {"a hugely negative interval", R"({"interstitialInterval": -1e30})", false},
        {"an infinite interval", R"({"interstitialInterval": 1e400})", false},
        {"NaN", R"({"interstitialInterval": NaN})", false},
        {"a negative time-out", R"({"RemoteConfig.InterTimeout": -1})", false},
        {"a negative session cap", R"({"RemoteConfig.MaxIntersPerSession": -3})", false},
        {"InterPlacements nested without end inside a text",
         R"({"interstitialInterval": 12, "rewardedInterval": 25, "RemoteConfig.InterTimeout": 7,)"
         R"( "RemoteConfig.InterPlacements": ")" +
             std::string(100000, '[') + "\"}",
         true},
        {"100000 keys beside the good values", WideObject(100000), true},
    };
}

/// The shipped game, headless, reading its remote settings from `source`, which the test
/// rewrites; a focus change makes the game fetch it again.
class RemoteSource {
  public:
    virtual ~RemoteSource() = default;
    virtual std::string Address() = 0;
    virtual void Serve(const std::string& text) = 0;
};

class FileSource final : public RemoteSource {
  public:
    std::string Address() override { return (folder / "remote-settings.json").string(); }
    void Serve(const std::string& text) override {
        TempFolder::Write(folder / "remote-settings.json", text);
    }

  private:
    TempFolder folder;
};

/// Answers the document's address, and any other path the test gives an answer, on 127.0.0.1.
class HttpSource final : public RemoteSource {
  public:
    // Shared with the tests, which need it to replace the document's answer and to build a
    // redirect that points back at itself.
    static constexpr const char* DocumentPath = "/remote-settings.json";

    std::string Address() override { return server.Url(DocumentPath); }
    void Serve(const std::string& text) override {
        // Takes no lock here, since Answer takes it and a std::mutex cannot be locked twice by one
        // thread.
        Answer(DocumentPath, LocalHttpServer::Answer{200, "OK", text});
    }
    void Answer(const std::string& path, LocalHttpServer::Answer answer) {
        // The test replaces answers while the server's handler may be reading them, so both sides
        // hold the mutex.
        std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }

  private:
    std::mutex mutex;
    std::map<std::string, LocalHttpServer::Answer> answers;
    // Declared after the mutex and the map its handler uses, so it starts once they exist and
    // stops before they are destroyed. The handler returns a copy of the answer, so a later change
    // cannot touch a reply being sent.
    LocalHttpServer server{[this](const LocalHttpServer::Request& request) {
        std::lock_guard lock(mutex);
        auto it = answers.find(request.target);
        return it != answers.end() ? it->second
                                   : LocalHttpServer::Answer{404, "Not Found", GoodDocument};
    }};
};

/// The shipped game, headless, over a remote source of the test's; see Start.
class RemoteGame : public testing::Test {
  protected:
    // Needs `source` to be set and already serving, since the first fetch belongs to the start of
    // the game.
    void Start() {
        Larkspindle::GameServiceOptions services;
        services.remoteSettings = source->Address();
        game = std::make_unique<Larkspindle::HeadlessGame>(LARKSPINDLE_ASSETS_DIR, data.Path(), 5,
                                                           services);
        game->GetRuntime().GetLog().OpenFile(data.Path());
        game->LoadScene("Game");
        Settle();
    }
    /// Frames until the fetch in flight, if any, has been answered and taken or refused.
    void Settle() {
        auto& remote = game->GetRuntime().GetModule<Engine::RemoteSettings>();
        // A fetch that has yet to begin would look finished to the wait below; these frames let it
        // start first.
        game->RunFrames(2);
        // A fatal assertion in a helper ends only the helper. The test body goes on after a
        // time-out, with the failure recorded.
        ASSERT_TRUE(
            EngineTests::RunFramesUntil(game->GetRuntime(), [&] { return !remote.IsFetching(); }));
    }
    void Refetch() {
        // Focus is dropped first so that regaining it is a real change, which is what triggers the
        // fetch.
        game->GetRuntime().SendApplicationFocus(false);
        game->GetRuntime().SendApplicationFocus(true);
        Settle();
    }
    Engine::DiContainer& Project() {
        return game->GetRuntime().GetModule<Engine::ProjectContext>().GetContainer();
    }
    // Pacing and Options are two separate readers of the same document: the intervals and switches
    // come from the handler, the options from the monitor. Tests check both, so a document applied
    // to just one of them is noticed.
    const RemoteSettingsHandler& Pacing() { return Project().Resolve<RemoteSettingsHandler>(); }
    const RemoteConfig& Options() {
        return Project()
            .Resolve<Integration::RemoteConfig::IOptionsMonitor<RemoteConfig>>()
            .CurrentValue();
    }
    // The game's cached copy lives in its data folder. It is not the FileSource document, which
    // has a hyphen in its name and a folder of its own.
    std::filesystem::path CacheFile() const { return data.Path() / "remote_settings.json"; }
    std::string Log() const {
        game->GetRuntime().GetLog().Flush();
        return TempFolder::Read(data.Path() / "larkspindle.log");
    }

    // Declared first and so destroyed last: the game goes before its data folder and before the
    // source it fetches from.
    std::unique_ptr<RemoteSource> source;
    TempFolder data;
    std::unique_ptr<Larkspindle::HeadlessGame> game;
};

class HostileRemoteDocument : public RemoteGame, public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        if (std::string(GetParam()) == "file") {
            source = std::make_unique<FileSource>();
        } else {
            source = std::make_unique<HttpSource>();
        }
    }
};

/// Answers only a server can give: statuses and redirects, each with a body that would be a
/// document with other values if it were taken.
class HostileRemoteAnswer : public RemoteGame {
  protected:
    void SetUp() override {
        auto made = std::make_unique<HttpSource>();
        // The plain pointer is taken before ownership moves to `source`; it gives access to
        // Answer, which the base type does not have.
        http = made.get();
        source = std::move(made);
    }
    HttpSource* http = nullptr;
};

}  // namespace

TEST_P(HostileRemoteDocument, AtTheFirstFetchARefusedDocumentLeavesTheLocalValuesAndNoCache) {
    source->Serve(HostileDocuments()[3].text);  // every value of the wrong type
    Start();
    EXPECT_EQ(Pacing().InterstitialInterval(), 30.0f) << "the local settings' value";
    EXPECT_EQ(Options().InterTimeout, 1);
    // The largest 32-bit int, meaning in effect no cap on a session; the refused text "many" must
    // not disturb it.
    EXPECT_EQ(Options().MaxIntersPerSession, 2147483647);
    EXPECT_FALSE(std::filesystem::exists(CacheFile())) << "a refused document is never cached";
    EXPECT_NE(Log().find("'RemoteConfig.InterTimeout' should be a 64-bit whole number"),
              std::string::npos);
}

TEST_P(HostileRemoteDocument, EveryHostileDocumentLeavesTheValuesInForceAndTheGamePlaysOn) {
    source->Serve(GoodDocument);
    Start();
    ASSERT_EQ(Pacing().InterstitialInterval(), 12.0f);
    ASSERT_EQ(Options().InterTimeout, 7);
    // The reference copy for every refused row below, compared byte for byte.
    const std::string goodCache = TempFolder::Read(CacheFile());
    ASSERT_LE(goodCache.size(), std::string(GoodDocument).size());

    for (const Hostile& hostile : HostileDocuments()) {
        SCOPED_TRACE(hostile.name);
        source->Serve(hostile.text);
        // The frame count must rise across the refetch, which shows that the game kept running
        // while it handled the document.
        const std::int64_t frame = game->GetRuntime().GetTime().FrameCount();
        Refetch();
        EXPECT_GT(game->GetRuntime().GetTime().FrameCount(), frame);
        EXPECT_EQ(Pacing().InterstitialInterval(), 12.0f);
        EXPECT_EQ(Pacing().RewardedInterval(), 25.0f);
        EXPECT_FALSE(Pacing().DisableInterstitial());
        EXPECT_EQ(Options().InterTimeout, 7);
        EXPECT_EQ(Options().MaxIntersPerSession, 2147483647);
        const std::string cache = TempFolder::Read(CacheFile());
        // A taken document may replace the cache but not with something longer than what was
        // received; a refused one must leave it no larger than the good copy.
        EXPECT_LE(cache.size(), hostile.taken ? hostile.text.size() : goodCache.size());
        if (!hostile.taken) EXPECT_EQ(cache, goodCache) << "the cache is left as it was";
        // Back to the good document, so each row starts from the same values and cache.
        source->Serve(GoodDocument);
        Refetch();
    }
    EXPECT_NE(Log().find("ignored the document"), std::string::npos);
    EXPECT_NE(Log().find("nested deeper than 64 levels"), std::string::npos);
    // The message names the key, the allowed range and the value it got, here -5 from the negative
    // interval row.
    EXPECT_NE(Log().find("'interstitialInterval' should be a number from 0 to 86400, not -5"),
              std::string::npos);
    // Further frames and an orderly quit bring out any damage that does not show at the moment of
    // the fetch.
    game->RunFrames(120);
    game->Quit();
}

// The generator puts "file" or "http" in the test names in place of an index, so a failure tells
// which source it came from.
INSTANTIATE_TEST_SUITE_P(FromAFileAndOverHttp, HostileRemoteDocument,
                         testing::Values("file", "http"),
                         [](const auto& source) { return std::string(source.param); });

TEST_F(HostileRemoteAnswer, OnlyAFinal200IsADocumentWhateverTheBodyOfTheOthers) {
    using Answer = LocalHttpServer::Answer;
    // Both values are within range, so only the status can be the reason for refusing them; a 99
    // below would mean the body was read.
    const std::string tempting = R"({"interstitialInterval": 99, "RemoteConfig.InterTimeout": 99})";
    struct Case {
        const char* name;
        Answer answer;
    };
    // The rows cover redirects that end in 404 or 503, one that leaves HTTP, one that never ends,
    // a server error, and two success statuses other than 200. The endless redirect must be given
    // up, or the wait in Refetch would time out.
    const Case cases[] = {
        {"a redirect with a body, to a missing page",
         Answer{302, "Found", tempting, {{"Location", "/missing"}}}},
        {"a redirect with a body, to a page that is not the document",
         Answer{302, "Found", tempting, {{"Location", "/error"}}}},
        {"302 to a non-http address",
         Answer{302, "Found", tempting, {{"Location", "file:///etc/passwd"}}}},
        {"a redirect to itself",
         Answer{301, "Moved Permanently", tempting, {{"Location", HttpSource::DocumentPath}}}},
        {"500 with a body", Answer{500, "Internal Server Error", tempting}},
        {"204 with a body", Answer{204, "No Content", tempting}},
        {"203 with a body", Answer{203, "Non-Authoritative Information", tempting}},
    };
    http->Serve(GoodDocument);
    http->Answer("/error", Answer{503, "Service Unavailable", tempting});
    Start();
    ASSERT_EQ(Pacing().InterstitialInterval(), 12.0f);
    const std::string goodCache = TempFolder::Read(CacheFile());

    // The good document is not served again between rows: each answer must leave the values and
    // the cache as they were, so the next row starts from the same state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http->Answer(HttpSource::DocumentPath, c.answer);
        Refetch();
        EXPECT_EQ(Pacing().InterstitialInterval(), 12.0f);
        EXPECT_EQ(Options().InterTimeout, 7);
        EXPECT_EQ(TempFolder::Read(CacheFile()), goodCache);
    }
    EXPECT_NE(Log().find("remote settings: fetch from"), std::string::npos);

    game->RunFrames(60);
}
