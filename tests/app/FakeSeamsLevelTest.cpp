#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "app/LaunchOptions.h"
#include "app/autoplay/AutoplaySession.h"
#include "engine/platform/Platform.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/XdgAddressOpener.h"
#include "tests/engine/support/FakeDurableStorage.h"
#include "tests/engine/support/FakeWebTransport.h"
#include "tests/engine/support/TempFolder.h"

using ::testing::HasSubstr;

namespace {

/// The desktop's seams but for the web transport, which answers from a table a frame later.
class FakeWebPlatform : public Desktop::DesktopPlatform {
  public:
    std::string_view Name() const override { return "Test"; }
    std::unique_ptr<Engine::AddressOpener> CreateAddressOpener(Engine::Log& log) override {
        return std::make_unique<Desktop::XdgAddressOpener>(log, "true");
    }
    std::unique_ptr<Engine::WebTransport> CreateWebTransport(
        Engine::MainThreadQueue& queue) override {
        auto made = std::make_unique<EngineTests::FakeWebTransport>(queue);
        made->Answer(RemoteSettings, 302, R"({"interstitialInterval": 1})",
                     "http://127.0.0.1:9/moved.json");
        transport = made.get();
        return made;
    }

    static constexpr const char* RemoteSettings = "http://127.0.0.1:9/remote.json";
    EngineTests::FakeWebTransport* transport = nullptr;
};

/// The desktop's seams but for the data folder's storage, whose flushes report a frame later.
class SlowFlushPlatform : public Desktop::DesktopPlatform {
  public:
    std::unique_ptr<Engine::AddressOpener> CreateAddressOpener(Engine::Log& log) override {
        return std::make_unique<Desktop::XdgAddressOpener>(log, "true");
    }
    std::unique_ptr<Engine::DurableStorage> CreateDurableStorage() override {
        auto made = std::make_unique<EngineTests::FakeDurableStorage>();
        storage = made.get();
        return made;
    }

    EngineTests::FakeDurableStorage* storage = nullptr;
};

// Lets the autoplay play one level of the Game scene to its end and checks that it did.
void PlayOneLevel(Larkspindle::HeadlessGame& game, const EngineTests::TempFolder& folder) {
    game.LoadScene("Game");
    Larkspindle::LaunchOptions options;
    options.levels = 1;
    options.reportFile = (folder / "report.jsonl").string();
    Larkspindle::StartAutoplay(game.GetRuntime(), options);
    for (int i = 0;
         i < Larkspindle::AutoplayFrameBudget(options) && !game.GetRuntime().IsQuitRequested();
         ++i) {
        game.RunFrames(1);
    }
    EXPECT_TRUE(game.GetRuntime().IsQuitRequested()) << "the level attempt ended";
    EXPECT_THAT(EngineTests::TempFolder::Read(folder / "report.jsonl"), HasSubstr("\"result\""));
}

}  // namespace

// The game reaches the network only through the platform's transport: with a fake one that
// answers a frame later, a level plays to its end and the fetch it made went through the fake.
TEST(FakeSeams, AWebTransportThatAnswersAFrameLaterDrivesALevel) {
    EngineTests::TempFolder folder;
    FakeWebPlatform platform;
    Larkspindle::GameServiceOptions services;
    services.remoteSettings = FakeWebPlatform::RemoteSettings;
    Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, folder / "data", 3, services, platform);
    PlayOneLevel(game, folder);
    ASSERT_NE(platform.transport, nullptr);
    EXPECT_EQ(platform.transport->Asked(),
              (std::vector<std::string>{FakeWebPlatform::RemoteSettings,
                                        "http://127.0.0.1:9/moved.json"}))
        << "the redirect was followed, its body not taken";
    game.Quit();
}

// The game writes its data folder only through the platform's storage: with one whose flushes
// report a frame later, a level plays to its end, the progress is written through it and the
// flushes it asked for have all reported by the end of the next frame.
TEST(FakeSeams, AStorageThatFlushesAFrameLaterDrivesALevel) {
    EngineTests::TempFolder folder;
    SlowFlushPlatform platform;
    Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, folder / "data", 3, {}, platform);
    ASSERT_NE(platform.storage, nullptr);
    PlayOneLevel(game, folder);
    EXPECT_THAT(EngineTests::TempFolder::Read(folder / "data" / "prefs.json"),
                HasSubstr("Progress"));
    EXPECT_THAT(platform.storage->replaced, ::testing::Contains("prefs.json"));
    EXPECT_THAT(platform.storage->replaced, ::testing::Contains(::testing::EndsWith(".sav")))
        << "the save container writes through the platform's storage too";
    game.RunFrames(1);
    EXPECT_EQ(platform.storage->Waiting(), 0u);
    EXPECT_GT(platform.storage->completed, 0) << "the storage was asked to flush";
    game.Quit();
}
