/*
 * Runs the remote settings service inside a real runtime and steps the frames by hand, so the
 * refresh schedule follows simulated time. A document goes from its source, a file or a local HTTP
 * server, through the checks into the values in force, raises Updated if it changed something, and
 * is kept in a cache file for the next launch. The fixture's tests share one folder per test for
 * the source, the cache and the log. They write the files before calling Start, and destroy the
 * runtime before they read the log.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/threading/MainThreadQueue.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/support/DesktopWebClient.h"

using Engine::RemoteSettings;
using Engine::RemoteSettingsOptions;
using EngineTests::TempFolder;

namespace {

/// A runtime with the remote settings service reading a document file of the test's own,
/// fetched again every 10 s, cached in the data folder; counts the updates.
class RemoteSettingsTest : public testing::Test {
  protected:
    // Can be called again to act as a new launch over the same folder. The previous runtime is
    // destroyed on the assignment, so references from an earlier Start must not be used
    // afterwards. The web client is null because the source here is a file path or nothing.
    RemoteSettings& Start(RemoteSettingsOptions options) {
        runtime = std::make_unique<Engine::Runtime>();
        runtime->GetLog().OpenFile(folder.Path());
        remote = &runtime->AddModule(
            std::make_unique<RemoteSettings>(*runtime, std::move(options), nullptr));
        // Counting begins once the module has been added, so the number covers what happens after
        // the launch itself.
        updates = 0;
        updated = remote->Updated.Subscribe([this] { ++updates; });
        return *remote;
    }
    RemoteSettingsOptions FromFile() const {
        RemoteSettingsOptions options;
        options.source = (folder / "settings.json").string();
        options.refreshSeconds = 10.0;
        options.cacheFile = folder / "cache.json";
        return options;
    }
    void WriteDocument(const std::string& text) {
        TempFolder::Write(folder / "settings.json", text);
    }
    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, since a product such as 9.9 * 60 may land just
        // under 594 and the cast would drop a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            runtime->RunFrame(1.0 / 60.0);
    }

    // Members are destroyed in reverse order: the subscription goes while the service still
    // exists, and the folder goes last, after the runtime that has its log file open.
    TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    // Points into the module owned by runtime, so it is valid from Start until the runtime is
    // reset or replaced.
    RemoteSettings* remote = nullptr;
    Engine::Subscription updated;
    int updates = 0;
};

}  // namespace

TEST_F(RemoteSettingsTest, AFileIsFetchedInTheFirstFrameThenOnItsScheduleAndOnFocusGain) {
    WriteDocument(R"({"interstitialInterval": 45, "disableRewarded": true})");
    RemoteSettings& settings = Start(FromFile());
    EXPECT_EQ(settings.GetFloat("interstitialInterval", 30.0f), 30.0f) << "nothing before a frame";
    RunSeconds(1.0 / 60.0);
    EXPECT_EQ(settings.GetFloat("interstitialInterval", 30.0f), 45.0f);
    EXPECT_TRUE(settings.GetBool("disableRewarded"));
    EXPECT_EQ(settings.GetInt("missing", 7), 7);
    EXPECT_EQ(updates, 1);

    WriteDocument(R"({"interstitialInterval": 50})");
    // The first fetch was in frame 1, so the next is due at about frame 601. This stops at frame
    // 595, and the 0.2 s below ends at 607, which leaves room on both sides for rounding in the
    // summed frame times.
    RunSeconds(9.9);
    EXPECT_EQ(settings.GetFloat("interstitialInterval"), 45.0f) << "the next fetch is 10 s later";
    RunSeconds(0.2);
    EXPECT_EQ(settings.GetFloat("interstitialInterval"), 50.0f);
    EXPECT_FALSE(settings.GetBool("disableRewarded")) << "the whole document is replaced";
    EXPECT_EQ(updates, 2);
    // These 600 frames contain another fetch, due at about frame 1201 of 1207, and it finds the
    // same text.
    RunSeconds(10.0);
    EXPECT_EQ(updates, 2) << "an unchanged document is no update";

    WriteDocument(R"({"interstitialInterval": 55})");
    runtime->SendApplicationFocus(false);
    EXPECT_EQ(updates, 2);
    // No frame is run between this call and the read below, so the fetch on focus gain has to
    // finish within the call. Losing focus, just above, must not fetch.
    runtime->SendApplicationFocus(true);
    EXPECT_EQ(settings.GetFloat("interstitialInterval"), 55.0f) << "the player is back: fetched";
    EXPECT_EQ(updates, 3);
}

TEST_F(RemoteSettingsTest, ABadOrMissingDocumentChangesNothingAndIsLogged) {
    WriteDocument(R"({"interstitialInterval": 45, "disableRewarded": true})");
    RemoteSettings& settings = Start(FromFile());
    RunSeconds(0.1);
    // Asserted, because the loop below proves nothing unless good values are in force first.
    ASSERT_EQ(settings.GetFloat("interstitialInterval"), 45.0f);
    ASSERT_TRUE(settings.GetBool("disableRewarded"));
    // One text is cut off, two hold a value of the wrong kind, and the last is valid JSON but not
    // an object. The options set no rules for these keys, so the service has to know their kinds
    // by other means.
    for (const char* bad : {"{\"interstitialInterval\": ", R"({"interstitialInterval": "45"})",
                            R"({"disableRewarded": 1})", "null"}) {
        SCOPED_TRACE(bad);
        WriteDocument(bad);
        // Ten seconds cover one scheduled fetch, so each bad text is really read before the next
        // replaces it.
        RunSeconds(10.0);
        EXPECT_EQ(settings.GetFloat("interstitialInterval"), 45.0f);
        EXPECT_TRUE(settings.GetBool("disableRewarded"));
    }
    std::filesystem::remove(folder / "settings.json");
    RunSeconds(10.0);
    EXPECT_EQ(settings.GetFloat("interstitialInterval"), 45.0f);
    EXPECT_EQ(updates, 1);
    // From here on settings and remote refer to a destroyed service; just the log file is read.
    runtime.reset();
    const std::string log = TempFolder::Read(folder / "larkspindle.log");
    EXPECT_NE(log.find("'interstitialInterval' should be a number"), std::string::npos) << log;
    EXPECT_NE(log.find("cannot read"), std::string::npos);
}

TEST_F(RemoteSettingsTest, TheLastGoodDocumentIsWhereALaunchWithoutASourceStarts) {
    WriteDocument(R"({"interstitialInterval": 45})");
    Start(FromFile());
    RunSeconds(0.1);
    // The bad text arrives after the good one was cached, and must not overwrite it.
    WriteDocument("garbage");
    RunSeconds(10.0);

    // With no source set, the cache written by the first launch is all this one can start from.
    RemoteSettingsOptions offline;
    offline.cacheFile = folder / "cache.json";
    RemoteSettings& settings = Start(offline);
    EXPECT_EQ(settings.GetFloat("interstitialInterval"), 45.0f)
        << "from the cache, before any frame";
    RunSeconds(60.0);
    EXPECT_EQ(updates, 0);

    TempFolder::Write(folder / "cache.json", "{ broken");
    // This Start destroys the runtime that settings refers to, so the new service is used straight
    // from the call.
    EXPECT_FALSE(Start(offline).HasKey("interstitialInterval")) << "a broken cache is ignored";
}

TEST_F(RemoteSettingsTest, ACacheTooLargeOrDamagedIsIgnoredAndReplacedByTheNextGoodDocument) {
    struct Case {
        const char* name;
        std::string cache;
        std::string document;
    };
    // 17u << 20 is 17825792 bytes, above the 16777216 a document may have. In the last case the
    // values stay empty before and after, so a service that wrote its cache just on a change would
    // leave the oversized file there.
    const Case cases[] = {
        {"too large", R"({"pad": ")" + std::string(17u << 20, 'x') + "\"}",
         R"({ "interstitialInterval" : 45 })"},
        {"damaged", "{ broken", R"({ "interstitialInterval" : 45 })"},
        // The next document holds nothing, as the service did: the cache is replaced all the same.
        {"too large, then an empty document", R"({"pad": ")" + std::string(17u << 20, 'x') + "\"}",
         "{ }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be written before Start, which has already read the cache when it returns.
        TempFolder::Write(folder / "cache.json", c.cache);
        WriteDocument(c.document);
        RemoteSettings& settings = Start(FromFile());
        EXPECT_FALSE(settings.HasKey("pad")) << "nothing of the cache is in force";
        RunSeconds(0.1);
        const std::string cached = TempFolder::Read(folder / "cache.json");
        EXPECT_LE(cached.size(), c.document.size()) << cached.substr(0, 80);
        EXPECT_EQ(cached.find("pad"), std::string::npos);
        runtime.reset();
        EXPECT_NE(TempFolder::Read(folder / "larkspindle.log").find("ignored the cached document"),
                  std::string::npos);
    }
}

// A document within the size limit therefore cannot leave a cache that exceeds it and is ignored
// at the next launch.
TEST_F(RemoteSettingsTest, TheCacheIsCompactAndNeverLargerThanTheDocumentItCameAs) {
    for (const std::string document :
         {std::string(R"({ "interstitialInterval" : 45, "list" : [ 1, 2 ] })"),
          std::string(R"({"a":1e5,"b":1e5})")}) {
        SCOPED_TRACE(document);
        // Removed so that the file from the previous round cannot pass for this round's.
        std::filesystem::remove(folder / "cache.json");
        WriteDocument(document);
        Start(FromFile());
        RunSeconds(0.1);
        const std::string cached = TempFolder::Read(folder / "cache.json");
        EXPECT_LE(cached.size(), document.size());
        EXPECT_EQ(cached.find('\n'), std::string::npos) << cached;
    }
    // Reads what the last round left. Each 1e5 would grow from 3 to 8 characters as 100000.0,
    // making 27 bytes out of 17, so the text is kept as it came.
    EXPECT_EQ(TempFolder::Read(folder / "cache.json"), R"({"a":1e5,"b":1e5})")
        << "compact JSON would write 100000.0: the text itself is shorter";
}

TEST(RemoteSettingsOverHttp, TheValuesInForceAreAlwaysTheLastGoodOnesAndNoFrameWaits) {
    // Atomic because the server's handler counts here while the test polls the value, possibly
    // from different threads.
    std::atomic<int> requests{0};
    EngineTests::LocalHttpServer server([&](const EngineTests::LocalHttpServer::Request&) {
        // The count picks the answer: first a good document, then an error status, then a body
        // that is not JSON, then silence. The 99 in the last one would show up in the reads below
        // if it were ever taken.
        switch (++requests) {
            case 1:
                return EngineTests::LocalHttpServer::Answer{200, "OK",
                                                            R"({"interstitialInterval": 45})"};
            case 2:
                return EngineTests::LocalHttpServer::Answer{500, "Internal Server Error", "oops"};
            case 3:
                return EngineTests::LocalHttpServer::Answer{200, "OK", "<html>garbage"};
            default:  // the server stops answering
                return EngineTests::LocalHttpServer::Answer{
                    200, "OK", R"({"interstitialInterval": 99})", {}, true};
        }
    });
    TempFolder folder;
    Engine::Runtime runtime;
    // The order matters: the web client is built on the queue, and the settings service is given
    // the web client.
    auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
    auto& web = runtime.AddModule(EngineTests::MakeWebClient(queue, runtime.GetLog()));
    RemoteSettingsOptions options;
    options.source = server.Url("/larkspindle/remote-settings.json?token=t0p");
    options.refreshSeconds = 1.0;
    // Far longer than the 2 s of frames run below, so the unanswered request is still open when
    // IsFetching is checked.
    options.timeoutSeconds = 30.0;
    options.cacheFile = folder / "cache.json";
    auto& settings = runtime.AddModule(std::make_unique<RemoteSettings>(runtime, options, &web));
    int updates = 0;
    auto counted = settings.Updated.Subscribe([&] { ++updates; });

    for (int answered = 1; answered <= 3; ++answered) {
        SCOPED_TRACE(answered);
        ASSERT_TRUE(EngineTests::RunFramesUntil(
            runtime, [&] { return requests.load() == answered && !settings.IsFetching(); }));
        EXPECT_EQ(settings.GetFloat("interstitialInterval", 30.0f), 45.0f);
    }
    // Waits just for the request to arrive, since its fetch is not going to finish.
    ASSERT_TRUE(EngineTests::RunFramesUntil(runtime, [&] { return requests.load() == 4; }));
    const std::int64_t before = runtime.GetTime().FrameCount();
    for (int i = 0; i < 120; ++i) runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(runtime.GetTime().FrameCount() - before, 120)
        << "frames go on while the server is silent";
    EXPECT_TRUE(settings.IsFetching());
    EXPECT_EQ(settings.GetFloat("interstitialInterval", 30.0f), 45.0f);
    // The first answer is the one update; the error, the bad body and the silence add none.
    EXPECT_EQ(updates, 1);
    // The query part of the address must reach the server unchanged.
    EXPECT_EQ(server.Received().front().target, "/larkspindle/remote-settings.json?token=t0p");
}
