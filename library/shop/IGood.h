#pragma once
#include <cstdint>
#include <string>

#include "library/shop/IInventoryItem.h"

namespace TorvaneCommon::Shop {

/// A good as the goods inventory sees it: the designer's price and the player's lock state.
class IGood : public IInventoryItem {
  public:
    virtual std::int32_t CategoryId() const = 0;
    virtual std::int32_t Cost() const = 0;
    virtual const std::string& CurrencyType() const = 0;
    /// True while the profile does not own the good.
    virtual bool IsLocked() const = 0;
};

}  // namespace TorvaneCommon::Shop
