/*
 * Checks the profile model that sits on top of the saved inventory and user data: balances, item
 * counts, the selected item and the two update events. The fixture registers both data types in a
 * save container over a temporary folder and counts the events. A table then runs one action per
 * case and compares the result, the count, the presence of an entry and the number of events.
 * Wallet updates can be refused and then raise no event, while adding items has no lower limit and
 * announces each call. Further tests cover default values, saving and loading, and an inventory
 * that has no map yet.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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
    // The members are built before this body runs, so the model receives its container before the
    // data types are registered. The registration has to come before the first access to the data.
    ProfileTest() {
        container.RegisterSaveable<UserInventory>().RegisterSaveable<UserData>();
        walletSubscription = model.OnWalletUpdated.Subscribe([this] {
            ++walletEvents;
            // Reads the balance from inside the handler, which shows whether the model stores the
            // new value before it announces the change.
            balanceSeenByHandler = model.GetCurrencyCount(Currencies::COINS);
        });
        inventorySubscription = model.OnInventoryUpdated.Subscribe([this] { ++inventoryEvents; });
    }

    // Fetches the inventory from the container on each call, because a load may put another
    // instance in place. Changes made through it bypass the model and raise none of its events.
    UserInventory& Inventory() { return container.GetData<UserInventory>(); }

    TempFolder data;
    Engine::Log log;
    DataContainer container{data.Path(), log};
    BaseUserProfileModel model{container};
    int walletEvents = 0;
    int inventoryEvents = 0;
    // Starts at -1, which tells "no event so far" from a balance of zero.
    int balanceSeenByHandler = -1;
    Engine::Subscription walletSubscription;
    Engine::Subscription inventorySubscription;
};

// One edge case of the profile: what is there before, one action through the model, and what
// the model reports afterwards for one id.
struct ProfileCase {
    const char* name;
    std::optional<int> startingCount;  // none: the id has no entry yet
    std::string id;
    // The action; returns the result of a wallet update, nothing for other actions.
    std::function<std::optional<bool>(BaseUserProfileModel&, const std::string& id)> act;
    // Empty for actions other than wallet updates; two empty optionals compare equal, so one
    // expectation serves both kinds of case.
    std::optional<bool> result;
    int countAfter;
    bool hasEntryAfter;
    int walletEvents;
    int inventoryEvents;
    std::string currentItemAfter = "default_skin";
};

// Builds the action for a wallet case. The amount is captured by value, since the function is
// stored in the table and runs long after this call has returned.
std::function<std::optional<bool>(BaseUserProfileModel&, const std::string&)> Wallet(int amount) {
    return [amount](BaseUserProfileModel& model, const std::string& id) {
        return std::optional<bool>(model.TryUpdateWallet(id, amount));
    };
}

class ProfileEdgeCase : public ProfileTest, public ::testing::WithParamInterface<ProfileCase> {};

}  // namespace

TEST_P(ProfileEdgeCase, LeavesTheExpectedCountEntryAndEvents) {
    const ProfileCase& c = GetParam();
    // Seeds the count through the inventory and not the model, so the event counts below belong to
    // the action alone.
    if (c.startingCount) Inventory().AddItem(c.id, *c.startingCount);

    EXPECT_EQ(c.act(model, c.id), c.result);
    // The balance is read before the entry is looked up, so a read that created an entry would
    // show up in the next check.
    EXPECT_EQ(model.GetCurrencyCount(c.id), c.countAfter);
    EXPECT_EQ(model.HasItem(c.id), c.hasEntryAfter);
    EXPECT_EQ(walletEvents, c.walletEvents);
    EXPECT_EQ(inventoryEvents, c.inventoryEvents);
    EXPECT_EQ(model.CurrentItemId(), c.currentItemAfter);
}

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MinInt = std::numeric_limits<int>::min();

// An update is refused when the new balance would be below zero or outside the range of int: 5 -
// 10 gives -5, MaxInt + 1 is too large, and -5 + MinInt is too small. A refusal leaves the count
// as it was, but for an id without an entry it still adds one with the value 0. An amount of 0
// counts as a success and is announced, and spending exactly what is owned, 5 - 5, is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileEdgeCase,
    ::testing::Values(
        ProfileCase{"SpendMoreThanOwned", 5, Currencies::COINS, Wallet(-10), false, 5, true, 0, 0},
        ProfileCase{"SpendKeysNeverOwnedLeavesAZeroEntry", std::nullopt, Currencies::KEYS,
                    Wallet(-1), false, 0, true, 0, 0},
        ProfileCase{"ZeroAmountSucceedsAndAnnounces", 5, Currencies::COINS, Wallet(0), true, 5,
                    true, 1, 0},
        ProfileCase{"SpendExactlyAll", 5, Currencies::COINS, Wallet(-5), true, 0, true, 1, 0},
        ProfileCase{"Earn", 5, Currencies::COINS, Wallet(20), true, 25, true, 1, 0},
        ProfileCase{"EarnBeyond32BitsIsRefused", MaxInt, Currencies::COINS, Wallet(1), false,
                    MaxInt, true, 0, 0},
        ProfileCase{"SpendFromNegativeAtTheLimitIsRefused", -5, Currencies::COINS, Wallet(MinInt),
                    false, -5, true, 0, 0},
        ProfileCase{"ReadingAMissingBalanceCreatesNoEntry", std::nullopt, Currencies::KEYS,
                    [](BaseUserProfileModel& model, const std::string& id) {
                        EXPECT_EQ(model.GetCurrencyCount(id), 0);
                        return std::optional<bool>();
                    },
                    std::nullopt, 0, false, 0, 0},
        ProfileCase{"ResetCreatesAMissingEntryAndAnnounces", std::nullopt, Currencies::KEYS,
                    [](BaseUserProfileModel& model, const std::string& id) {
                        // The count reads 0 both before and after, so the new entry and the single
                        // wallet event are the visible effects of the reset.
                        model.ResetWallet(id);
                        return std::optional<bool>();
                    },
                    std::nullopt, 0, true, 1, 0},
        ProfileCase{"AddANewItemTwice", std::nullopt, "skin_red",
                    [](BaseUserProfileModel& model, const std::string& id) {
                        // The first call creates the entry and the second raises it, 0 + 1 + 1 =
                        // 2. Each call raises its own inventory event and no wallet event.
                        model.AddItem(id, 1);
                        model.AddItem(id, 1);
                        return std::optional<bool>();
                    },
                    std::nullopt, 2, true, 0, 2},
        ProfileCase{"AddItemHasNoFloor", std::nullopt, "bombs",
                    [](BaseUserProfileModel& model, const std::string& id) {
                        // Unlike a wallet update, adding accepts a negative result: a missing
                        // entry counts as 0, and 0 - 3 is stored as -3.
                        model.AddItem(id, -3);
                        return std::optional<bool>();
                    },
                    std::nullopt, -3, true, 0, 1},
        ProfileCase{"AddItemSaturatesRatherThanWrapping", MaxInt, "gems",
                    [](BaseUserProfileModel& model, const std::string& id) {
                        // At the upper limit the count stays at MaxInt, where a wallet update
                        // would be refused, and the event is raised although the number did not
                        // change.
                        model.AddItem(id, 1);
                        return std::optional<bool>();
                    },
                    std::nullopt, MaxInt, true, 0, 1},
        ProfileCase{"SelectingAnItemRaisesNothing", std::nullopt, "skin_blue",
                    [](BaseUserProfileModel& model, const std::string& id) {
                        // An item can be selected without being owned; the selection creates no
                        // inventory entry.
                        model.SetCurrentItemId(id);
                        return std::optional<bool>();
                    },
                    std::nullopt, 0, false, 0, 0, "skin_blue"}),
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
    // The handler must see 25 here and 0 after the reset; a model that announced first and stored
    // afterwards would show the old balance each time.
    model.TryUpdateWallet(Currencies::COINS, 25);
    EXPECT_EQ(balanceSeenByHandler, 25);
    model.ResetWallet(Currencies::COINS);
    EXPECT_EQ(walletEvents, 2);
    EXPECT_EQ(balanceSeenByHandler, 0);
}

TEST_F(ProfileTest, SelectingAnItemRaisesNothingAndIsSavedAsSkinId) {
    model.SetCurrentItemId("skin_blue");
    EXPECT_EQ(model.CurrentItemId(), "skin_blue");
    EXPECT_EQ(walletEvents + inventoryEvents, 0);
    container.Save();
    // Matches the line exactly as written to the file, with its indentation of two spaces and the
    // comma after it, so a change in the save layout fails here as well.
    EXPECT_THAT(TempFolder::Read(data / "Saves/UserData.sav"),
                HasSubstr("\n  \"SkinId\": \"skin_blue\",\n"));
}

TEST_F(ProfileTest, ModelFollowsTheInstanceThatALoadPutsInPlace) {
    model.TryUpdateWallet(Currencies::COINS, 10);
    container.Save();
    // Raises the unsaved balance to 15. After the load the model must report the saved 10, which
    // it can do only by asking the container for the current instance and not holding on to the
    // earlier one.
    model.TryUpdateWallet(Currencies::COINS, 5);
    container.LoadAll();
    EXPECT_EQ(model.GetCurrencyCount(Currencies::COINS), 10);
}

TEST(UserInventoryWithoutMap, ReadsAsEmptyAndCreatesTheMapOnFirstChange) {
    UserInventory inventory;  // as loaded from a file from before the map existed
    EXPECT_EQ(inventory.GetItemCount("coins"), 0);
    EXPECT_FALSE(inventory.HasItem("coins"));
    // Still null after the two reads above, so reading must not create the map; the first update
    // below does, starting from 0 and storing 3.
    EXPECT_THAT(inventory.SerializeData(), HasSubstr("\"_inventoryItems\": null"));
    EXPECT_TRUE(inventory.TryUpdateItem("coins", 3));
    EXPECT_EQ(inventory.GetItemCount("coins"), 3);
    EXPECT_THAT(inventory.SerializeData(), HasSubstr("\"coins\": 3"));
}
