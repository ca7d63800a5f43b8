#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace Larkspindle::Showcase {

/// A showcase button that pays an amount of a currency into the wallet.
class ShowcaseWalletGrant : public Engine::Component {
  public:
    std::string currency = "coins";
    std::int32_t amount = 100;

    static void DescribeFields(auto& fields) {
        fields.Field("currency", &ShowcaseWalletGrant::currency);
        fields.Field("amount", &ShowcaseWalletGrant::amount);
    }

    /// Injection: the profile lives as long as the scene.
    void Construct(TorvaneCommon::UserProfile::BaseUserProfileModel& profile) { profile_ = &profile; }
    /// Listens to the button on the same object.
    void Awake() override;

  private:
    TorvaneCommon::UserProfile::BaseUserProfileModel* profile_ = nullptr;
    Engine::Subscription click_;
};

}  // namespace Larkspindle::Showcase
