/*
 * Checks what buying and unlocking do to the wallet, the owned items, the showroom and the
 * caller's callback. The table drives purchases through the whole shop, from an owned good to a
 * refused reward. The other tests look at the order of events within one purchase, at a manager
 * whose services all decline, and at a reward answer that comes too late.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "library/profile/Currencies.h"
#include "tests/library/shop/ShopFixture.h"

using namespace ShopTests;
using TorvaneCommon::UserProfile::Currencies;

namespace {

// The order matters: tests below take "lava" as element 1 and "comet" as element 3 of the
// inventory. Add new goods at the end.
std::vector<std::shared_ptr<const IShopInventoryItem>> Catalogue() {
    return {Good("default_skin", Category::UnlockForCoins, 0, Currencies::COINS),
            Good("lava", Category::UnlockForCoins, 100, Currencies::COINS),
            Good("crown", Category::UnlockWithKeys, 5, Currencies::KEYS),
            Good("comet", Category::UnlockAsReward, 0, Currencies::REWARD),
            Good("gem", Category::UnlockForCoins, 3, "gems")};
}

// One purchase: the wallet and ad state before it, the good bought, how the reward manager
// answers (none: the purchase must not ask it), and what the player ends with.
struct PurchaseCase {
    const char* name;
    int coins;
    int keys;
    bool adAvailable;
    std::string good;
    // Its presence decides whether an answer is sent at all, so an empty value and false are
    // different cases: with false the manager is asked and then reports no reward.
    std::optional<bool> adAnswer;
    bool expectedResult;
    int expectedCoins;
    int expectedKeys;
    bool expectedLocked;
    int expectedWalletEvents;
};

// gtest finds this by its argument type and prints the case name on failure instead of the raw
// bytes of the struct.
void PrintTo(const PurchaseCase& c, std::ostream* out) {
    *out << c.name;
}

class PurchaseTest : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(PurchaseTest, CallsBackOnceAndChangesOnlyWhatTheOutcomeSays) {
    const PurchaseCase& c = GetParam();
    ShopFixture fixture(Catalogue());
    // Every case starts with this one good owned, which the first case buys again.
    fixture.profile.AddItem("default_skin", 1);
    // The wallet is filled before the handler below is subscribed, so walletEvents counts only
    // changes made by the purchase.
    fixture.profile.TryUpdateWallet(Currencies::COINS, c.coins);
    fixture.profile.TryUpdateWallet(Currencies::KEYS, c.keys);
    fixture.rewards.available = c.adAvailable;
    fixture.Shop().Open();
    int walletEvents = 0;
    Engine::Subscription wallet = fixture.profile.OnWalletUpdated.Subscribe([&] { ++walletEvents; });

    std::vector<bool> results;
    fixture.Shop().Purchase(fixture.Item(c.good), [&](bool ok) { results.push_back(ok); });
    if (c.adAnswer) {
        // An ASSERT, because Answer needs a waiting request.
        ASSERT_EQ(fixture.rewards.pending.size(), 1u) << "the reward manager was asked";
        EXPECT_TRUE(results.empty()) << "the callback waits for the reward";
        fixture.rewards.Answer(*c.adAnswer);
    } else {
        EXPECT_TRUE(fixture.rewards.pending.empty());
    }

    // Guards results[0] and also catches a callback that runs twice.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.expectedResult);
    EXPECT_EQ(fixture.profile.GetCurrencyCount(Currencies::COINS), c.expectedCoins);
    EXPECT_EQ(fixture.profile.GetCurrencyCount(Currencies::KEYS), c.expectedKeys);
    // The showroom and the profile must agree on whether the good is owned.
    EXPECT_EQ(fixture.Item(c.good).IsLocked(), c.expectedLocked);
    EXPECT_EQ(fixture.profile.HasItem(c.good), !c.expectedLocked);
    EXPECT_EQ(walletEvents, c.expectedWalletEvents);
}

// "lava" costs 100: 150 coins leave 50, and exactly 100 is enough and leaves 0. "crown" costs 5
// keys: 6 leave 1, while 3 are too few and stay untouched. "gem" costs only 3, but in "gems", so
// 500 coins do not help. A wallet event is expected only where something is paid.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PurchaseTest,
    ::testing::Values(
        PurchaseCase{"OwnedGoodAtOnceWithoutTheWallet", 50, 0, true, "default_skin", {}, true, 50,
                     0, false, 0},
        PurchaseCase{"CoinsGoodDebitsAndUnlocks", 150, 0, true, "lava", {}, true, 50, 0, false, 1},
        PurchaseCase{"CoinsGoodAtExactBalance", 100, 0, true, "lava", {}, true, 0, 0, false, 1},
        PurchaseCase{"KeysGoodBeyondTheBalanceStaysLocked", 0, 3, true, "crown", {}, false, 0, 3,
                     true, 0},
        PurchaseCase{"KeysGoodWithEnoughKeys", 0, 6, true, "crown", {}, true, 0, 1, false, 1},
        PurchaseCase{"RewardGoodWithoutAnAd", 0, 0, false, "comet", {}, false, 0, 0, true, 0},
        PurchaseCase{"RewardGoodWhenTheAdPays", 0, 0, true, "comet", true, true, 0, 0, false, 0},
        PurchaseCase{"RewardGoodWhenTheAdIsNotWatched", 0, 0, true, "comet", false, false, 0, 0,
                     true, 0},
        PurchaseCase{"GoodInACurrencyTheWalletLacks", 500, 0, true, "gem", {}, false, 500, 0, true,
                     0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Unlock, TheShowroomIsRebuiltBeforeTheCallbackRuns) {
    ShopFixture fixture(Catalogue());
    fixture.profile.TryUpdateWallet(Currencies::COINS, 100);
    fixture.Shop().Open();
    int showroomUpdates = 0;
    // Subscribed after Open, so the count starts at 0 for the purchase.
    Engine::Subscription updates =
        fixture.Shop().OnShowroomUpdated().Subscribe([&] { ++showroomUpdates; });

    bool seenUnlocked = false;
    // Starts at -1 so that a callback that never ran differs from one that ran before any update.
    int updatesSeen = -1;
    // The checks are made inside the callback, since code that reacts to a purchase may read the
    // shop right there. ASSERT_TRUE leaves only the lambda; seenUnlocked then stays false and
    // fails the check after it.
    fixture.Shop().Purchase(fixture.Item("lava"), [&](bool ok) {
        ASSERT_TRUE(ok);
        seenUnlocked = !fixture.Item("lava").IsLocked();
        updatesSeen = showroomUpdates;
        bool inventorySaysUnlocked = false;
        for (const auto& good : fixture.Inventory().Inventory()) {
            if (good->InventoryId() == "lava") inventorySaysUnlocked = !good->IsLocked();
        }
        EXPECT_TRUE(inventorySaysUnlocked);
    });
    EXPECT_TRUE(seenUnlocked);
    EXPECT_EQ(updatesSeen, 1);
}

TEST(Unlock, ManagerOffersTheGoodDownTheChainAndReportsWhenNobodyTakesIt) {
    ShopFixture fixture(Catalogue());
    // A service for real-valued costs takes no integer-priced good: the chain ends without a
    // taker, and the manager answers itself.
    SpendService<float> realValued{fixture.profile};
    UnlockManager manager{fixture.profile, {&realValued}};
    fixture.profile.TryUpdateWallet(Currencies::COINS, 1000);
    // Lists the goods without opening the shop, which is enough to pass one straight to a manager.
    fixture.Inventory().Initialize();
    const IGood& lava = *fixture.Inventory().Inventory()[1];

    std::vector<bool> results;
    // A refusal is reported twice, by the return value and by calling back with false, so a caller
    // that only waits for the callback still gets an answer.
    EXPECT_FALSE(manager.Unlock(lava, [&](bool ok) { results.push_back(ok); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(fixture.profile.GetCurrencyCount(Currencies::COINS), 1000);
    EXPECT_TRUE(manager.IsLocked(lava));

    // The same good and wallet with the fixture's manager, whose chain includes an integer
    // service. The new answer is added after the old one, giving false, true.
    EXPECT_TRUE(fixture.unlockManager.Unlock(lava, [&](bool ok) { results.push_back(ok); }));
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_FALSE(fixture.unlockManager.IsLocked(lava));
}

// The reward source keeps the request after the service that made it is destroyed, so the stored
// callback must not touch that service or unlock the good.
TEST(Unlock, AnAnswerArrivingAfterTheRewardServiceIsGoneChangesNothing) {
    ShopFixture fixture(Catalogue());
    fixture.Inventory().Initialize();
    const IGood& comet = *fixture.Inventory().Inventory()[3];
    bool called = false;
    {
        RewardService shortLived{fixture.profile, fixture.rewards};
        // True here means that the request was taken, not that the good is unlocked; the callback
        // is still waiting.
        EXPECT_TRUE(shortLived.Unlock(comet, [&](bool) { called = true; }));
    }
    // Runs the stored callback after the block has ended and the service is gone.
    fixture.rewards.Answer(true);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fixture.profile.HasItem("comet"));
}

}  // namespace
