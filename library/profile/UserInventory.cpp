#include "library/profile/UserInventory.h"

#include <algorithm>
#include <limits>

namespace TorvaneCommon::UserProfile {

void UserInventory::InitDefaultData() {
    _inventoryItems.emplace();
}

std::int32_t& UserInventory::Entry(const std::string& itemId) {
    // A record loaded from a file without the map would otherwise fail on its first change.
    if (!_inventoryItems) _inventoryItems.emplace();
    return (*_inventoryItems)[itemId];
}

void UserInventory::AddItem(const std::string& itemId, std::int32_t count) {
    std::int32_t& entry = Entry(itemId);
    // Saturates instead of wrapping around at the limits of 32 bits.
    const std::int64_t sum = std::int64_t{entry} + count;
    entry = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t UserInventory::GetItemCount(const std::string& itemId) const {
    if (!_inventoryItems) return 0;
    const std::int32_t* entry = _inventoryItems->Find(itemId);
    return entry ? *entry : 0;
}

bool UserInventory::TryUpdateItem(const std::string& itemId, std::int32_t amount) {
    std::int32_t& entry = Entry(itemId);
    const std::int64_t sum = std::int64_t{entry} + amount;
    // A sum beyond 32 bits is refused like a negative one rather than wrapping to a wrong
    // balance.
    if (sum < 0 || sum > std::numeric_limits<std::int32_t>::max()) return false;
    entry = static_cast<std::int32_t>(sum);
    return true;
}

void UserInventory::ResetItem(const std::string& itemId) {
    Entry(itemId) = 0;
}

bool UserInventory::HasItem(const std::string& itemId) const {
    return _inventoryItems && _inventoryItems->ContainsKey(itemId);
}

}  // namespace TorvaneCommon::UserProfile
