#pragma once
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Integration::Ads {

/// Older self-contained pacing straight on the mediation SDK: at most one interstitial every
/// 30 seconds of game time, a new one requested after each close. Acts only where a template
/// carries it and a designer-wired action calls Show.
class InterstitialManager : public Engine::Component {
  public:
    /// Shows the loaded interstitial when 30 s of game time have passed since the last show.
    void Show();

    void Start() override;

  private:
    float _showTimeCd = 30.0f;
    double _lastShowTime = 0.0;
    Engine::Subscription closed_;
};

}  // namespace Integration::Ads
