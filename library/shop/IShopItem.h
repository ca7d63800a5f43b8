#pragma once
#include <cstdint>
#include <string>

#include "library/shop/IInventoryItem.h"

namespace TorvaneCommon::Shop {

/// One entry of the showroom, as the shop window reads it.
class IShopItem : public IInventoryItem {
  public:
    virtual const std::string& IconResourceUri() const = 0;
    virtual const std::string& PreviewResourceUri() const = 0;
    virtual bool IsLocked() const = 0;
    virtual std::int32_t CategoryId() const = 0;
    virtual float Cost() const = 0;
    virtual const std::string& CurrencyType() const = 0;
};

}  // namespace TorvaneCommon::Shop
