#pragma once
#include <string>

#include "library/shop/IInventoryItem.h"

namespace TorvaneCommon::Shop {

/// How the host shows a good: resource paths of its icon and of its 3D preview template.
class IShopItemDescription : public IInventoryItem {
  public:
    virtual const std::string& IconUri() const = 0;
    virtual const std::string& PreviewItemUri() const = 0;
};

}  // namespace TorvaneCommon::Shop
