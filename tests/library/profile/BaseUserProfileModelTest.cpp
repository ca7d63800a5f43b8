#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/Currencies.h"
#include "library/profile/UserData.h"
#include "library/profile/UserInventory.h"
#include "library/save/DataContainer.h"
#include "tests/engine/support/TempFolder.h"

using namespace TorvaneCommon;
using EngineTests::TempFolder;
using SaveSystem::DataContainer;
using ::testing::HasSubstr;
using UserProfile::BaseUserProfileModel;
using UserProfile::Currencies;
using UserProfile::UserData;
using UserProfile::UserInventory;

namespace {

class ProfileTest : public ::testing::Test {
  protected:
    ProfileTest() {
        container.RegisterSaveable<UserInventory>().RegisterSaveable<UserData>();
        walletSubscription = model.OnWalletUpdated.Subscribe([this] {
            ++walletEvents;
            balanceSeenByHandler = model.GetCurrencyCount(Currencies::COINS);
        });
        inventorySubscription = model.OnInventoryUpdated.Subscribe([this] { ++inventoryEvents; });
    }

    UserInventory& Inventory() { return container.GetData<UserInventory>(); }

    TempFolder data;
    Engine::Log log;
    DataContainer container{data.Path(), log};
    BaseUserProfileModel model{container};
    int walletEvents = 0;
    int inventoryEvents = 0;
    int balanceSeenByHandler = -1;
    Engine::Subscription walletSubscription;
    Engine::Subscription inventorySubscription;
};

struct WalletCase {
    const char* name;
    std::optional<int> startingBalance;  // none: the currency has no entry yet
    std::string currency;
    int amount;
    bool succeeds;
    int balanceAfter;
};

class WalletUpdate : public ProfileTest, public ::testing::WithParamInterface<WalletCase> {};

}  // namespace

TEST_P(WalletUpdate, ChangesTheBalanceOnlyWhenItStaysAtOrAboveZero) {
    const WalletCase& c = GetParam();
    if (c.startingBalance) Inventory().AddItem(c.currency, *c.startingBalance);

    EXPECT_EQ(model.TryUpdateWallet(c.currency, c.amount), c.succeeds);
    EXPECT_EQ(model.GetCurrencyCount(c.currency), c.balanceAfter);
    EXPECT_EQ(walletEvents, c.succeeds ? 1 : 0);
    EXPECT_TRUE(model.HasItem(c.currency)) << "the entry exists even after a refused update";
    EXPECT_EQ(inventoryEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalletUpdate,
    ::testing::Values(
        WalletCase{"SpendMoreThanOwned", 5, Currencies::COINS, -10, false, 5},
        WalletCase{"SpendExactlyAll", 5, Currencies::COINS, -5, true, 0},
        WalletCase{"SpendKeysNeverOwned", std::nullopt, Currencies::KEYS, -1, false, 0},
        WalletCase{"ZeroAmountOnNewCurrency", std::nullopt, Currencies::KEYS, 0, true, 0},
        WalletCase{"Earn", 5, Currencies::COINS, 20, true, 25},
        WalletCase{"EarnBeyond32Bits", std::numeric_limits<int>::max(), Currencies::COINS, 1, false,
                   std::numeric_limits<int>::max()},
        WalletCase{"SpendFromNegativeAtTheLimit", -5, Currencies::COINS,
                   std::numeric_limits<int>::min(), false, -5}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ProfileTest, FirstRunGivesTheDefaultProfileAndAnEmptyInventory) {
    const UserData& user = container.GetData<UserData>();
    EXPECT_EQ(user.Name, "Player");
    EXPECT_EQ(user.SkinId, "default_skin");
    EXPECT_EQ(user.Level, 0);
    EXPECT_EQ(model.CurrentItemId(), "default_skin");
    for (const std::string& currency : {Currencies::COINS, Currencies::KEYS}) {
        EXPECT_EQ(model.GetCurrencyCount(currency), 0);
        EXPECT_FALSE(model.HasItem(currency)) << "reading a balance creates no entry";
    }
}

TEST_F(ProfileTest, HandlerSeesTheNewBalance) {
    model.TryUpdateWallet(Currencies::COINS, 25);
    EXPECT_EQ(balanceSeenByHandler, 25);
    model.ResetWallet(Currencies::COINS);
    EXPECT_EQ(walletEvents, 2);
    EXPECT_EQ(balanceSeenByHandler, 0);
}

TEST_F(ProfileTest, ResetWalletCreatesAMissingEntryAndAnnouncesIt) {
    model.ResetWallet(Currencies::KEYS);
    EXPECT_TRUE(model.HasItem(Currencies::KEYS));
    EXPECT_EQ(walletEvents, 1);
}

TEST_F(ProfileTest, AddingAnItemTwiceCountsTwoAndRaisesTwice) {
    model.AddItem("skin_red", 1);
    model.AddItem("skin_red", 1);
    EXPECT_EQ(Inventory().GetItemCount("skin_red"), 2);
    EXPECT_TRUE(model.HasItem("skin_red"));
    EXPECT_EQ(inventoryEvents, 2);
    EXPECT_EQ(walletEvents, 0);
}

TEST_F(ProfileTest, AddItemHasNoFloorButDoesNotWrapAround) {
    model.AddItem("bombs", -3);
    EXPECT_EQ(Inventory().GetItemCount("bombs"), -3);
    model.AddItem("gems", std::numeric_limits<int>::max());
    model.AddItem("gems", 1);
    EXPECT_EQ(Inventory().GetItemCount("gems"), std::numeric_limits<int>::max());
}

TEST_F(ProfileTest, SelectingAnItemRaisesNothingAndIsSavedAsSkinId) {
    model.SetCurrentItemId("skin_blue");
    EXPECT_EQ(model.CurrentItemId(), "skin_blue");
    EXPECT_EQ(walletEvents + inventoryEvents, 0);
    container.Save();
    EXPECT_THAT(TempFolder::Read(data / "Saves/UserData.sav"),
                HasSubstr("\n  \"SkinId\": \"skin_blue\",\n"));
}

TEST_F(ProfileTest, ModelFollowsTheInstanceThatALoadPutsInPlace) {
    model.TryUpdateWallet(Currencies::COINS, 10);
    container.Save();
    model.TryUpdateWallet(Currencies::COINS, 5);
    container.LoadAll();
    EXPECT_EQ(model.GetCurrencyCount(Currencies::COINS), 10);
}

TEST(UserInventoryWithoutMap, ReadsAsEmptyAndCreatesTheMapOnFirstChange) {
    UserInventory inventory;  // as loaded from a file from before the map existed
    EXPECT_EQ(inventory.GetItemCount("coins"), 0);
    EXPECT_FALSE(inventory.HasItem("coins"));
    EXPECT_THAT(inventory.SerializeData(), HasSubstr("\"_inventoryItems\": null"));
    EXPECT_TRUE(inventory.TryUpdateItem("coins", 3));
    EXPECT_EQ(inventory.GetItemCount("coins"), 3);
    EXPECT_THAT(inventory.SerializeData(), HasSubstr("\"coins\": 3"));
}
