#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/resources/Json.h"
#include "engine/resources/JsonReader.h"
#include "integration/remote_config/IOptionsMonitor.h"
#include "integration/remote_config/RemoteRange.h"

namespace Integration::RemoteConfig {

/// Fills an options record from the remote settings by name: each public member listed by
/// `TOptions::DescribeOptions` is read under "<record's short type name>.<member>", with its
/// current value as the default, after every remote update. Texts, booleans, 32-bit and 64-bit
/// whole numbers and floats are read as such; any other member is read as JSON text into a new
/// value of its type (an empty or unreadable text gives an empty one). Until the first update
/// the record holds its own defaults. `Rules()` tells the remote settings what each key must
/// hold, so a document with a value of the wrong type or out of its range is refused whole.
template <class TOptions>
class RemoteOptionsMonitor final : public IOptionsMonitor<TOptions>,
                                   public Engine::IInitializable,
                                   public Engine::IDisposable {
  public:
    RemoteOptionsMonitor(Engine::RemoteSettings& remoteSettings, Engine::Log& log)
        : remoteSettings_(remoteSettings), log_(log) {}

    const TOptions& CurrentValue() const override { return _options; }
    typename IOptionsMonitor<TOptions>::UpdatedEvent& OnUpdated() override { return updated_; }

    /// Follows the remote updates from now on.
    void Initialize() override {
        subscription_ = remoteSettings_.Updated.Subscribe([this] { RemoteSettingsUpdated(); });
    }
    /// Stops following them.
    void Dispose() override { subscription_.Reset(); }

    /// The refresh: fills the record, raises OnUpdated, logs it.
    void RemoteSettingsUpdated() {
        LoadOptions();
        updated_.Invoke(*this, OptionsUpdateArgs{});
        log_.Info("Remote settings updated!");
    }

    /// Reads every member of the record from the remote settings.
    void LoadOptions() {
        Loader loader{*this, Prefix()};
        TOptions::DescribeOptions(loader);
    }

    /// The names of the record's members, in order.
    static std::vector<std::string> GetOptionsFields() {
        Names names;
        TOptions::DescribeOptions(names);
        return names.names;
    }

    /// Each member's remote key with the kind and range its value must have.
    static Engine::RemoteSettingsDocument::Expectations Rules() {
        RuleList rules{{}, Prefix()};
        TOptions::DescribeOptions(rules);
        return rules.rules;
    }

  private:
    static std::string Prefix() { return Engine::ShortTypeName(typeid(TOptions)) + "."; }

    struct Names {
        std::vector<std::string> names;
        template <class V>
        void Property(const char* name, V TOptions::*, RemoteRange = {}) {
            names.emplace_back(name);
        }
    };

    struct Loader {
        RemoteOptionsMonitor& monitor;
        std::string prefix;
        template <class V>
        void Property(const char* name, V TOptions::*member, RemoteRange = {}) {
            V& value = monitor._options.*member;
            value = monitor.Read(prefix + name, value);
        }
    };

    struct RuleList {
        Engine::RemoteSettingsDocument::Expectations rules;
        std::string prefix;
        template <class V>
        void Property(const char* name, V TOptions::*, RemoteRange range = {}) {
            const Engine::RemoteValueKind kind = KindOf<V>();
            rules[prefix + name] =
                kind == Engine::RemoteValueKind::String || kind == Engine::RemoteValueKind::Bool
                    ? Engine::RemoteValueRule::Any(kind)
                    : Engine::RemoteValueRule::Within(kind, range.lowest, range.highest);
        }
    };

    // The reader `Read` picks for a member of type V; records are read from their JSON text.
    template <class V>
    static constexpr Engine::RemoteValueKind KindOf() {
        if constexpr (std::is_same_v<V, bool>) {
            return Engine::RemoteValueKind::Bool;
        } else if constexpr (std::is_same_v<V, std::int32_t>) {
            return Engine::RemoteValueKind::Int;
        } else if constexpr (std::is_same_v<V, float>) {
            return Engine::RemoteValueKind::Float;
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            return Engine::RemoteValueKind::Long;
        } else {
            return Engine::RemoteValueKind::String;
        }
    }

    template <class V>
    V Read(const std::string& key, const V& current) const {
        if constexpr (std::is_same_v<V, std::string>) {
            return remoteSettings_.GetString(key, current);
        } else if constexpr (std::is_same_v<V, bool>) {
            return remoteSettings_.GetBool(key, current);
        } else if constexpr (std::is_same_v<V, std::int32_t>) {
            return remoteSettings_.GetInt(key, current);
        } else if constexpr (std::is_same_v<V, float>) {
            return remoteSettings_.GetFloat(key, current);
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
            return remoteSettings_.GetLong(key, current);
        } else {
            return ReadJson<V>(key);
        }
    }

    template <class V>
    V ReadJson(const std::string& key) const {
        const std::string text = remoteSettings_.GetString(key);
        if (text.empty()) return V{};
        // A text value may hold JSON nested without end; it is held to the document's limits.
        const Engine::JsonLimits limits{Engine::RemoteSettingsDocument::MaxDepth,
                                        Engine::RemoteSettingsDocument::MaxBytes};
        try {
            return Engine::JsonReader::Parse(text, limits).template get<V>();
        } catch (const Engine::JsonReadError& error) {
            log_.Error("remote option {} is not readable: {}", key, error.what());
        } catch (const Engine::Json::exception& error) {
            log_.Error("remote option {} is not readable: {}", key, error.what());
        }
        return V{};
    }

    Engine::RemoteSettings& remoteSettings_;
    Engine::Log& log_;
    TOptions _options{};
    typename IOptionsMonitor<TOptions>::UpdatedEvent updated_;
    Engine::Subscription subscription_;
};

}  // namespace Integration::RemoteConfig
