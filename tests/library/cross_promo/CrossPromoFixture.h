/*
 * Builds the surroundings in which the cross-promotion tests run: configuration JSON, a local HTTP
 * server whose answers a test can swap, and an engine runtime whose addresses lead to that server.
 * A test sets answers on PromoServers, constructs PromoRuntime from it, then hands a repository
 * task to Await, which runs frames until the task ends. The servers object must exist before the
 * runtime, whose constructor reads its addresses, and must outlive the requests. Log and cache
 * share one data folder, so two runtimes given the same folder act like two runs of one
 * application.
 */
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/threading/MainThreadQueue.h"
#include "library/cross_promo/CrossPromoRepository.h"
#include "library/cross_promo/CrossPromoSettings.h"
#include "library/geolocation/GeolocationManager.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/support/DesktopVideoOpener.h"
#include "tests/engine/support/DesktopWebClient.h"

namespace CrossPromoTests {

using namespace TorvaneCommon::CrossPromo;
using EngineTests::LocalHttpServer;
using EngineTests::TempFolder;

// The runtime reports this as its own identifier, so a configuration entry with this package
// stands for the application advertising itself.
inline constexpr const char* OwnPackage = "com.quellbrook.larkspindle";

/// A configuration entry as JSON, with a default content and optional others.
inline std::string EntryJson(const std::string& package, float weight,
                             const std::vector<std::pair<std::string, std::string>>& segments,
                             const std::string& bannerUrl = "https://cdn.example/banner.webm") {
    // Texts go in without escaping, so arguments must not hold quotes or backslashes. The segments
    // share one banner address, and an empty segment list gives an empty "content" list.
    std::string contents;
    for (const auto& [segment, header] : segments) {
        if (!contents.empty()) contents += ",";
        contents += R"({"segment": ")" + segment + R"(", "header": ")" + header +
                    R"(", "footer": "footer", "playButton": "PLAY", "bannerUrl": ")" + bannerUrl + R"("})";
    }
    // std::to_string writes six decimals, so a weight of 3 becomes 3.000000, still a plain JSON
    // number.
    return R"({"package": ")" + package + R"(", "weight": )" + std::to_string(weight) +
           R"(, "appStoreUrl": "https://apps.example/)" + package +
           R"(", "playStoreUrl": "https://play.example/)" + package + R"(", "content": [)" + contents + "]}";
}

// With no entries the result is still a readable configuration whose "banners" list is empty,
// which is a different case from an empty body.
inline std::string ConfigJson(const std::vector<std::string>& entries) {
    std::string list;
    for (const auto& entry : entries) list += (list.empty() ? "" : ",") + entry;
    return R"({"features": {"crosspromo": {"banners": [)" + list + "]}}}";
}

/// The publisher's configuration server and the geolocation service on 127.0.0.1, answering
/// what the test sets; every request is counted by path.
class PromoServers {
  public:
    PromoServers()
        : server_([this](const LocalHttpServer::Request& request) { return Answer(request); }) {}

    // Takes effect from the next request on; Answer hands out copies, so a reply already returned
    // keeps its old content.
    void SetConfig(int status, std::string reason, std::string body) {
        std::lock_guard lock(mutex_);
        config_ = LocalHttpServer::Answer(status, std::move(reason), std::move(body));
    }
    void SetCountry(std::string code) {
        std::lock_guard lock(mutex_);
        geo_ = LocalHttpServer::Answer(200, "OK", R"({"country": "Somewhere", "countryCode": ")" + code + R"("})");
    }
    void FailGeolocation() {
        std::lock_guard lock(mutex_);
        geo_ = LocalHttpServer::Answer(503, "Service Unavailable", "");
    }
    void SetFile(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(body);
    }
    // Compares the whole request target, so a request with a query string would not count towards
    // the bare path.
    int Requests(const std::string& path) const {
        int count = 0;
        for (const auto& request : server_.Received()) count += request.target == path ? 1 : 0;
        return count;
    }
    std::string Url(const std::string& path) const { return server_.Url(path); }
    static std::string ConfigPath() { return "/applications/28/config"; }

  private:
    // Takes the same lock as the setters, so a test can swap an answer while the server runs. The
    // two fixed paths win over files_, and a path nobody set gets 404, which is how a missing
    // video is simulated.
    LocalHttpServer::Answer Answer(const LocalHttpServer::Request& request) {
        std::lock_guard lock(mutex_);
        if (request.target == ConfigPath()) return config_;
        if (request.target == "/json/") return geo_;
        if (auto file = files_.find(request.target); file != files_.end()) {
            return LocalHttpServer::Answer(200, "OK", file->second);
        }
        return LocalHttpServer::Answer(404, "Not Found", "");
    }

