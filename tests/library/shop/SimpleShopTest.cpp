/*
 * Checks what the shop lists: the grouping of goods, how the list follows the profile, and how
 * missing content is reported. Each test builds its own ShopFixture, changes the profile or the
 * descriptions, and compares the showroom or the count of its update events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library/profile/Currencies.h"
#include "library/shop/ShopError.h"
#include "tests/library/shop/ShopFixture.h"

using namespace ShopTests;
using TorvaneCommon::UserProfile::Currencies;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The categories are interleaved on purpose, so the grouped showroom differs from the input order.
// They first appear as coins, rewards, keys.
std::vector<std::shared_ptr<const IShopInventoryItem>> MixedGoods() {
    return {Good("coin_a", Category::UnlockForCoins, 100, Currencies::COINS),
            Good("reward_a", Category::UnlockAsReward, 0, Currencies::REWARD),
            Good("coin_b", Category::UnlockForCoins, 200, Currencies::COINS),
            Good("key_a", Category::UnlockWithKeys, 5, Currencies::KEYS),
            Good("reward_b", Category::UnlockAsReward, 0, Currencies::REWARD)};
}

std::vector<std::string> Ids(const IShop::ItemList& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->InventoryId());
    return ids;
}

}  // namespace

TEST(SimpleShop, ShowroomGroupsGoodsByCategoryInOrderOfFirstAppearanceThenDesignerOrder) {
    ShopFixture fixture(MixedGoods());
    // Owned before the shop opens, so the first listing must already show it unlocked.
    fixture.profile.AddItem("coin_b", 1);
    fixture.Shop().Open();

    EXPECT_THAT(fixture.ItemIds(), ElementsAre("coin_a", "coin_b", "reward_a", "reward_b", "key_a"));
    // With coins, rewards and keys appearing in that order, 1 gives the reward goods and 2 the key
    // goods.
    EXPECT_THAT(Ids(fixture.Shop().GetCategoryItems(1)), ElementsAre("reward_a", "reward_b"));
    EXPECT_THAT(Ids(fixture.Shop().GetCategoryItems(2)), ElementsAre("key_a"));

    const IShopItem& owned = fixture.Item("coin_b");
    EXPECT_FALSE(owned.IsLocked());
    EXPECT_FLOAT_EQ(owned.Cost(), 200.0f);
    EXPECT_EQ(owned.CurrencyType(), "coins");
    EXPECT_EQ(owned.IconResourceUri(), "Icons/coin_b");
    EXPECT_EQ(owned.PreviewResourceUri(), "Previews/coin_b");
    EXPECT_TRUE(fixture.Item("coin_a").IsLocked()) << "the designer flag is not what counts";
}

TEST(SimpleShop, ShowroomFollowsTheProfileWhileOpenAndNotAfterClose) {
    ShopFixture fixture(MixedGoods());
    int updates = 0;
    // Subscribed before Open, so the listing made on opening is counted as the first update.
    Engine::Subscription counted = fixture.Shop().OnShowroomUpdated().Subscribe([&] { ++updates; });
    fixture.Shop().Open();
    EXPECT_EQ(updates, 1);

    fixture.profile.AddItem("key_a", 1);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(fixture.Item("key_a").IsLocked());

    fixture.Shop().Close();
    fixture.profile.AddItem("coin_a", 1);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(fixture.Item("coin_a").IsLocked()) << "a closed shop keeps its last showroom";

    fixture.Shop().Open();
    fixture.Shop().Open();  // opened twice: still one relisting per change
    // Reset after both calls to Open, so only the coming profile change is counted. A second
    // handler left by the repeated Open would make it 2.
    updates = 0;
    fixture.profile.AddItem("reward_a", 1);
    EXPECT_EQ(updates, 1);
}

TEST(SimpleShop, ContentGapsFailWithTheirNames) {
    ShopFixture fixture({Good("coin_a", Category::UnlockForCoins, 100, Currencies::COINS),
                         Good("undescribed", Category::UnlockForCoins, 100, Currencies::COINS)});
    // Removes the description of "undescribed", the last good, before the first call to Shop()
    // builds the shop.
    fixture.descriptions.pop_back();
    try {
        fixture.Shop().Open();
        FAIL() << "listing a good without a description must fail";
    } catch (const ShopError& error) {
        EXPECT_THAT(error.what(), HasSubstr("undescribed"));
    }

    ShopFixture complete({Good("coin_a", Category::UnlockForCoins, 100, Currencies::COINS)});
    complete.Shop().Open();
    // Only one category is listed here, so 2 has no goods to return.
    EXPECT_THROW(complete.Shop().GetCategoryItems(2), ShopError);
}
