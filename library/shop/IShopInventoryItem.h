#pragma once
#include <cstdint>
#include <string>

#include "library/shop/IInventoryItem.h"

namespace TorvaneCommon::Shop {

/// A good as the designer priced it.
class IShopInventoryItem : public IInventoryItem {
  public:
    /// The number of the good's `Category`.
    virtual std::int32_t CategoryId() const = 0;
    virtual std::int32_t Cost() const = 0;
    /// A wallet currency ("coins", "keys") or "reward".
    virtual const std::string& CurrencyType() const = 0;
    /// The designer's flag; the shop reads lock state from the inventory instead.
    virtual bool IsLocked() const = 0;
};

}  // namespace TorvaneCommon::Shop
