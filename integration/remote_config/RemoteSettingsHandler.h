#pragma once
#include "engine/events/Event.h"
#include "engine/remote_settings/RemoteSettingsDocument.h"

namespace Engine {
class Log;
class PreferenceStore;
class RemoteSettings;
}  // namespace Engine

namespace Integration::RemoteConfig {

class LocalSettings;

/// The four ad pacing values in force: the designers' defaults, replaced by the remote
/// settings whenever those change, and mirrored in the preference store so that a launch
/// starts from the values last adopted.
class RemoteSettingsHandler {
  public:
    /// Reads the mirrored values, then refreshes from the remote settings at once.
    RemoteSettingsHandler(LocalSettings& localSettings, Engine::RemoteSettings& remoteSettings,
                          Engine::PreferenceStore& preferences, Engine::Log& log);
    RemoteSettingsHandler(const RemoteSettingsHandler&) = delete;
    RemoteSettingsHandler& operator=(const RemoteSettingsHandler&) = delete;

    /// The four remote keys with what each must hold: intervals from 0 to one day, switches true
    /// or false. A document that breaks one is refused, so the values in force stay.
    static Engine::RemoteSettingsDocument::Expectations Rules();

    /// Takes the remote values (the local ones where the remote settings lack a key): an
    /// interval that moved by more than 0.001 s, a switch that flipped. Stores what it took,
    /// raises OnUpdate and saves the preference store.
    void Updated();

    float InterstitialInterval() const { return interstitialInterval_; }
    float RewardedInterval() const { return rewardedInterval_; }
    bool DisableInterstitial() const { return disableInterstitial_; }
    bool DisableRewarded() const { return disableRewarded_; }

    /// Raised after every refresh.
    Engine::Event<> OnUpdate;

  private:
    LocalSettings& localSettings_;
    Engine::RemoteSettings& remoteSettings_;
    Engine::PreferenceStore& preferences_;
    float interstitialInterval_ = 0.0f;
    float rewardedInterval_ = 0.0f;
    bool disableInterstitial_ = false;
    bool disableRewarded_ = false;
    Engine::Subscription remoteUpdates_;
};

}  // namespace Integration::RemoteConfig
