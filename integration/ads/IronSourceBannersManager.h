#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Integration::Ads {

/// Keeps a smart banner at the bottom of the screen when the integration settings turn banners
/// on: loads it when first active, displays it from the frame after it loaded, and loads a new
/// one when the player comes back from the banner's page. Load failures are left alone.
class IronSourceBannersManager : public Engine::Component {
  public:
    void Start() override;
    void Update() override;

  private:
    bool bannerLoaded_ = false;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Integration::Ads
