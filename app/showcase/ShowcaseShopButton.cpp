/*
 * Opens the shop window on a click, handing it the shop and profile that Construct stored.
 */
#include "app/showcase/ShowcaseShopButton.h"

#include "engine/ui/Button.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/shop/IShop.h"

namespace Larkspindle::Showcase {

void ShowcaseShopButton::Construct(TorvaneCommon::Shop::IShop& shop,
                                   TorvaneCommon::UserProfile::BaseUserProfileModel& profile) {
    shop_ = &shop;
    profile_ = &profile;
}

void ShowcaseShopButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) {
        click_ = button->onClick.Subscribe([this] {
            // Checked at the click rather than in Awake, so the window may be set later; a click
            // before that does nothing.
            if (window && shop_ && profile_) window->Show(*shop_, *profile_);
        });
    }
}

}  // namespace Larkspindle::Showcase
