/*
 * Gives the analytics tests a small running engine with its own data folder, along with helpers to
 * read back what was sent. ServiceRoadRuntime wires the modules in order of dependency and keeps
 * plain pointers to those the runtime owns. Work finishes over frames, so a test starts something,
 * calls RunFrames and then looks at the parameters, the event files or the log. Network access is
 * limited to this machine, and the default geolocation address has nobody listening.
 */
#pragma once
#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Json.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/threading/MainThreadQueue.h"
#include "integration/analytics/parameters/AnalyticsData.h"
#include "integration/analytics/service/IAnalyticsService.h"
#include "library/geolocation/GeolocationManager.h"
#include "library/save/DataContainer.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/support/DesktopWebClient.h"

namespace AnalyticsTests {

using Clock = std::chrono::system_clock;

/// 2026-03-01 12:00:00.250 UTC, a moment with a milliseconds part.
inline Clock::time_point Noon() {
    using namespace std::chrono;
    // The 250 ms part shows up in expected values such as 1772366400250, so a timestamp cut down
    // to whole seconds would fail.
    return sys_days{year{2026} / March / 1} + hours{12} + milliseconds{250};
}

/// An analytics network that remembers what it was given.
struct RecordingNetwork : Integration::Analytics::IAnalyticsService {
    struct Event {
        std::string name;
        Sdk::EventParameters parameters;
        // Tells a null parameter pointer from an empty map, since both are stored as empty
        // `parameters`.
        bool hadMap = false;
    };
    std::vector<Event> events;
    int inits = 0;
    bool failing = false;

    void Init() override { ++inits; }
    void Track(const std::string& name,
               const Integration::Analytics::SharedEventParameters& parameters) override {
        // Thrown before anything is stored, so a failed call leaves no trace in `events`.
        if (failing) throw std::runtime_error("network down");
        events.push_back({name, parameters ? *parameters : Sdk::EventParameters{}, parameters != nullptr});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) names.push_back(event.name);
        return names;
    }
};

/// The value of `key` in `parameters`; throws when it is missing.
inline const Sdk::EventValue& ValueOf(const Sdk::EventParameters& parameters, const std::string& key) {
    // The result refers into `parameters`; with a temporary map it may be used only within the
    // same full expression. If a key occurs twice, the first one wins.
    for (const auto& [name, value] : parameters) {
        if (name == key) return value;
    }
    throw std::out_of_range("no parameter " + key);
}

inline std::vector<std::string> Keys(const Sdk::EventParameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& entry : parameters) keys.push_back(entry.first);
    return keys;
}

/// Every line of an `analytics/<service>.jsonl` file.
inline std::vector<Engine::Json> ReadEventLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    // A file that does not exist yields no lines instead of an error, so callers may poll before
    // the first event is written.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

/// What the service road runs on: the main-thread queue, the application facts over a data
/// folder of its own, a web client that only asks this machine, routines, the save container
/// with the session record registered, and the geolocation manager asking `geolocationUrl`.
struct ServiceRoadRuntime {
    explicit ServiceRoadRuntime(std::string geolocationUrl = ClosedGeolocation(),
                                bool trackingAllowed = true) {
        // The log is opened before the modules are added, so whatever they log while being built
        // is kept in the file too.
        runtime.GetLog().OpenFile(folder.Path());
        // The queue comes before the application facts and the web client, which both take a
        // reference to it.
        queue = &runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
        Engine::ApplicationSettings settings;
        settings.dataFolder = folder.Path();
        settings.identifier = "com.quellbrook.larkspindle";
        settings.headless = true;
        settings.advertisingTrackingAllowed = trackingAllowed;
        application = &runtime.AddModule(std::make_unique<Engine::ApplicationInfo>(
            settings, runtime.GetLog(), *queue, *Engine::CreatePlatform()));
        web = &runtime.AddModule(EngineTests::MakeWebClient(*queue, runtime.GetLog()));
        web->SetOutsideRequestsAllowed(false);
        runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
        saves = std::make_unique<TorvaneCommon::SaveSystem::DataContainer>(folder.Path(),
                                                                           runtime.GetLog());
        // The session record has to be registered before Session() can ask for it.
        saves->RegisterSaveable<Core::Data::AnalyticsData>();
        geolocation = std::make_unique<TorvaneCommon::Geolocation::GeolocationManager>(
            *web, runtime, std::move(geolocationUrl));
    }

    // Static, because it serves as a default argument of the constructor, before any object
    // exists.
    static std::string ClosedGeolocation() {
        return "http://127.0.0.1:" + std::to_string(EngineTests::LocalHttpServer::ClosedPort()) +
               "/json/";
    }
    Core::Data::AnalyticsData& Session() { return saves->GetData<Core::Data::AnalyticsData>(); }
    std::string LogText() {
        // Lines still held in the log's buffer would be missing from the file without this flush.
        runtime.GetLog().Flush();
        return EngineTests::TempFolder::Read(folder / "larkspindle.log");
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(1.0 / 60.0);
    }

    EngineTests::TempFolder folder;
    // Members are destroyed in reverse order: geolocation and saves go before the runtime whose
    // web client and log they use, and the folder goes last.
    Engine::Runtime runtime;
    Engine::MainThreadQueue* queue = nullptr;
    Engine::ApplicationInfo* application = nullptr;
    Engine::WebClient* web = nullptr;
    std::unique_ptr<TorvaneCommon::SaveSystem::DataContainer> saves;
    std::unique_ptr<TorvaneCommon::Geolocation::GeolocationManager> geolocation;
};

}  // namespace AnalyticsTests
