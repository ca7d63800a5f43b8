#pragma once
#include "library/shop/IUnlockService.h"

namespace TorvaneCommon::Shop {

/// The chain of unlock services the shop buys through.
class IUnlockManager : public IUnlockService {
  public:
    /// True while the profile does not own `good`.
    virtual bool IsLocked(const IGood& good) const = 0;
};

}  // namespace TorvaneCommon::Shop
