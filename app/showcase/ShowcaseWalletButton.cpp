/*
 * Puts a set amount of one currency into the wallet on each click of its button.
 */
#include "app/showcase/ShowcaseWalletButton.h"

#include "engine/ui/Button.h"
#include "library/profile/BaseUserProfileModel.h"

namespace Larkspindle::Showcase {

void ShowcaseWalletButton::Construct(TorvaneCommon::UserProfile::BaseUserProfileModel& profile) {
    profile_ = &profile;
}

void ShowcaseWalletButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) {
        clicks_ = button->onClick.Subscribe([this] {
            // Both fields are read at the click, so a change made after Awake still counts.
            if (profile_) profile_->TryUpdateWallet(currency, amount);
        });
    }
}

}  // namespace Larkspindle::Showcase
