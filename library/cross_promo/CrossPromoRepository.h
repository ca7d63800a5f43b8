#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Task.h"
#include "library/cross_promo/CrossPromoBanner.h"
#include "library/cross_promo/CrossPromoFeature.h"
#include "library/cross_promo/CrossPromoSettings.h"
#include "library/cross_promo/Entry.h"

namespace Engine {
class ApplicationInfo;
class Log;
class Runtime;
class WebClient;
}  // namespace Engine

namespace TorvaneCommon::Geolocation {
class GeolocationManager;
}

namespace TorvaneCommon::CrossPromo {

/// Fetches the publisher's banner configuration once per run, keeps a copy on the device for
/// launches without network, leaves the running app out and picks every promoted app's texts
/// and video for the player's country.
class CrossPromoRepository {
  public:
    /// The segment used when the country is unknown, and the fallback of every entry.
    static constexpr const char* DEFAULT_SEGMENT_ID = "default";
    /// Where the last downloaded configuration is kept, under the persistent data folder.
    static constexpr const char* CACHE_PATH = "/cache/crosspromo.cfg";
    /// Seconds the configuration request may take.
    static constexpr double RequestTimeoutSeconds = 10.0;

    /// Everything outlives the repository. `settings` names the configuration address;
    /// `application` the running app's identifier and the data folder.
    CrossPromoRepository(Geolocation::GeolocationManager& geolocationManager,
                         Engine::WebClient& webClient, Engine::ApplicationInfo& application,
                         Engine::Runtime& runtime, CrossPromoSettings& settings);

    /// The banners for this run: fetched by the first call to complete (even when empty) and
    /// the same list for every later call, without network.
    Engine::Task<std::vector<CrossPromoBanner>> GetCrossPromo();
    /// The full path of the cache file.
    std::filesystem::path CachePath() const;

    /// The banners of `entries` for `countryCode` (empty: the default segment), in order.
    /// Entries with no content for the segment nor a default one, and contents whose video is
    /// not an http or https address, are left out.
    std::vector<CrossPromoBanner> ApplySegmentation(const std::vector<Entry>& entries,
                                                    const std::string& countryCode) const;
    /// The cross-promotion section of a document; nothing (and a log line) for empty text, text
    /// that does not parse, or a document without "features".
    std::optional<CrossPromoFeature> DeserializeJson(const std::string& jsonString) const;

  private:
    Engine::Task<std::string> FetchNetwork();
    void CacheCrossPromo(const std::string& jsonString) const;
    std::string TryGetCachedCrossPromo() const;
    Engine::Task<std::string> CountryCode();

    Geolocation::GeolocationManager& geolocationManager_;
    Engine::WebClient& webClient_;
    Engine::ApplicationInfo& application_;
    Engine::Log& log_;
    CrossPromoSettings& settings_;
    std::optional<std::vector<CrossPromoBanner>> _crossPromoBanners;
};

}  // namespace TorvaneCommon::CrossPromo
