#include "engine/remote_settings/RemoteSettings.h"

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedFile.h"

namespace Engine {

namespace {

bool IsAddress(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

// Addresses may carry an access token in their query; the log shows them without it.
std::string WithoutQuery(std::string_view address) {
    // With neither mark present find_first_of gives npos, and substr keeps the whole address.
    return std::string(address.substr(0, address.find_first_of("?#")));
}

// A document file is read only up to the size a document may have, so a huge or endless file
// (a device, a pipe) never fills the memory or holds up the frame.
std::string ReadDocumentFile(const std::filesystem::path& file, std::string& text) {
    return BoundedFile::Read(file, RemoteSettingsDocument::MaxBytes, text);
}

}  // namespace

RemoteSettings::RemoteSettings(Runtime& runtime, RemoteSettingsOptions options, WebClient* web)
    : runtime_(runtime), options_(std::move(options)), web_(web), expected_(options_.rules) {
    LoadCache();
    if (!options_.source.empty()) nextFetchAt_ = runtime_.GetTime().RealTime();
    focus_ = runtime_.ApplicationFocusChanged.Subscribe([this](bool focused) {
        if (focused) Fetch();
    });
}

RemoteSettings::~RemoteSettings() {
    // The callback captures this, so it must not run once the module is gone.
    if (pendingRequest_ != 0 && web_) web_->Cancel(pendingRequest_);
}

template <class T, class Read>
T RemoteSettings::ReadTyped(std::string_view key, RemoteValueKind kind, T fallback,
                            Read read) const {
    if (expected_.find(key) == expected_.end()) {
        expected_.emplace(std::string(key), RemoteValueRule::Any(kind));
    }
    return read(key).value_or(fallback);
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) const {
    return ReadTyped(key, RemoteValueKind::Float, fallback,
                     [this](std::string_view k) { return values_.ReadFloat(k); });
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const {
    return ReadTyped(key, RemoteValueKind::Bool, fallback,
                     [this](std::string_view k) { return values_.ReadBool(k); });
}

int RemoteSettings::GetInt(std::string_view key, int fallback) const {
    return ReadTyped(key, RemoteValueKind::Int, fallback,
                     [this](std::string_view k) { return values_.ReadInt(k); });
}

std::int64_t RemoteSettings::GetLong(std::string_view key, std::int64_t fallback) const {
    return ReadTyped(key, RemoteValueKind::Long, fallback,
                     [this](std::string_view k) { return values_.ReadLong(k); });
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    return ReadTyped(key, RemoteValueKind::String, std::string(fallback),
                     [this](std::string_view k) { return values_.ReadString(k); });
}

void RemoteSettings::LoadCache() {
    if (options_.cacheFile.empty()) return;
    std::error_code missing;
    if (!std::filesystem::exists(options_.cacheFile, missing)) return;
    std::string text;
    std::string problem = ReadDocumentFile(options_.cacheFile, text);
    std::optional<RemoteSettingsDocument> cached =
        problem.empty() ? RemoteSettingsDocument::Parse(text, expected_, problem) : std::nullopt;
    if (!cached) {
        runtime_.GetLog().Error("remote settings: ignored the cached document {}: {}",
                                options_.cacheFile.string(), problem);
        return;
    }
    values_ = std::move(*cached);
    cacheStale_ = false;
    runtime_.GetLog().Info("remote settings: {} values from the cache", values_.Size());
}

void RemoteSettings::Fetch() {
    if (options_.source.empty() || IsFetching()) return;
    if (IsAddress(options_.source)) {
        FetchAddress();
    } else {
        FetchFile();
    }
}

void RemoteSettings::FetchFile() {
    ScheduleNext();
    std::string text;
    if (const std::string failure = ReadDocumentFile(options_.source, text); !failure.empty()) {
        runtime_.GetLog().Error("remote settings: cannot read {}: {}", options_.source, failure);
        return;
    }
    Apply(text, options_.source);
}

void RemoteSettings::FetchAddress() {
    const std::string origin = WithoutQuery(options_.source);
    if (!web_) {
        ScheduleNext();
        runtime_.GetLog().Error("remote settings: no web client to fetch {}", origin);
        return;
    }
    // The next fetch is planned when this one ends, so a slow server is never asked twice.
    nextFetchAt_ = std::numeric_limits<double>::infinity();
    pendingRequest_ = web_->Get(
        options_.source, options_.timeoutSeconds, [this, origin](const WebResponse& response) {
            pendingRequest_ = 0;
            ScheduleNext();
            // Only a final "200 OK" carries the document: a redirect, an empty answer or an
            // error page may carry a body that merely looks like one.
            if (!response.IsOk()) {
                const std::string why =
                    response.error.empty() ? response.statusText : response.error;
                runtime_.GetLog().Error("remote settings: fetch from {} failed ({} {})", origin,
                                        response.statusCode, why);
                return;
            }
            Apply(response.body, origin);
        });
}

void RemoteSettings::ScheduleNext() {
    // With refreshSeconds 300 at time 12.5 the next fetch is due at 312.5; zero or less leaves
    // only focus and direct calls to start one.
    nextFetchAt_ = options_.refreshSeconds > 0.0
                       ? runtime_.GetTime().RealTime() + options_.refreshSeconds
                       : std::numeric_limits<double>::infinity();
}

bool RemoteSettings::Apply(std::string_view text, std::string_view origin) {
    std::string problem;
    std::optional<RemoteSettingsDocument> fetched =
        RemoteSettingsDocument::Parse(text, expected_, problem);
    if (!fetched) {
        runtime_.GetLog().Error("remote settings: ignored the document from {}: {}", origin,
                                problem);
        return false;
    }
    if (*fetched == values_) {
        if (cacheStale_) Cache(text);
        return false;
    }
    values_ = std::move(*fetched);
    Cache(text);
    runtime_.GetLog().Info("remote settings: {} values from {}", values_.Size(), origin);
    Updated.Invoke();
    return true;
}

// The compact form of the values, or the text itself when a server wrote it more tightly still
// (compact JSON spells 1e5 as 100000.0): either reads back as the same values.
void RemoteSettings::Cache(std::string_view text) {
    if (options_.cacheFile.empty()) return;
    std::string compact = values_.ToText();
    if (text.size() < compact.size()) compact.assign(text);
    const std::string failure = AtomicFile::Write(options_.cacheFile, compact);
    if (!failure.empty()) {
        runtime_.GetLog().Error("remote settings: cannot cache the document: {}", failure);
        return;
    }
    cacheStale_ = false;
}

void RemoteSettings::OnInput() {
    if (runtime_.GetTime().RealTime() >= nextFetchAt_) Fetch();
}

}  // namespace Engine
