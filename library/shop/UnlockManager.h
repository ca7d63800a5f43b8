#pragma once
#include <vector>

#include "library/shop/IUnlockManager.h"

namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace TorvaneCommon::Shop {

/// Offers a locked good to the host's unlock services in order; the first that takes it calls
/// back. Owned goods call back true at once.
class UnlockManager : public IUnlockManager {
  public:
    /// `profile` and the services outlive the manager (a container holds them all).
    UnlockManager(UserProfile::BaseUserProfileModel& profile, std::vector<IUnlockService*> services);

    bool IsLocked(const IGood& good) const override;
    /// True when the good is owned already or a service took it; otherwise calls back false and
    /// returns false.
    bool Unlock(const IGood& good, Callback callback) override;

  private:
    UserProfile::BaseUserProfileModel& profile_;
    std::vector<IUnlockService*> services_;
};

}  // namespace TorvaneCommon::Shop
