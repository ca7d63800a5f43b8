#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Integration::Ads {

/// Stops the game clock while a rewarded video plays and starts it again when the video
/// closes or fails; raises OnAchieve when the video grants its reward.
class IronSourceRewardedManager : public Engine::Component {
  public:
    /// Raised when a rewarded video grants its reward.
    Engine::Event<> OnAchieve;

    void Start() override;
    void OnDestroy() override;

  private:
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Integration::Ads
