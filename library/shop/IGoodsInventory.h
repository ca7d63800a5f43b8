#pragma once
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "library/shop/IGood.h"

namespace TorvaneCommon::Shop {

/// The designer's goods joined with what the player owns.
class IGoodsInventory {
  public:
    virtual ~IGoodsInventory() = default;
    /// Every good in designer order; replaced whole by each rebuild.
    virtual const std::vector<std::shared_ptr<const IGood>>& Inventory() const = 0;
    /// Raised after the list was rebuilt because the profile's inventory changed.
    virtual Engine::Event<>& OnInventoryUpdated() = 0;
    /// Builds the list and starts following the profile.
    virtual void Initialize() = 0;
    /// Stops following the profile.
    virtual void Dispose() = 0;
};

}  // namespace TorvaneCommon::Shop
