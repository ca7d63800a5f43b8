#pragma once
#include <cstdint>
#include <string>

#include "engine/events/Event.h"
#include "library/profile/UserData.h"
#include "library/profile/UserStats.h"

namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace TorvaneCommon::UserProfile {

/// The one service through which the game reads and changes the wallet, the inventory and the
/// selected item. It keeps no record of its own: `UserData` and `UserInventory` are fetched from
/// the container on every call, because a load replaces them. Nothing here saves.
class BaseUserProfileModel {
  public:
    /// `dataContainer` must outlive the model and hold `UserData` and `UserInventory`.
    explicit BaseUserProfileModel(SaveSystem::DataContainer& dataContainer);

    /// Raised after a successful wallet change.
    Engine::Event<> OnWalletUpdated;
    /// Raised after an item was added.
    Engine::Event<> OnInventoryUpdated;
    /// Declared for hosts; nothing in the library raises it.
    Engine::Event<const UserData&> OnDataUpdated;
    /// Declared for hosts; nothing in the library raises it.
    Engine::Event<const UserStats&> OnStatsUpdated;

    /// Inventory id of the selected item (`UserData::SkinId`).
    const std::string& CurrentItemId() const;
    /// Selects an item; raises nothing.
    void SetCurrentItemId(std::string itemId);

    /// Balance of `currency`, 0 when it has no entry (none is created).
    std::int32_t GetCurrencyCount(const std::string& currency) const;
    /// Adds `amount` (negative to spend) unless the balance would drop below 0; raises
    /// `OnWalletUpdated` only when the change was made.
    bool TryUpdateWallet(const std::string& currency, std::int32_t amount);
    /// Sets the balance to 0 and raises `OnWalletUpdated`.
    void ResetWallet(const std::string& currency);
    /// True when the inventory has an entry for `itemId`.
    bool HasItem(const std::string& itemId) const;
    /// Adds `count` of `itemId` and raises `OnInventoryUpdated`.
    void AddItem(const std::string& itemId, std::int32_t count);

  private:
    SaveSystem::DataContainer& _dataContainer;
};

}  // namespace TorvaneCommon::UserProfile
