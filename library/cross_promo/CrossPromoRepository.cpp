/*
 * Turns a downloaded configuration into the banner list for the player's country. GetCrossPromo
 * drives the rest: it fetches the text, or reads the cached copy when the fetch yields nothing,
 * parses it, drops the running app's own entry, asks for the country code and picks one content
 * per entry. Connection errors, cache errors and unreadable documents become empty text or a
 * missing section, so they lead to a shorter or empty list, which is kept in memory for later
 * calls.
 */
#include "library/cross_promo/CrossPromoRepository.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/net/WebAddress.h"
#include "engine/net/WebClient.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/AtomicFile.h"
#include "library/cross_promo/RemoteConfigModel.h"
#include "library/geolocation/GeolocationManager.h"

namespace TorvaneCommon::CrossPromo {

namespace {

constexpr long StatusOk = 200;

std::string Lower(std::string text) {
    // The cast is needed because std::tolower is undefined for negative values other than EOF, and
    // a plain char may be negative.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The result points into `entry` and is valid only while its content list is unchanged. The match
// is exact, and with duplicate ids the first one wins.
const Content* FindSegment(const Entry& entry, const std::string& segment) {
    const auto found = std::find_if(entry.SegmentedContent.begin(), entry.SegmentedContent.end(),
                                    [&](const Content& content) { return content.SegmentId == segment; });
    return found == entry.SegmentedContent.end() ? nullptr : &*found;
}

}  // namespace

CrossPromoRepository::CrossPromoRepository(Geolocation::GeolocationManager& geolocationManager,
                                           Engine::WebClient& webClient,
                                           Engine::ApplicationInfo& application,
                                           Engine::Runtime& runtime, CrossPromoSettings& settings)
    : geolocationManager_(geolocationManager),
      webClient_(webClient),
      application_(application),
      log_(runtime.GetLog()),
      settings_(settings) {}

std::filesystem::path CrossPromoRepository::CachePath() const {
    // Joined as strings because CACHE_PATH starts with a slash: the path operator `/` would take
    // it as rooted and drop the data folder.
    return application_.PersistentDataPath().string() + CACHE_PATH;
}

Engine::Task<std::vector<CrossPromoBanner>> CrossPromoRepository::GetCrossPromo() {
    // An empty list counts as fetched too, so a run that got nothing does not ask again.
    if (_crossPromoBanners) co_return *_crossPromoBanners;
    std::string text = co_await FetchNetwork();
    if (text.empty()) {
        text = TryGetCachedCrossPromo();
    } else {
        // Kept before it is read: the next launch without network sees what this one got.
        CacheCrossPromo(text);
    }
    std::vector<Entry> entries;
    if (const std::optional<CrossPromoFeature> config = DeserializeJson(text); config && config->Banners) {
        for (const Entry& entry : *config->Banners) {
            if (entry.PackageName != application_.Identifier()) entries.push_back(entry);
        }
    }
    // The list is stored only after this wait; calls that overlap until then each do their own
    // fetch.
    const std::string countryCode = co_await CountryCode();
    _crossPromoBanners = ApplySegmentation(entries, countryCode);
    co_return *_crossPromoBanners;
}

Engine::Task<std::string> CrossPromoRepository::FetchNetwork() {
    const Engine::WebResponse response =
        co_await webClient_.GetAsync(settings_.configUrl, RequestTimeoutSeconds);
    // Other failures, such as a 404 answer, go on to the status check below, which also yields
    // empty text.
    if (response.result == Engine::WebResult::ConnectionError) {
        log_.Error("CrossPromo configuration request failed: {}", response.error);
        co_return std::string();
    }
    std::string text = response.statusCode == StatusOk ? response.body : std::string();
    // Also logged for a 200 answer with an empty body; either way GetCrossPromo turns to the
    // cache.
    if (text.empty()) log_.Error("JsonString is empty. Http status: " + response.statusText);
    co_return text;
}

Engine::Task<std::string> CrossPromoRepository::CountryCode() {
    const std::shared_ptr<const Geolocation::IGeoData> geoData =
        co_await geolocationManager_.GetIpGeoData().RequestGeoDataAsync();
    // Empty when there is no geo data, which makes ApplySegmentation use the default segment.
    co_return geoData ? geoData->CountryCode() : std::string();
}

void CrossPromoRepository::CacheCrossPromo(const std::string& jsonString) const {
    const std::filesystem::path path = CachePath();
    std::error_code error;
    // A folder that already exists is no error. The error_code overload reports a failure without
    // throwing, so GetCrossPromo can go on with the downloaded text.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        log_.Error("CrossPromo cache folder cannot be made: {}", error.message());
        return;
    }
    if (const std::string failure = Engine::AtomicFile::Write(path, jsonString); !failure.empty()) {
        log_.Error("CrossPromo cache cannot be written: {}", failure);
    }
}

std::string CrossPromoRepository::TryGetCachedCrossPromo() const {
    const std::filesystem::path path = CachePath();
    std::error_code error;
    // A missing cache, as on a first launch without network, is not logged.
    if (!std::filesystem::exists(path, error)) return {};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that exists but cannot be opened ends up here: its stream has failed without reaching
    // the end.
    if (!file.good() && !file.eof()) {
        log_.Error("CrossPromo cache cannot be read: {}", path.string());
        return {};
    }
    return text.str();
}

std::optional<CrossPromoFeature> CrossPromoRepository::DeserializeJson(
    const std::string& jsonString) const {
    // No log line is needed here, since FetchNetwork has already logged why it returned no text.
    if (jsonString.empty()) return std::nullopt;
    try {
        RemoteConfigModel model = RemoteConfigModel::Parse(jsonString);
        if (!model.Features) {
            log_.Error("CrossPromo configuration has no \"features\"");
            return std::nullopt;
        }
        return std::move(model.Features->CrossPromo);
    } catch (const std::exception& error) {
        // Caught here so that a broken document leaves the list empty instead of ending the
        // caller's coroutine.
        log_.Error("CrossPromo configuration cannot be read: {}", error.what());
        return std::nullopt;
    }
}

std::vector<CrossPromoBanner> CrossPromoRepository::ApplySegmentation(
    const std::vector<Entry>& entries, const std::string& countryCode) const {
    // A code of "US" becomes "country_us", matching the lower-case segment ids.
    const std::string segment = countryCode.empty() ? DEFAULT_SEGMENT_ID : "country_" + Lower(countryCode);
    std::vector<CrossPromoBanner> banners;
    for (const Entry& entry : entries) {
        const Content* chosen = FindSegment(entry, segment);
        if (!chosen) chosen = FindSegment(entry, DEFAULT_SEGMENT_ID);
        if (!chosen) {
            log_.Error("CrossPromo entry {} has no content for {} nor a default one", entry.PackageName, segment);
            continue;
        }
        // The video address comes from a download; only web addresses reach the player, never
        // a path into the device's files.
        if (!Engine::WebAddress::IsAllowed(chosen->BannerUrl)) {
            log_.Error("CrossPromo entry {} skipped: its banner \"{}\" is not an http or https address",
                       entry.PackageName, chosen->BannerUrl);
            continue;
        }
        banners.push_back(CrossPromoBanner{entry.PackageName, entry.Weight, chosen->Header,
                                           chosen->Footer, chosen->PlayButton, entry.PlayStoreUrl,
                                           chosen->BannerUrl});
    }
    return banners;
}

}  // namespace TorvaneCommon::CrossPromo