    mutable std::mutex mutex_;
    LocalHttpServer::Answer config_{200, "OK", "{}"};
    LocalHttpServer::Answer geo_{200, "OK", R"({"country": "Germany", "countryCode": "DE"})"};
    std::map<std::string, std::string> files_;
    // Declared last, so it is built after the mutex and answers its handler reads, and destroyed
    // before them.
    LocalHttpServer server_;
};

/// A runtime with the web client, routines and the shared generator, a data folder, and the
/// shared geolocation manager, all pointed at `servers` (the configuration address can be
/// changed to simulate no network).
struct PromoRuntime {
    explicit PromoRuntime(PromoServers& servers, std::filesystem::path dataFolder = {})
        : data(std::move(dataFolder)) {
        // The fallback folder belongs to this runtime alone. A test that wants several runs over
        // one cache passes its own folder instead.
        if (data.empty()) data = ownedData.Path();
        runtime.GetLog().OpenFile(data);
        // The queue comes first because the application info and the web client are both
        // constructed with a reference to it.
        auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
        Engine::ApplicationSettings settings;
        settings.dataFolder = data;
        settings.headless = true;
        settings.identifier = OwnPackage;
        application = &runtime.AddModule(std::make_unique<Engine::ApplicationInfo>(
            settings, runtime.GetLog(), queue, *Engine::CreatePlatform()));
        web = &runtime.AddModule(EngineTests::MakeWebClient(queue, runtime.GetLog()));
        runtime.AddModule(EngineTests::MakeVideoOpener());
        scheduler = &runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
        // A fixed seed makes the generator start from the same state in each test.
        random = &runtime.AddModule(std::make_unique<Engine::Random>(77));
        geolocation = std::make_shared<TorvaneCommon::Geolocation::GeolocationManager>(
            *web, runtime, servers.Url("/json/"));
        settings_->configUrl = servers.Url(PromoServers::ConfigPath());
    }

    /// Points the configuration address at a port nobody listens on.
    void CutNetwork() {
        // Only the configuration address changes; the country lookup still reaches the local
        // server. Call it before the first configuration request.
        settings_->configUrl =
            "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/applications/28/config";
    }
    CrossPromoRepository& Repository() {
        // Created on first use, so a preceding CutNetwork is already in the settings. Later calls
        // return the same object, which the once-per-run tests depend on.
        if (!repository) {
            repository = std::make_unique<CrossPromoRepository>(*geolocation, *web, *application,
                                                                runtime, *settings_);
        }
        return *repository;
    }
    /// Runs `task` as a routine and frames until it ends; returns its result.
    template <class T>
    T Await(Engine::Task<T> task) {
        std::optional<T> result;
        // The task and the result go in as parameters, not captures: the lambda object is gone
        // after this statement, while parameters live in the coroutine's frame until it ends.
        scheduler->StartRoutine([](Engine::Task<T> inner, std::optional<T>& out) -> Engine::Task<> {
            out = co_await std::move(inner);
        }(std::move(task), result));
        EXPECT_TRUE(EngineTests::RunFramesUntil(runtime, [&] { return result.has_value(); }));
        // If the frames run out first, the expectation above fails without stopping the test and
        // an empty T comes back, so T needs a default constructor.
        return result.value_or(T{});
    }
    /// Runs `task` as a routine and frames until it ends.
    void Await(Engine::Task<> task) {
        bool done = false;
        scheduler->StartRoutine([](Engine::Task<> inner, bool& finished) -> Engine::Task<> {
            co_await std::move(inner);
            finished = true;
        }(std::move(task), done));
        EXPECT_TRUE(EngineTests::RunFramesUntil(runtime, [&] { return done; }));
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(1.0 / 60.0);
    }
    // Reads what has reached the file and does not flush the log; a test that needs buffered lines
    // flushes first.
    std::string LogText() const { return TempFolder::Read(data / "larkspindle.log"); }
    std::filesystem::path CacheFile() const { return data / "cache" / "crosspromo.cfg"; }

    // Destruction runs from the bottom up: the repository and geolocation manager go before the
    // runtime that owns the modules they refer to, and the folder goes last. The raw pointers
    // below own nothing.
    TempFolder ownedData;
    std::filesystem::path data;
    Engine::Runtime runtime;
    Engine::ApplicationInfo* application = nullptr;
    Engine::WebClient* web = nullptr;
    Engine::CoroutineScheduler* scheduler = nullptr;
    Engine::Random* random = nullptr;
    std::shared_ptr<TorvaneCommon::Geolocation::GeolocationManager> geolocation;
    std::shared_ptr<CrossPromoSettings> settings_ = std::make_shared<CrossPromoSettings>();
    std::unique_ptr<CrossPromoRepository> repository;
};

// Keeps the order of the banners, so comparisons against a package list also check the order.
inline std::vector<std::string> Packages(const std::vector<CrossPromoBanner>& banners) {
    std::vector<std::string> packages;
    for (const auto& banner : banners) packages.push_back(banner.PackageName);
    return packages;
}

}  // namespace CrossPromoTests
