/*
 * Runs CrossPromoModel against local test servers and checks which banner it picks and what it
 * announces. A scene serves one configuration, then records the package name from each loaded
 * event and counts the nothing-to-show events. The tests either pass hand-built banners straight
 * to GetWeightedBanner, or await FetchCrossPromo first and then step on with NextBanner, which
 * works on the fetched list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "library/cross_promo/CrossPromoModel.h"
#include "tests/library/cross_promo/CrossPromoFixture.h"

using namespace CrossPromoTests;

namespace {

CrossPromoBanner Banner(std::string package, float weight) {
    CrossPromoBanner banner;
    banner.PackageName = std::move(package);
    banner.Weight = weight;
    return banner;
}

/// A model over the runtime's seeded generator, with what it announced.
struct ModelScene {
    explicit ModelScene(std::string config) {
        servers.SetConfig(200, "OK", std::move(config));
        loaded = model.OnCrossPromoLoaded.Subscribe(
            [this](const CrossPromoBanner& banner) { shown.push_back(banner.PackageName); });
        none = model.OnNoCrossPromo.Subscribe([this] { ++nothing; });
    }

    // Declaration order matters: the servers must exist before the runtime that is built on them,
    // and the runtime before the model. The subscriptions come last, so they are destroyed before
    // the model and the fields their callbacks write to.
    PromoServers servers;
    PromoRuntime promo{servers};
    CrossPromoModel model{promo.Repository(), *promo.random};
    std::vector<std::string> shown;
    int nothing = 0;
    Engine::Subscription loaded;
    Engine::Subscription none;
};

}  // namespace

TEST(CrossPromoModel, WeightsSetTheChancesAndNegativeOnesNeverWin) {
    ModelScene scene(ConfigJson({}));
    const std::vector<CrossPromoBanner> banners = {Banner("one", 1), Banner("zero", 0), Banner("three", 3),
                                                   Banner("negative", -5)};
    std::map<std::string, int> picks;
    constexpr int Draws = 20000;
    // The result is dereferenced unchecked, so each draw must yield a winner; the positive weights
    // in the list guarantee one.
    for (int i = 0; i < Draws; ++i) ++picks[scene.model.GetWeightedBanner(banners)->PackageName];
    // The positive weights add up to 4, so "one" expects 1/4 and "three" 3/4 of the draws. The
    // standard deviation of a share over 20000 draws is about 0.003, so a tolerance of 0.02 leaves
    // ample room for chance.
    EXPECT_NEAR(picks["one"] / double(Draws), 0.25, 0.02);
    EXPECT_NEAR(picks["three"] / double(Draws), 0.75, 0.02);
    // A zero weight may still win on a rare edge draw, so fewer than 20 of the 20000 are
    // tolerated, while a negative weight gets no tolerance.
    EXPECT_LT(picks["zero"], Draws / 1000);
    EXPECT_EQ(picks["negative"], 0);

    EXPECT_FALSE(scene.model.GetWeightedBanner({}));
    EXPECT_FALSE(scene.model.GetWeightedBanner({Banner("only negative", -1)}));
}

TEST(CrossPromoModel, TwoBannersAlternateAndASingleOneRepeats) {
    ModelScene two(ConfigJson({EntryJson("com.a", 1, {{"default", "A"}}), EntryJson("com.b", 5, {{"default", "B"}})}));
    two.promo.Await(two.model.FetchCrossPromo());
    ASSERT_EQ(two.shown.size(), 1u);
    // The weights are 1 and 5, so a plain weighted draw would soon repeat "com.b"; strict
    // alternation shows that the banner on display is excluded from the next choice.
    for (int i = 0; i < 8; ++i) two.model.NextBanner();
    for (size_t i = 1; i < two.shown.size(); ++i) EXPECT_NE(two.shown[i], two.shown[i - 1]) << i;
    EXPECT_TRUE(two.model.HasBanners());

    ModelScene one(ConfigJson({EntryJson("com.solo", 1, {{"default", "Solo"}})}));
    one.promo.Await(one.model.FetchCrossPromo());
    one.model.NextBanner();
    EXPECT_THAT(one.shown, ::testing::ElementsAre("com.solo", "com.solo"));
}

TEST(CrossPromoModel, NothingToShowIsAnnounced) {
    ModelScene empty(ConfigJson({}));
    empty.promo.Await(empty.model.FetchCrossPromo());
    EXPECT_EQ(empty.nothing, 1);
    EXPECT_FALSE(empty.model.HasBanners());

    // Here the list is not empty, but its sole banner has a negative weight and cannot be drawn.
    // The outcome must match that of an empty configuration: one announcement and no banner.
    ModelScene unwinnable(ConfigJson({EntryJson("com.never", -1, {{"default", "Never"}})}));
    unwinnable.promo.Await(unwinnable.model.FetchCrossPromo());
    EXPECT_EQ(unwinnable.nothing, 1);
    EXPECT_TRUE(unwinnable.shown.empty());
}
