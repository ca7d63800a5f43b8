/*
 * Settles four ad pacing values from three sources: the preference store seeds them at
 * construction, then the remote settings override them, with the designers' asset answering for
 * keys the remote lacks. The constructor subscribes to remote updates, loads the stored values and
 * runs the same refresh that each later update triggers. A refresh compares each value with the
 * one in force and writes only differences to the store, so the members and their stored copies
 * move together.
 */
#include "integration/remote_config/RemoteSettingsHandler.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "integration/remote_config/LocalSettings.h"
#include "integration/remote_config/RemoteRange.h"

namespace Integration::RemoteConfig {

namespace {

// The same text names a value in the remote settings and in the preference store.
constexpr std::string_view InterstitialIntervalKey = "interstitialInterval";
constexpr std::string_view RewardedIntervalKey = "rewardedInterval";
constexpr std::string_view DisableInterstitialKey = "disableInterstitial";
constexpr std::string_view DisableRewardedKey = "disableRewarded";

// Remote intervals closer than this to the ones in force are float noise, not a change.
constexpr float IntervalTolerance = 0.001f;

// Only "True" and "False" are ever stored; case is ignored and anything else reads false.
bool ParseSwitch(std::string_view text) {
    constexpr std::string_view truth = "true";
    // Equal lengths keep truth[i] in range below, and reject longer text such as "true ".
    if (text.size() != truth.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative values other than EOF,
        // which a plain char may hold.
        if (std::tolower(static_cast<unsigned char>(text[i])) != truth[i]) return false;
    }
    return true;
}

const char* SwitchText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

Engine::RemoteSettingsDocument::Expectations RemoteSettingsHandler::Rules() {
    constexpr RemoteRange interval = RemoteRange::Seconds();
    const auto intervalRule = Engine::RemoteValueRule::Within(Engine::RemoteValueKind::Float,
                                                              interval.lowest, interval.highest);
    const auto switchRule = Engine::RemoteValueRule::Any(Engine::RemoteValueKind::Bool);
    return {{std::string(InterstitialIntervalKey), intervalRule},
            {std::string(RewardedIntervalKey), intervalRule},
            {std::string(DisableInterstitialKey), switchRule},
            {std::string(DisableRewardedKey), switchRule}};
}

RemoteSettingsHandler::RemoteSettingsHandler(LocalSettings& localSettings,
                                             Engine::RemoteSettings& remoteSettings,
                                             Engine::PreferenceStore& preferences, Engine::Log& log)
    : localSettings_(localSettings), remoteSettings_(remoteSettings), preferences_(preferences) {
    remoteUpdates_ = remoteSettings_.Updated.Subscribe([this] { Updated(); });
    interstitialInterval_ =
        preferences_.GetFloat(InterstitialIntervalKey, localSettings_.InterstitialInterval());
    rewardedInterval_ =
        preferences_.GetFloat(RewardedIntervalKey, localSettings_.RewardedInterval());
    // The fallback here is "false", not the designers' switch. With nothing stored or remote and a
    // designers' value of true, this reads false, then Updated() below adopts true and stores
    // "True".
    disableInterstitial_ = ParseSwitch(preferences_.GetString(DisableInterstitialKey, "false"));
    disableRewarded_ = ParseSwitch(preferences_.GetString(DisableRewardedKey, "false"));
    log.Info("remote settings inited");
    Updated();
}

void RemoteSettingsHandler::Updated() {
    // The fallback is the designers' value, not the one in force: with 45 in force and 30 in the
    // asset, a key missing remotely brings the interval back to 30.
    const auto adoptInterval = [this](std::string_view key, float fallback, float& inForce) {
        const float remote = remoteSettings_.GetFloat(key, fallback);
        // Skipped changes leave inForce alone, so small steps cannot creep past unnoticed: from
        // 30, a remote 30.0006 is ignored, but a following 30.0012 is adopted.
        if (std::abs(remote - inForce) <= IntervalTolerance) return;
        inForce = remote;
        preferences_.SetFloat(key, remote);
    };
    const auto adoptSwitch = [this](std::string_view key, bool fallback, bool& inForce) {
        const bool remote = remoteSettings_.GetBool(key, fallback);
        if (remote == inForce) return;
        inForce = remote;
        preferences_.SetString(key, SwitchText(remote));
    };
    adoptInterval(InterstitialIntervalKey, localSettings_.InterstitialInterval(),
                  interstitialInterval_);
    adoptInterval(RewardedIntervalKey, localSettings_.RewardedInterval(), rewardedInterval_);
    adoptSwitch(DisableInterstitialKey, localSettings_.DisableInterstitial(), disableInterstitial_);
    adoptSwitch(DisableRewardedKey, localSettings_.DisableRewarded(), disableRewarded_);
    // Raised after all four values are settled, so a listener never reads a half-refreshed set.
    OnUpdate.Invoke();
    preferences_.Save();
}

}  // namespace Integration::RemoteConfig
