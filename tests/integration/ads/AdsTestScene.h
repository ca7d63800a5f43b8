#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/resources/Json.h"
#include "engine/routines/CompletionSource.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Task.h"
#include "engine/ui/AddUiModules.h"
#include "game/level/PlayerProgressContainer.h"
#include "integration/analytics/AnalyticData.h"
#include "sdk/ads/IronSourceEvents.h"
#include "sdk/ads/TestAdNetwork.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "tests/engine/support/TempFolder.h"

namespace AdTests {

/// A game scene with its analytics holder over a fresh data folder, served by the test-ad
/// network (with its event receiver), the UI and the routine scheduler. The game events sent
/// through AppMetrica can be read back, and the log once the runtime has gone.
class AdsTestScene {
  public:
    explicit AdsTestScene(Sdk::TestAdMode mode = Sdk::TestAdMode::Fill, bool headless = true)
        : settings(std::make_shared<Sdk::TestAdNetworkSettings>()),
          runtime(std::make_unique<Engine::Runtime>()) {
        runtime->GetLog().OpenFile(data.Path());
        preferences = &runtime->AddModule(
            std::make_unique<Engine::PreferenceStore>(data.Path(), runtime->GetLog()));
        appMetrica = &runtime->AddModule(std::make_unique<Sdk::AppMetricaSdk>(data.Path()));
        network = &runtime->AddModule(
            std::make_unique<Sdk::TestAdNetwork>(*runtime, settings, mode, headless));
        Engine::AddUiModules(*runtime);
        scheduler = &runtime->AddModule(std::make_unique<Engine::CoroutineScheduler>(*runtime));
        progress = std::make_unique<Bowling::PlayerProgressContainer>(*preferences);
        scene = &runtime->CreateScene("Game");
        Engine::GameObject& holder = scene->CreateGameObject("Analytics");
        holder.BeginConstruction();
        holder.AddComponent<Integration::Analytics::AnalyticData>().Construct(*progress);
        holder.FinishConstruction();
        scene->CreateGameObject("IronSourceEvents").AddComponent<Sdk::IronSourceEvents>();
    }
    ~AdsTestScene() { runtime.reset(); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) runtime->RunFrame(1.0 / 60.0);
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    double Now() const { return runtime->GetTime().RealTime(); }

    /// The game events AppMetrica received, oldest first (its activation left out).
    std::vector<Engine::Json> Events() const {
        std::vector<Engine::Json> events;
        std::ifstream in(appMetrica->GetLogPath());
        for (std::string line; std::getline(in, line);) {
            Engine::Json event = Engine::Json::parse(line);
            if (event["name"] != "activation") events.push_back(std::move(event));
        }
        return events;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Engine::Json& event : Events()) names.push_back(event["name"]);
        return names;
    }
    /// Ends the runtime (flushing its log) and returns the log's text.
    std::string EndAndReadLog() {
        runtime.reset();
        return EngineTests::TempFolder::Read(data.Path() / "larkspindle.log");
    }

    /// Starts a routine that awaits `show` and writes its result, with the real time it came.
    void Await(Engine::Awaitable<bool> show) {
        scheduler->StartRoutine(Collect(std::move(show), this));
    }
    std::optional<bool> result;
    double resultAt = -1.0;

    EngineTests::TempFolder data;
    std::shared_ptr<Sdk::TestAdNetworkSettings> settings;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::PreferenceStore* preferences = nullptr;
    Sdk::AppMetricaSdk* appMetrica = nullptr;
    Sdk::TestAdNetwork* network = nullptr;
    Engine::CoroutineScheduler* scheduler = nullptr;
    std::unique_ptr<Bowling::PlayerProgressContainer> progress;
    Engine::Scene* scene = nullptr;

  private:
    static Engine::Task<> Collect(Engine::Awaitable<bool> show, AdsTestScene* self) {
        const bool value = co_await show;
        self->result = value;
        self->resultAt = self->Now();
    }
};

}  // namespace AdTests
