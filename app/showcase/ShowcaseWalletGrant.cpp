/*
 * Pays the set amount into the wallet on each click; without a Button on the same object, Awake
 * subscribes to nothing.
 */
#include "app/showcase/ShowcaseWalletGrant.h"

#include "engine/ui/Button.h"
#include "library/profile/BaseUserProfileModel.h"

namespace Larkspindle::Showcase {

void ShowcaseWalletGrant::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) {
        click_ = button->onClick.Subscribe([this] {
            if (profile_) profile_->TryUpdateWallet(currency, amount);
        });
    }
}

}  // namespace Larkspindle::Showcase
