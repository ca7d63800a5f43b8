#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"

namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace Larkspindle::Showcase {

/// The wallet's balances at the top of the showcase, redrawn whenever the wallet changes.
class ShowcaseWalletView final : public Engine::Component {
  public:
    Engine::Handle<Engine::Text> _coins;
    Engine::Handle<Engine::Text> _keys;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("_coins", &ShowcaseWalletView::_coins);
        fields.Field("_keys", &ShowcaseWalletView::_keys);
    }

    /// Injection: the profile outlives the view.
    void Construct(TorvaneCommon::UserProfile::BaseUserProfileModel& profile);
    /// Shows the balances and follows the wallet.
    void Awake() override;
    void OnDestroy() override;

  private:
    void Draw();

    TorvaneCommon::UserProfile::BaseUserProfileModel* profile_ = nullptr;
    Engine::Subscription walletUpdates_;
};

}  // namespace Larkspindle::Showcase
