/*
 * Passes wallet, item and selection calls on to the record fetched from the save container at that
 * moment. Currencies and items share one inventory map, and events fire after the record has
 * changed, so listeners read the new value.
 */
#include "library/profile/BaseUserProfileModel.h"

#include "library/profile/UserInventory.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::UserProfile {

BaseUserProfileModel::BaseUserProfileModel(SaveSystem::DataContainer& dataContainer)
    : _dataContainer(dataContainer) {}

// The reference points into the current record; copy it if it must outlast a load or a new
// selection.
const std::string& BaseUserProfileModel::CurrentItemId() const {
    return _dataContainer.GetData<UserData>().SkinId;
}

void BaseUserProfileModel::SetCurrentItemId(std::string itemId) {
    _dataContainer.GetData<UserData>().SkinId = std::move(itemId);
}

std::int32_t BaseUserProfileModel::GetCurrencyCount(const std::string& currency) const {
    return _dataContainer.GetData<UserInventory>().GetItemCount(currency);
}

bool BaseUserProfileModel::TryUpdateWallet(const std::string& currency, std::int32_t amount) {
    // With a balance of 5, an amount of -7 would give -2, so nothing is stored and no listener is
    // called.
    if (!_dataContainer.GetData<UserInventory>().TryUpdateItem(currency, amount)) return false;
    OnWalletUpdated.Invoke();
    return true;
}

void BaseUserProfileModel::ResetWallet(const std::string& currency) {
    _dataContainer.GetData<UserInventory>().ResetItem(currency);
    OnWalletUpdated.Invoke();
}

bool BaseUserProfileModel::HasItem(const std::string& itemId) const {
    return _dataContainer.GetData<UserInventory>().HasItem(itemId);
}

void BaseUserProfileModel::AddItem(const std::string& itemId, std::int32_t count) {
    _dataContainer.GetData<UserInventory>().AddItem(itemId, count);
    OnInventoryUpdated.Invoke();
}

}  // namespace TorvaneCommon::UserProfile
