#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "library/collections/SerializableDictionary.h"
#include "library/save/Saveable.h"

namespace TorvaneCommon::UserProfile {

/// Owned counts of items and balances of currencies, one entry per id. An entry once created
/// is never removed; its presence is what `HasItem` reports.
class UserInventory : public SaveSystem::Saveable<UserInventory> {
  public:
    using Items = Common::Types::SerializableDictionary<std::string, std::int32_t>;

    static constexpr SaveSystem::SaveTypeName SaveType{"TorvaneCommon.UserProfile.UserInventory",
                                                       SaveSystem::LibraryModule};

    /// An empty map.
    void InitDefaultData() override;

    /// Creates the entry with 0 if missing, then adds `count`.
    void AddItem(const std::string& itemId, std::int32_t count);
    /// The entry's value, or 0 without creating an entry.
    std::int32_t GetItemCount(const std::string& itemId) const;
    /// Creates the entry with 0 if missing; stores entry + `amount` unless that is below 0.
    bool TryUpdateItem(const std::string& itemId, std::int32_t amount);
    /// Sets the entry to 0, creating it if missing.
    void ResetItem(const std::string& itemId);
    /// True when an entry exists for `itemId`, whatever its count.
    bool HasItem(const std::string& itemId) const;

    /// Saved members in file order.
    static void DescribeSaveMembers(auto& members) {
        members.Member("_inventoryItems", &UserInventory::_inventoryItems);
    }

  private:
    std::int32_t& Entry(const std::string& itemId);

    // Absent until the defaults or a file provide it (a file from before the map existed
    // leaves it absent, and it is written as null until something is stored).
    std::optional<Items> _inventoryItems;
};

}  // namespace TorvaneCommon::UserProfile
