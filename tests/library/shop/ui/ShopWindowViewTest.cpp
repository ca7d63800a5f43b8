/*
 * Exercises a shop window from listing to purchase: a list of goods goes into a fixture, the
 * window is shown for a player profile, and clicks or unlock calls are followed by checks on
 * selection, highlighted cells, preview, wallet and equipped item. Tests that can begin with an
 * open window use a struct whose constructor calls Show. Those that must first change the profile,
 * the icon files or the scroll view build the fixture directly and call Show themselves.
 * Parameterised suites cover grid filling and price display, and the closing tests cover cost
 * formatting and icon loading from PNG files on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/ui/ScrollRect.h"
#include "library/profile/Currencies.h"
#include "library/shop/ShopError.h"
#include "tests/engine/support/PrintedCaseName.h"
#include "tests/library/shop/ui/ShopWindowFixture.h"

using namespace ShopTests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TorvaneCommon::UserProfile::Currencies;

namespace {

std::vector<std::shared_ptr<const IShopInventoryItem>> Goods(int count) {
    // The order matters because callers take a prefix. "lava" is second, so it sits at index 1 in
    // any list of two or more, and "mint" comes last so that the full list shows coin goods being
    // regrouped.
    const std::vector<std::shared_ptr<const IShopInventoryItem>> all = {
        Good("default_skin", Category::UnlockForCoins, 0, Currencies::COINS),
        Good("lava", Category::UnlockForCoins, 300, Currencies::COINS),
        Good("comet", Category::UnlockAsReward, 0, Currencies::REWARD),
        Good("crown", Category::UnlockWithKeys, 5, Currencies::KEYS),
        Good("aurora", Category::UnlockAsReward, 0, Currencies::REWARD),
        Good("mint", Category::UnlockForCoins, 150, Currencies::COINS)};
    // `count` must be 0 to 6; it is not clamped, and a larger value would read past the end of
    // `all`.
    return {all.begin(), all.begin() + count};
}

/// A window over `goods` goods and `cells` cells, shown for a player owning the default skin.
struct ShownWindow : ShopWindowFixture {
    ShownWindow(int goods = 6, size_t cells = 6) : ShopWindowFixture(Goods(goods), cells) {
        // Ownership is recorded before Show, so the first listing already sees the skin as owned.
        profile.AddItem("default_skin", 1);
        window->Show(Shop(), profile);
    }
};

}  // namespace

TEST(ShopWindowView, ShowSelectsTheCurrentItemAndDrawsItsPreview) {
    ShownWindow shown;
    EXPECT_TRUE(shown.window->GetGameObject().IsActiveSelf());
    ASSERT_NE(shown.window->SelectedItem(), nullptr);
    EXPECT_EQ(shown.window->SelectedItem()->InventoryId(), "default_skin");
    EXPECT_THAT(shown.Highlighted(), ElementsAre("default_skin"));
    EXPECT_EQ(shown.PreviewName(), "default_skin(Clone)");
    const Engine::Transform* preview = &shown.drawer->Preview()->GetTransform();
    EXPECT_EQ(preview->GetParent(), shown.drawer->Root.Get());
    EXPECT_EQ(preview->GetLocalPosition(), Engine::Vector3(0.0f)) << "the template sat 2 up";
}

struct GridCase {
    int goods;
    size_t cells;
    std::vector<std::string> shown;
    size_t hiddenCells;
};

// GoogleTest finds this overload through argument-dependent lookup, so it has to stay in the same
// namespace as GridCase.
void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.goods << " goods in " << c.cells << " cells";
}

class GridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTest, FillsCellsInShowroomOrderAndHidesTheRest) {
    const GridCase& c = GetParam();
    ShownWindow shown(c.goods, c.cells);
    std::vector<std::string> ids;
    size_t hidden = 0;
    // Walks the cells in grid order, so `ids` checks the sequence as well as the set. Only active
    // cells are asked for their item; with 4 goods in 6 cells, the last 2 are just counted as
    // hidden.
    for (ShopListElement* element : shown.elements) {
        if (element->GetGameObject().IsActiveSelf()) {
            ids.push_back(element->Item()->InventoryId());
        } else {
            ++hidden;
        }
    }
    EXPECT_EQ(ids, c.shown);
    EXPECT_EQ(hidden, c.hiddenCells);
}

// The second case shows that the showroom order is not the order of the list: "mint" is last of
// the six goods but takes the third cell, ahead of "comet", because coin goods are grouped first.
// With 4 cells, "crown" and "aurora" get none.
INSTANTIATE_TEST_SUITE_P(
    Sizes, GridTest,
    ::testing::Values(GridCase{4, 6, {"default_skin", "lava", "comet", "crown"}, 2},
                      GridCase{6, 4, {"default_skin", "lava", "mint", "comet"}, 0}),
    EngineTests::PrintedCaseName<GridCase>);

TEST(ShopWindowView, SelectingALockedGoodPreviewsItWithoutEquipping) {
    ShownWindow shown;
    shown.Click("lava");
    EXPECT_THAT(shown.Highlighted(), ElementsAre("lava"));
    EXPECT_EQ(shown.PreviewName(), "lava(Clone)");
    EXPECT_EQ(shown.profile.CurrentItemId(), "default_skin");

    // Closing with a locked good still selected must not equip it, and must also drop the preview
    // object.
    shown.window->Hide();
    EXPECT_EQ(shown.profile.CurrentItemId(), "default_skin");
    EXPECT_FALSE(shown.window->GetGameObject().IsActiveSelf());
    EXPECT_EQ(shown.drawer->Preview(), nullptr);
}

TEST(ShopWindowView, SelectingAnOwnedGoodEquipsItAtOnceAndClosingKeepsIt) {
    ShownWindow shown;
    // Added after Show, so the click has to honour ownership gained while the window is already
    // open.
    shown.profile.AddItem("mint", 1);
    shown.Click("mint");
    EXPECT_EQ(shown.profile.CurrentItemId(), "mint");
    shown.window->Hide();
    EXPECT_EQ(shown.profile.CurrentItemId(), "mint");

    // Showing again starts from the equipped good, with its preview drawn again.
    shown.window->Show(shown.Shop(), shown.profile);
    EXPECT_EQ(shown.window->SelectedItem()->InventoryId(), "mint");
    EXPECT_EQ(shown.PreviewName(), "mint(Clone)");
}

TEST(ShopWindowView, ReselectingTheSelectedGoodDoesNotRedrawThePreview) {
    ShownWindow shown;
    shown.Click("lava");
    // This raw pointer is only compared, never dereferenced, so the check holds up even if the
    // second click were to destroy the object.
    Engine::GameObject* preview = shown.drawer->Preview();
    shown.Click("lava");
    shown.Frame();
    EXPECT_EQ(shown.drawer->Preview(), preview) << "the same instance, not destroyed";
    EXPECT_THAT(shown.Highlighted(), ElementsAre("lava"));
}

TEST(ShopWindowView, BuyingWithCoinsDebitsRelistsAndEquips) {
    ShownWindow shown;
    // "lava" costs 300, so a wallet of 500 must end at 200.
    shown.profile.TryUpdateWallet(Currencies::COINS, 500);
    shown.Click("lava");
    ASSERT_TRUE(shown.ElementOf("lava")->PriceHolder->IsActiveSelf());

    shown.window->OnUnlockClicked();
    EXPECT_EQ(shown.profile.GetCurrencyCount(Currencies::COINS), 200);
    EXPECT_EQ(shown.profile.CurrentItemId(), "lava");
    EXPECT_FALSE(shown.window->SelectedItem()->IsLocked()) << "the relisted entry is selected";
    EXPECT_THAT(shown.Highlighted(), ElementsAre("lava"));
    EXPECT_FALSE(shown.ElementOf("lava")->LockState->IsActiveSelf());
    EXPECT_FALSE(shown.ElementOf("lava")->PriceHolder->IsActiveSelf());
}

TEST(ShopWindowView, ARefusedPurchaseLeavesSelectionAndGridAlone) {
    ShownWindow shown;
    // 100 coins are short of the price of 300, so the purchase is refused and the wallet stays at
    // 100.
    shown.profile.TryUpdateWallet(Currencies::COINS, 100);
    shown.Click("lava");
    // Counting starts after Show and the click, so only updates caused by the purchase attempt are
    // seen. The counter is declared before the subscription and therefore outlives it, which keeps
    // the captured reference valid.
    int showroomUpdates = 0;
    Engine::Subscription counted =
        shown.Shop().OnShowroomUpdated().Subscribe([&] { ++showroomUpdates; });

    shown.window->OnUnlockClicked();
    EXPECT_EQ(shown.profile.GetCurrencyCount(Currencies::COINS), 100);
    EXPECT_EQ(shown.profile.CurrentItemId(), "default_skin");
    EXPECT_EQ(shown.window->SelectedItem()->InventoryId(), "lava");
    EXPECT_TRUE(shown.ElementOf("lava")->LockState->IsActiveSelf());
    EXPECT_EQ(showroomUpdates, 0);
}

TEST(ShopWindowView, RandomRewardUnlocksTheGoodTheSharedGeneratorPicks) {
    ShownWindow shown;
    // A second generator with the fixture's seed predicts the pick: a draw of 0 means "comet",
    // otherwise "aurora", following their order in the list. This works only while nothing else
    // draws from the shared generator before the unlock.
    Engine::Random expected(ShopWindowFixture::Seed);
    const std::string pick = expected.Range(0, 2) == 0 ? "comet" : "aurora";

    shown.window->OnUnlockRandomWithReward();
    // The unlock waits for the reward to be answered, so exactly one request must be pending
    // before Answer can complete it.
    ASSERT_EQ(shown.rewards.pending.size(), 1u);
    shown.rewards.Answer(true);
    EXPECT_TRUE(shown.profile.HasItem(pick));
    EXPECT_EQ(shown.profile.CurrentItemId(), pick);
    EXPECT_THAT(shown.Highlighted(), ElementsAre(pick));
    EXPECT_EQ(shown.PreviewName(), pick + "(Clone)");
}

TEST(ShopWindowView, RandomRewardWithEveryRewardGoodOwnedDoesNothing) {
    ShownWindow shown;
    shown.profile.AddItem("comet", 1);
    shown.profile.AddItem("aurora", 1);
    // The first value of a freshly seeded generator. The shared generator can return the same
    // value at the end only if neither Show nor the unlock call has drawn from it.
    const std::uint64_t before = Engine::Random(ShopWindowFixture::Seed).NextBits();

    shown.window->OnUnlockRandomWithReward();
    EXPECT_THAT(shown.rewards.pending, IsEmpty());
    EXPECT_EQ(shown.window->SelectedItem()->InventoryId(), "default_skin");
    EXPECT_EQ(shown.random.NextBits(), before) << "no number was drawn";
}

TEST(ShopWindowView, ShowFailsWhenTheCurrentItemIsNoGood) {
    // The plain fixture is used because ShownWindow would already call Show in its constructor,
    // outside the EXPECT_THROW.
    ShopWindowFixture fixture(Goods(3), 3);
    fixture.profile.SetCurrentItemId("retired_skin");
    EXPECT_THROW(fixture.window->Show(fixture.Shop(), fixture.profile),
                 TorvaneCommon::Shop::ShopError);
    EXPECT_FALSE(fixture.window->IsShown());
}

TEST(ShopWindowView, DragsThatBeginOnACellReachTheScrollView) {
    ShopWindowFixture fixture(Goods(6), 6);
    auto& scroll = fixture.scene.CreateGameObject("Scroll").AddComponent<Engine::ScrollRect>();
    fixture.window->_scrollView = &scroll;
    fixture.profile.AddItem("default_skin", 1);
    fixture.window->Show(fixture.Shop(), fixture.profile);

    Engine::PointerEventData drag;
    // The event is sent to the cell, not to the scroll view, so a change in IsDragging proves that
    // the cell passes it on.
    fixture.ElementOf("lava")->OnBeginDrag(drag);
    EXPECT_TRUE(scroll.IsDragging());
    fixture.ElementOf("lava")->OnEndDrag(drag);
    EXPECT_FALSE(scroll.IsDragging());
}

struct PriceCase {
    const char* id;
    bool owned;
    bool priceShown;
    const char* label;
};

void PrintTo(const PriceCase& c, std::ostream* out) {
    *out << c.id << (c.owned ? " owned" : " locked");
}

class PriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceTest, OnlyLockedCoinGoodsShowTheirPrice) {
    const PriceCase& c = GetParam();
    ShopWindowFixture fixture(Goods(6), 6);
    fixture.profile.AddItem("default_skin", 1);
    if (c.owned) fixture.profile.AddItem(c.id, 1);
    fixture.window->Show(fixture.Shop(), fixture.profile);
    ShopListElement& element = *fixture.ElementOf(c.id);
    EXPECT_EQ(element.ShouldShowPrice(), c.priceShown);
    EXPECT_EQ(element.PriceHolder->IsActiveSelf(), c.priceShown);
    // The lock depends on ownership alone, whatever the category, whereas the price also needs a
    // coin good.
    EXPECT_EQ(element.LockState->IsActiveSelf(), !c.owned);
    // The label is filled in even when its holder is hidden: "crown" still reads "5" and an owned
    // "lava" still reads "300".
    EXPECT_EQ(element.Cost->GetText(), c.label);
}

INSTANTIATE_TEST_SUITE_P(Cells, PriceTest,
                         ::testing::Values(PriceCase{"lava", false, true, "300"},
                                           PriceCase{"lava", true, false, "300"},
                                           PriceCase{"comet", false, false, "0"},
                                           PriceCase{"crown", false, false, "5"}),
                         EngineTests::PrintedCaseName<PriceCase>);

TEST(ShopListElement, PricesRoundHalfAwayFromZeroWithoutSeparators) {
    // 2.5 is exact in binary, so this is a true tie; rounding half to even would give "2" instead.
    EXPECT_EQ(ShopListElement::FormatCost(2.5f), "3");
    EXPECT_EQ(ShopListElement::FormatCost(2.49f), "2");
    EXPECT_EQ(ShopListElement::FormatCost(12500.0f), "12500");
}

TEST(ShopListElement, TheIconIsTheImageFileOfItsResourcePath) {
    ShopWindowFixture fixture(Goods(2), 2);
    // Four bytes for each of 6 by 3 pixels, 72 in all. Unequal sides would expose swapped width
    // and height.
    const std::vector<unsigned char> pixels(6 * 3 * 4, 200);
    std::filesystem::create_directories(fixture.assets.Root() / "Icons");
    // The last argument is the row stride, 6 pixels of 4 bytes. The writer returns 0 on failure,
    // which stops the test here rather than at a misleading icon check.
    ASSERT_TRUE(stbi_write_png((fixture.assets.Root() / "Icons/lava.png").c_str(), 6, 3, 4,
                               pixels.data(), 6 * 4));
    fixture.profile.AddItem("default_skin", 1);
    fixture.window->Show(fixture.Shop(), fixture.profile);

    const auto icon = fixture.ElementOf("lava")->ItemIcon->GetSprite();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->image, nullptr);
    EXPECT_EQ(icon->image->width, 6);
    EXPECT_EQ(icon->image->height, 3);
    EXPECT_EQ(fixture.ElementOf("default_skin")->ItemIcon->GetSprite(), nullptr)
        << "a missing file leaves the drawn shape";
}

TEST(ShopListElement, AnIconPathThatLeavesTheAssetsIsNotRead) {
    ShopWindowFixture fixture(Goods(2), 2);
    // A readable image beside the assets folder, named by a catalogue text with "../".
    const std::string outside = fixture.assets.Root().filename().string() + "-outside";
    // For an assets root named "shop", this is the sibling "shop-outside", and the icon path
    // "../shop-outside/lava" leads to it from the root.
    const std::filesystem::path folder = fixture.assets.Root().parent_path() / outside;
    std::filesystem::create_directories(folder);
    const std::vector<unsigned char> pixels(6 * 3 * 4, 200);
    // Asserting the write makes sure that a null sprite below cannot be explained by a file that
    // was never there.
    ASSERT_TRUE(stbi_write_png((folder / "lava.png").c_str(), 6, 3, 4, pixels.data(), 6 * 4));
    // Index 1 is "lava" in the two-good list. The description is swapped before Show, so the cell
    // is filled from the altered path.
    fixture.descriptions[1] =
        std::make_shared<Description>("lava", "../" + outside + "/lava", "Previews/lava");
    fixture.profile.AddItem("default_skin", 1);
    fixture.window->Show(fixture.Shop(), fixture.profile);

    EXPECT_EQ(fixture.ElementOf("lava")->ItemIcon->GetSprite(), nullptr);
    // The folder lies outside the assets root, so the test removes it itself. The check above is
    // an EXPECT, which lets this line run even when it fails.
    std::filesystem::remove_all(folder);
}
