/*
 * Plays the ads road through the whole headless game, from the controller the screens use down to
 * the test-ad network, and reads the outcome back from the analytics files in the data folder.
 * Most of it rests on simulated time: a call starts a show, frames are run until it closes, and
 * only then are the result, the events and the pacing checked. The tests also cover the SDK
 * start-up, a network without fill and settings changed from outside during play.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/resources/Json.h"
#include "integration/ads/AdsService.h"
#include "integration/ads/WatchAdsController.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "sdk/ads/IronSourceEvents.h"
#include "sdk/ads/TestAdNetwork.h"
#include "tests/engine/support/TempFolder.h"

using Integration::Ads::WatchAdsController;

namespace {

// Reads one JSON value per line, in file order. A file that does not exist gives an empty list,
// which is why callers check the size before they index.
std::vector<Engine::Json> Lines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

// Keeps the names that contain "rewarded" or "interstitial", in the order they were logged, so
// activation and other game events do not disturb the exact comparisons below.
std::vector<std::string> AdEvents(const std::filesystem::path& data) {
    std::vector<std::string> names;
    for (const Engine::Json& line : Lines(data / "analytics/appmetrica.jsonl")) {
        const std::string name = line["name"];
        if (name.find("rewarded") != std::string::npos ||
            name.find("interstitial") != std::string::npos)
            names.push_back(name);
    }
    return names;
}

/// The shipped game over the shipped assets, headless, with the test-ad network in `mode`.
struct ShippedGame {
    // The scene has to be loaded before the controller can be resolved, since the container
    // belongs to a context in that scene. The 60 frames are one second in which start-up and the
    // first ad loads can finish.
    explicit ShippedGame(const char* mode) {
        Larkspindle::GameServiceOptions services;
        services.ads = mode;
        game = std::make_unique<Larkspindle::HeadlessGame>(LARKSPINDLE_ASSETS_DIR, data.Path(), 3,
                                                           services);
        game->LoadScene("Game");
        game->RunFrames(60);
        Engine::Scene& scene = *game->GetRuntime().GetActiveScene();
        // Found the way the screens find it: through the game scene's bindings.
        controller = &scene.FindObjectOfType<Engine::SceneContext>()
                          ->GetContainer()
                          .Resolve<WatchAdsController>();
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
    // number does not lose one.
    void RunSeconds(double seconds) { game->RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Declared before the game and so destroyed after it: the folder is still there while the game
    // shuts down.
    EngineTests::TempFolder data;
    std::unique_ptr<Larkspindle::HeadlessGame> game;
    WatchAdsController* controller = nullptr;
};

}  // namespace

TEST(AdsRoad, InTheShippedGameARevivePaysAndThePacingHoldsTheNextInterstitialBack) {
    ShippedGame shipped("fill");
    WatchAdsController& ads = *shipped.controller;
    ASSERT_TRUE(ads.IsRewardedAwailable());
    ASSERT_TRUE(ads.IsInterstitialAwailable()) << "the first interstitial may come at once";

    std::optional<bool> revived;
    ads.ShowRewardedAwaitable([&](bool result) { revived = result; });
    auto* network = shipped.game->GetRuntime().FindModule<Sdk::TestAdNetwork>();
    // No frame has run since the call, so the request reaches the network before
    // ShowRewardedAwaitable returns.
    ASSERT_TRUE(network->IsShowing());
    EXPECT_NE(shipped.game->GetRuntime().GetPersistentScene().Find("Test Ad"), nullptr);
    shipped.RunSeconds(5.0);
    EXPECT_FALSE(revived.has_value()) << "still watching";
    // Seven seconds in all leave half a second of margin over the expected 6.5 s.
    shipped.RunSeconds(2.0);  // closes itself at 5.5 s; the result a real second later
    ASSERT_TRUE(revived.has_value());
    EXPECT_TRUE(*revived);
    EXPECT_EQ(AdEvents(shipped.data.Path()),
              (std::vector<std::string>{"rewarded_show", "rewarded_closed"}));

    // The rewarded interval of the local settings (40 s) now holds interstitials back.
    EXPECT_FALSE(ads.IsInterstitialAwailable());
    // The hold was already in force at the check above, so 40 more seconds outlast it whenever
    // exactly it began.
    shipped.RunSeconds(40.0);
    ASSERT_TRUE(ads.IsInterstitialAwailable());
    std::optional<bool> shown;
    ads.ShowInterstitialAwaitable([&](bool result) { shown = result; });
    shipped.RunSeconds(6.0);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(*shown);
    EXPECT_EQ(AdEvents(shipped.data.Path()),
              (std::vector<std::string>{"rewarded_show", "rewarded_closed", "interstitial_show"}));
    // The extra second gives the network time to load the ad that was requested after the close.
    shipped.RunSeconds(1.0);
    EXPECT_TRUE(shipped.game->GetRuntime().FindModule<Sdk::TestAdNetwork>()->isInterstitialReady())
        << "the next interstitial was asked for after the close";
}

TEST(AdsRoad, StartUpActivatesTheSdksWithTheKeysOfTheSettings) {
    ShippedGame shipped("fill");
    auto* network = shipped.game->GetRuntime().FindModule<Sdk::TestAdNetwork>();
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_EQ(network->GetAdUnits(), (std::vector<std::string>{"rewardedvideo", "interstitial"}));
    // The start-up routine and the analytics road's AppsFlyer network each start attribution.
    const auto appsFlyer = Lines(shipped.data.Path() / "analytics/appsflyer.jsonl");
    // The count is asserted first, because a loop over an empty list would pass without checking
    // anything.
    ASSERT_EQ(appsFlyer.size(), 2u);
    for (const auto& activation : appsFlyer) {
        EXPECT_EQ(activation["name"], "activation");
        EXPECT_EQ(activation["parameters"]["callback_object"], "AppsFlyerTrackerCallbacks");
        EXPECT_EQ(activation["parameters"]["dev_key"], "******************8sYd") << "masked";
        EXPECT_EQ(activation["parameters"]["app_id"], "com.quellbrook.larkspindle");
    }
    const auto appMetrica = Lines(shipped.data.Path() / "analytics/appmetrica.jsonl");
    ASSERT_FALSE(appMetrica.empty());
    // Activation has to be the first line, ahead of the game's own events.
    EXPECT_EQ(appMetrica[0]["name"], "activation");

    // The broadcaster is bound in the project container, while the event receiver and the
    // integration object live in the persistent scene, not in the game scene.
    Engine::Runtime& runtime = shipped.game->GetRuntime();
    auto& project = runtime.GetModule<Engine::ProjectContext>().GetContainer();
    EXPECT_NE(project.TryResolve<Core::MonoEventsBroadcaster>(), nullptr);
    EXPECT_NE(runtime.GetPersistentScene().FindObjectOfType<Sdk::IronSourceEvents>(), nullptr);
    EXPECT_NE(runtime.GetPersistentScene().Find("IntegrationObject(Clone)"), nullptr);
}

TEST(AdsRoad, WithNoFillOnlyRestartIsOffered) {
    ShippedGame shipped("nofill");
    // With the second run at start-up this makes three seconds, so the answer is not merely that
    // of an ad still loading.
    shipped.RunSeconds(2.0);
    EXPECT_FALSE(shipped.controller->IsRewardedAwailable());
    EXPECT_FALSE(shipped.controller->IsInterstitialAwailable());
}

TEST(AdsRoad, ARemoteDocumentChangesTheIntervalOfTheRunningGame) {
    EngineTests::TempFolder remote;
    const std::filesystem::path document = remote / "remote-settings.json";
    // The document is written before the game is built, so its interval is there to be found at
    // start-up.
    EngineTests::TempFolder::Write(document, R"({"interstitialInterval": 12})");
    EngineTests::TempFolder data;
    Larkspindle::GameServiceOptions services;
    services.remoteSettings = document.string();
    Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, data.Path(), 3, services);
    game.LoadScene("Game");
    game.RunFrames(60);
    Engine::Scene& scene = *game.GetRuntime().GetActiveScene();
    auto& ads = scene.FindObjectOfType<Engine::SceneContext>()
                    ->GetContainer()
                    .Resolve<WatchAdsController>();

    std::optional<bool> shown;
    // The duration is read after a finished show, once the interval has been put to use.
    ads.ShowInterstitialAwaitable([&](bool result) { shown = result; });
    game.RunFrames(6 * 60);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(ads.Duration(), 12.0f) << "the remote interval, not the local 30 s";

    // The publisher tunes it while the game runs; the player comes back to the game.
    EngineTests::TempFolder::Write(document, R"({"interstitialInterval": 20})");
    // Losing and regaining focus is the trigger for reading the document again; rewriting the file
    // is followed by nothing else that would announce it.
    game.GetRuntime().SendApplicationFocus(false);
    game.GetRuntime().SendApplicationFocus(true);
    shown.reset();
    // Twelve seconds let the interval set by the first show run out. The second show then starts
    // its pacing with the new value of 20. Clearing the result first makes sure that the later
    // check speaks of this show.
    game.RunFrames(12 * 60);
    ads.ShowInterstitialAwaitable([&](bool result) { shown = result; });
    game.RunFrames(6 * 60);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(ads.Duration(), 20.0f);
    // The cached copy is looked for in the game's data folder, apart from the source document, so
    // the file written by the test cannot satisfy this.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "remote_settings.json")) << "cached";
}
