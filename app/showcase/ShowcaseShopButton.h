#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "library/shop/ui/ShopWindowView.h"

namespace TorvaneCommon::Shop {
class IShop;
}
namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace Larkspindle::Showcase {

/// A button of the showcase that opens the shop window over the host's shop and profile.
class ShowcaseShopButton : public Engine::Component {
  public:
    Engine::Handle<TorvaneCommon::Shop::Ui::ShopWindowView> window;

    static void DescribeFields(auto& fields) { fields.Field("window", &ShowcaseShopButton::window); }

    /// Injection: both live as long as the scene.
    void Construct(TorvaneCommon::Shop::IShop& shop, TorvaneCommon::UserProfile::BaseUserProfileModel& profile);
    /// Listens to the button on the same object.
    void Awake() override;

  private:
    TorvaneCommon::Shop::IShop* shop_ = nullptr;
    TorvaneCommon::UserProfile::BaseUserProfileModel* profile_ = nullptr;
    Engine::Subscription click_;
};

}  // namespace Larkspindle::Showcase
