/*
 * Real modules are wired together here: a document enters the remote settings service through
 * Apply, the handler combines it with the local values and the preference store, and the tests
 * compare the values in force with what a second store reads back from disk. Tests build the
 * handler themselves through Make, because what was stored or applied before it exists is part of
 * the case. The local values are the fallback for keys that the remote document lacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "integration/remote_config/LocalSettings.h"
#include "integration/remote_config/RemoteSettingsHandler.h"
#include "tests/engine/support/TempFolder.h"

using Integration::RemoteConfig::LocalSettings;
using Integration::RemoteConfig::RemoteSettingsHandler;

namespace {

/// The handler over a preference store in a fresh folder and a remote settings service the
/// test hands documents to, with local values of 30 s, 40 s and both switches off.
class RemoteSettingsHandlerTest : public testing::Test {
  protected:
    // The store, the service and the log files share one temporary folder, so a test starts with
    // nothing stored. No handler is built here.
    RemoteSettingsHandlerTest() {
        runtime.GetLog().OpenFile(folder.Path());
        preferences = &runtime.AddModule(
            std::make_unique<Engine::PreferenceStore>(folder.Path(), runtime.GetLog()));
        remote = &runtime.AddModule(std::make_unique<Engine::RemoteSettings>(
            runtime, Engine::RemoteSettingsOptions{}, nullptr));
        local->interstitialInterval = 30.0f;
        local->rewardedInterval = 40.0f;
    }
    // The new handler is complete before the assignment destroys an earlier one, so for a moment
    // both exist. A test that needs the old one gone first has to reset it.
    RemoteSettingsHandler& Make() {
        handler = std::make_unique<RemoteSettingsHandler>(*local, *remote, *preferences,
                                                          runtime.GetLog());
        return *handler;
    }
    /// The store as saved on disk, read by a second store.
    Engine::PreferenceStore Saved() {
        // A fresh store sees only what has reached the disk, so a change still pending in
        // `preferences` does not show up here.
        return Engine::PreferenceStore(folder.Path(), runtime.GetLog());
    }

    // Members are destroyed in reverse order: the handler goes first, then the local values and
    // the runtime with its modules, and the folder last, after the log opened in it is gone.
    EngineTests::TempFolder folder;
    Engine::Runtime runtime;
    // Both modules are owned by the runtime; these are plain pointers, filled in by the
    // constructor.
    Engine::PreferenceStore* preferences = nullptr;
    Engine::RemoteSettings* remote = nullptr;
    std::shared_ptr<LocalSettings> local = std::make_shared<LocalSettings>();
    std::unique_ptr<RemoteSettingsHandler> handler;
};

}  // namespace

TEST_F(RemoteSettingsHandlerTest, FirstLaunchWithNothingRemoteTakesTheLocalValuesAndStillSaves) {
    preferences->SetInt("Coins", 12);  // a change of someone else's, not saved yet
    RemoteSettingsHandler& settings = Make();
    EXPECT_EQ(settings.InterstitialInterval(), 30.0f);
    EXPECT_EQ(settings.RewardedInterval(), 40.0f);
    EXPECT_FALSE(settings.DisableInterstitial());
    EXPECT_FALSE(settings.DisableRewarded());
    EXPECT_FALSE(preferences->HasKey("interstitialInterval")) << "no change, nothing written";
    // The pending Coins change makes the save observable: the handler has no value of its own to
    // write, yet the store ends up clean.
    EXPECT_FALSE(preferences->HasUnsavedChanges());
    EXPECT_EQ(Saved().GetInt("Coins"), 12) << "the store was saved";
}

TEST_F(RemoteSettingsHandlerTest, AnIntervalMovesOnlyByMoreThanAThousandthOfASecond) {
    // Applied before the handler exists, so construction alone must pick up a document that is
    // already there.
    remote->Apply(R"({"interstitialInterval": 45})", "test");
    RemoteSettingsHandler& settings = Make();
    ASSERT_EQ(settings.InterstitialInterval(), 45.0f);
    ASSERT_EQ(Saved().GetFloat("interstitialInterval"), 45.0f);

    // The step from 45 is 0.0005, below the threshold of 0.001, so both the value in force and the
    // stored one stay at exactly 45.
    remote->Apply(R"({"interstitialInterval": 45.0005})", "test");
    EXPECT_EQ(settings.InterstitialInterval(), 45.0f);
    EXPECT_EQ(Saved().GetFloat("interstitialInterval"), 45.0f);

    // Now the step from 45 is 0.002, which is enough. The checks allow for rounding because 45.002
    // has no exact float form.
    remote->Apply(R"({"interstitialInterval": 45.002})", "test");
    EXPECT_FLOAT_EQ(settings.InterstitialInterval(), 45.002f);
    EXPECT_FLOAT_EQ(Saved().GetFloat("interstitialInterval"), 45.002f);
    EXPECT_EQ(settings.RewardedInterval(), 40.0f)
        << "a key the document lacks takes the local value";
}

TEST_F(RemoteSettingsHandlerTest, SwitchesAreStoredAsTrueOrFalseAndReadWhateverTheirCase) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: nothing stored yet
        const char* document;
        bool inForce;
        const char* storedAfter;
    };
    // A write happens only when the meaning changes. "TRUE" already reads as true and "maybe" as
    // false, so both texts survive untouched, while "True" against a local false is rewritten as
    // "False".
    const Case cases[] = {
        {"remote switches rewarded off", nullptr, R"({"disableRewarded": true})", true, "True"},
        {"remote lacks the key, local is false", "True", "{}", false, "False"},
        {"stored in another case, remote agrees", "TRUE", R"({"disableRewarded": true})", true,
         "TRUE"},
        {"stored nonsense reads false", "maybe", "{}", false, "maybe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handler.reset();  // the last case's handler would hear this case's document
        preferences->DeleteAll();
        // Left unsaved on purpose of the check below: the text can reach the disk only if the
        // handler saves.
        if (c.stored) preferences->SetString("disableRewarded", c.stored);
        remote->Apply(c.document, "test");
        RemoteSettingsHandler& settings = Make();
        EXPECT_EQ(settings.DisableRewarded(), c.inForce);
        EXPECT_EQ(Saved().GetString("disableRewarded"), c.storedAfter);
        EXPECT_FALSE(settings.DisableInterstitial());
    }
}

TEST_F(RemoteSettingsHandlerTest, EveryRemoteUpdateRefreshesAndRaisesOnUpdate) {
    RemoteSettingsHandler& settings = Make();
    int updates = 0;
    auto counted = settings.OnUpdate.Subscribe([&] { ++updates; });
    // Two values change in one document, yet OnUpdate is raised once. The handler was built
    // earlier, so the new values can only arrive through the service's notification.
    remote->Apply(R"({"rewardedInterval": 12, "disableInterstitial": true})", "test");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(settings.RewardedInterval(), 12.0f);
    EXPECT_TRUE(settings.DisableInterstitial());
    EXPECT_EQ(Saved().GetString("disableInterstitial"), "True");
    remote->Apply(R"({"rewardedInterval": 12, "disableInterstitial": true})", "test");
    EXPECT_EQ(updates, 1) << "the same document again is no update";
}
