/*
 * Writes the coin and key balances into two labels, once at the start and again on each wallet
 * update. Construct has to run before Awake, whose null check also covers Draw, as Draw reads the
 * profile without a check of its own.
 */
#include "app/showcase/ShowcaseWalletView.h"

#include <fmt/format.h>

#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/Currencies.h"

namespace Larkspindle::Showcase {

using TorvaneCommon::UserProfile::Currencies;

void ShowcaseWalletView::Construct(TorvaneCommon::UserProfile::BaseUserProfileModel& profile) {
    profile_ = &profile;
}

void ShowcaseWalletView::Awake() {
    if (!profile_) return;
    walletUpdates_ = profile_->OnWalletUpdated.Subscribe([this] { Draw(); });
    Draw();
}

void ShowcaseWalletView::OnDestroy() {
    walletUpdates_.Reset();
}

void ShowcaseWalletView::Draw() {
    // Either label may be missing; the other is still drawn.
    if (Engine::Text* coins = _coins.Get())
        coins->text = fmt::format("{}", profile_->GetCurrencyCount(Currencies::COINS));
    if (Engine::Text* keys = _keys.Get())
        keys->text = fmt::format("{}", profile_->GetCurrencyCount(Currencies::KEYS));
}

}  // namespace Larkspindle::Showcase
