#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace Larkspindle::Showcase {

/// A showcase button that puts an amount of one currency into the wallet.
class ShowcaseWalletButton final : public Engine::Component {
  public:
    std::string currency = "coins";
    std::int32_t amount = 100;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("currency", &ShowcaseWalletButton::currency);
        fields.Field("amount", &ShowcaseWalletButton::amount);
    }

    /// Injection: the profile outlives the button.
    void Construct(TorvaneCommon::UserProfile::BaseUserProfileModel& profile);
    /// Listens to the button on the same object.
    void Awake() override;

  private:
    TorvaneCommon::UserProfile::BaseUserProfileModel* profile_ = nullptr;
    Engine::Subscription clicks_;
};

}  // namespace Larkspindle::Showcase
