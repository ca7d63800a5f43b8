#pragma once
#include <functional>

#include "library/shop/IGood.h"

namespace TorvaneCommon::Shop {

/// One way of unlocking goods (for a currency, for a reward...).
class IUnlockService {
  public:
    /// Told once whether the unlock succeeded.
    using Callback = std::function<void(bool success)>;

    virtual ~IUnlockService() = default;
    /// True when this service takes charge of `good`; it then calls `callback` itself, now or
    /// later. False leaves the good to the next service and never calls `callback`.
    virtual bool Unlock(const IGood& good, Callback callback) = 0;
};

}  // namespace TorvaneCommon::Shop
