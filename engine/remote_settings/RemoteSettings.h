#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/RuntimeModule.h"
#include "engine/events/Event.h"
#include "engine/remote_settings/RemoteSettingsDocument.h"
#include "engine/remote_settings/RemoteSettingsOptions.h"

namespace Engine {

class Runtime;
class WebClient;

/// Values the publisher tunes without a new build: typed reads by key with a default, from a
/// JSON document of keys and values fetched from an address or read from a local file.
///
/// The last good document is cached, so a launch without a network starts from it. A fetch
/// happens in the first frame, then every `refreshSeconds` of real time and whenever the
/// application regains focus; one that changes the values in force raises Updated. A document
/// that cannot be read, breaks the size or nesting limits, or holds under a key the game reads a
/// value that breaks its rule (the options' rules, or the type of the key's first read), is
/// logged and changes nothing, whatever its source; only a document taken is ever cached, in
/// compact form and never larger than the text it came as. Web fetches never hold up a frame: their
/// answers are taken in a later one. Headless runs read real time from their frame clock, so a file
/// source is fetched at the same frames on every run.
class RemoteSettings : public RuntimeModule {
  public:
    /// `runtime` outlives the module; `web` (needed only for an address source) too, when given.
    RemoteSettings(Runtime& runtime, RemoteSettingsOptions options, WebClient* web);
    ~RemoteSettings() override;
    RemoteSettings(const RemoteSettings&) = delete;
    RemoteSettings& operator=(const RemoteSettings&) = delete;

    /// The number under `key`, or `fallback` when there is none.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    /// The true or false under `key`, or `fallback`.
    bool GetBool(std::string_view key, bool fallback = false) const;
    /// The 32-bit whole number under `key`, or `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// The 64-bit whole number under `key`, or `fallback`.
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    /// The text under `key` (lists and objects as JSON text), or `fallback`.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// True when the values in force hold `key`.
    bool HasKey(std::string_view key) const { return values_.Contains(key); }

    /// Raised after a fetch that changed the values in force.
    Event<> Updated;

    /// Fetches now, unless a web fetch is already waiting for its answer or there is no source.
    void Fetch();
    /// True while a web fetch waits for its answer.
    bool IsFetching() const { return pendingRequest_ != 0; }
    /// Takes a fetched document. A good one that differs from the values in force replaces
    /// them, is cached and raises Updated (returns true); a bad one is logged and ignored.
    /// `origin` names where it came from, for the log.
    bool Apply(std::string_view text, std::string_view origin);

    /// Fetches when the schedule says so.
    void OnInput() override;

  private:
    template <class T, class Read>
    T ReadTyped(std::string_view key, RemoteValueKind kind, T fallback, Read read) const;
    void LoadCache();
    void FetchFile();
    void FetchAddress();
    void ScheduleNext();
    void Cache(std::string_view text);

    Runtime& runtime_;
    RemoteSettingsOptions options_;
    WebClient* web_;
    RemoteSettingsDocument values_;
    // The types the game reads its keys as; a fetched document must agree with them.
    mutable RemoteSettingsDocument::Expectations expected_;
    // The cache file holds nothing the service took (missing, damaged or too large), so the
    // next document taken is written even when it equals the values in force.
    bool cacheStale_ = true;
    std::uint64_t pendingRequest_ = 0;
    double nextFetchAt_ = std::numeric_limits<double>::infinity();
    Subscription focus_;
};

}  // namespace Engine
