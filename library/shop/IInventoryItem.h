#pragma once
#include <string>

namespace TorvaneCommon::Shop {

/// Anything the inventory counts: identified by its inventory id.
class IInventoryItem {
  public:
    virtual ~IInventoryItem() = default;
    /// The id under which the profile's inventory holds the item.
    virtual const std::string& InventoryId() const = 0;
};

}  // namespace TorvaneCommon::Shop
