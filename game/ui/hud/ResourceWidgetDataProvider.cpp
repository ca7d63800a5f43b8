/*
 * Answers a widget's request for one currency, remembers it, and turns each wallet notice into an
 * UpdateResource event with that currency's balance. One provider follows one currency at a time,
 * so a second request redirects the updates.
 */
#include "game/ui/hud/ResourceWidgetDataProvider.h"

#include <algorithm>
#include <cctype>

#include "game/ui/hud/SpriteAtlasesContainer.h"
#include "library/profile/BaseUserProfileModel.h"

namespace Bowling {

ResourceWidgetDataProvider::ResourceWidgetDataProvider(
    Core::Atlases::SpriteAtlasesContainer& atlases,
    TorvaneCommon::UserProfile::BaseUserProfileModel& profile)
    : spriteAtlasesContainer(atlases), userProfileModel(profile) {
    walletUpdated_ = userProfileModel.OnWalletUpdated.Subscribe([this] { OnWalletUpdated(); });
}

ResourceWidgetData ResourceWidgetDataProvider::GetWidgetData(const std::string& resource) {
    currentResource = resource;
    // Only the icon name is lower-cased: "Gems" looks up "gems_icon", while the balance is asked
    // for as "Gems".
    std::string iconName = resource + "_icon";
    std::transform(iconName.begin(), iconName.end(), iconName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return {spriteAtlasesContainer.GetSprite(iconName),
            userProfileModel.GetCurrencyCount(resource)};
}

void ResourceWidgetDataProvider::OnWalletUpdated() {
    UpdateResource.Invoke(userProfileModel.GetCurrencyCount(currentResource));
}

}  // namespace Bowling
