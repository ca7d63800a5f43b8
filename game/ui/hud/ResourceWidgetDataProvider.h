#pragma once
#include <string>

#include "engine/events/Event.h"
#include "game/ui/hud/ResourceWidgetData.h"

namespace Core::Atlases {
class SpriteAtlasesContainer;
}
namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace Bowling {

/// Feeds a resource widget from the user profile's wallet: the icon and balance of a currency
/// on request, and the new balance of the last requested one after every wallet change.
class ResourceWidgetDataProvider {
  public:
    /// Both outlive the provider.
    ResourceWidgetDataProvider(Core::Atlases::SpriteAtlasesContainer& spriteAtlasesContainer,
                               TorvaneCommon::UserProfile::BaseUserProfileModel& userProfileModel);

    /// Raised with the balance of the last requested currency after every wallet change.
    Engine::Event<int> UpdateResource;

    /// The icon ("<resource>_icon", lower-cased) and balance of `resource`, which becomes the
    /// currency later updates report.
    ResourceWidgetData GetWidgetData(const std::string& resource);
    /// The currency last asked for.
    const std::string& CurrentResource() const { return currentResource; }

  private:
    void OnWalletUpdated();

    Core::Atlases::SpriteAtlasesContainer& spriteAtlasesContainer;
    TorvaneCommon::UserProfile::BaseUserProfileModel& userProfileModel;
    std::string currentResource;
    Engine::Subscription walletUpdated_;
};

}  // namespace Bowling
