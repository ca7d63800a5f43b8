/*
 * Tests the coin counter in the HUD: how it formats numbers, animates gains and relates to the
 * saved progress. The fixture gives the view a label and the progress service before finishing it.
 * Tests then call the view's methods and compare its label, its own count and the record, since
 * the count changes at once while the label may lag behind.
 */
#include <string>
#include <vector>

#include "game/ui/hud/CoinsCountView.h"
#include "tests/game/ui/support/UiFixture.h"

using Bowling::CoinsCountView;

namespace {

class CoinsCountViewTest : public GameTests::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& rect = Rect("Coins");
        auto& text = Rect("Count", &rect).GetGameObject().AddComponent<Engine::Text>();
        view = &rect.GetGameObject().AddComponent<CoinsCountView>();
        view->_coinsCount = &text;
        view->bounceAnimationInfo.duration = 0.1f;
        view->Construct(*progress);
        Finish(rect);
        // The label sits on a child object with its own rect, which needs finishing too. The cast
        // to a reference throws if that transform is not a `RectTransform`.
        Finish(dynamic_cast<Engine::RectTransform&>(text.GetTransform()));
        label = &text;
    }
    std::string Shown() const { return label->GetText(); }

    CoinsCountView* view = nullptr;
    Engine::Text* label = nullptr;
};

}  // namespace

TEST(CoinsCountViewFormat, GroupsInThreesWithTheRussianNoBreakSpace) {
    const std::string nbsp = "\u00A0";
    const struct {
        int value;
        std::string shown;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1" + nbsp + "000"},
        {1234567, "1" + nbsp + "234" + nbsp + "567"},
        {-1234567, "-1" + nbsp + "234" + nbsp + "567"},
    };
    // The cases cover the edge at 1000, where the first separator appears, and a negative value,
    // whose sign must not count towards a group of three.
    for (const auto& c : cases) EXPECT_EQ(CoinsCountView::FormatGrouped(c.value), c.shown) << c.value;
}

TEST_F(CoinsCountViewTest, LoadsTheRecordsCoinsAndShowsThemGrouped) {
    progress->Progress().SetCoins(1234567);
    view->LoadCoinsCount();
    EXPECT_EQ(view->Count(), 1234567);
    EXPECT_EQ(Shown(), CoinsCountView::FormatGrouped(1234567));
}

TEST_F(CoinsCountViewTest, SeveralCoinsCountUpForASecondWithUngroupedIntermediateValues) {
    progress->Progress().SetCoins(1990);
    view->LoadCoinsCount();
    view->AddCoins(20);
    EXPECT_EQ(progress->Progress().Coins(), 2010) << "the record takes the coins at once";
    EXPECT_EQ(view->Count(), 2010);
    EXPECT_EQ(store->GetInt(CoinsCountView::CoinsKey), 2010) << "mirrored under \"Coins\"";

    std::vector<int> seen;
    for (int frame = 0; frame < 50; ++frame) {
        RunFrames(1);
        // `stoi` stops at the first character that is not a digit, so a grouped 2010 would read as
        // 2. The next check rules separators out.
        seen.push_back(std::stoi(Shown()));
        EXPECT_EQ(Shown().find("\u00A0"), std::string::npos) << "no separators while counting";
    }
    EXPECT_GE(seen.front(), 1990);
    // Index 29 is the thirtieth of 60 frames: 1990 + 20 × 30/60 = 2000.
    EXPECT_NEAR(seen[29], 2000, 1) << "half way after half a second";
    EXPECT_LT(seen.back(), 2010) << "still counting after 50 of the 60 frames";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    // Brings the total to 65 frames, past the one-second count.
    RunFrames(15);
    EXPECT_EQ(Shown(), CoinsCountView::FormatGrouped(2010)) << "the end value, grouped";
}

TEST_F(CoinsCountViewTest, SingleCoinsStepByOneAndBounce) {
    view->LoadCoinsCount();
    for (int coin = 1; coin <= 20; ++coin) {
        view->AddCoins(1);
        EXPECT_EQ(Shown(), CoinsCountView::FormatGrouped(coin));
        // Three frames are about 0.05 s, the middle of the 0.1 s bounce, when the view should be
        // enlarged.
        RunFrames(3);
        EXPECT_GT(view->GetTransform().GetLocalScale().x, 1.0f) << "coin " << coin << " bounces";
    }
    EXPECT_EQ(progress->Progress().Coins(), 20);
    RunFrames(30);
    EXPECT_FLOAT_EQ(view->GetTransform().GetLocalScale().x, 1.0f) << "back at rest";
}

TEST_F(CoinsCountViewTest, RemovingCoinsLeavesTheRecordAlone) {
    progress->Progress().SetCoins(50);
    view->LoadCoinsCount();
    // Only the displayed count drops, from 50 to 49; the saved record must stay at 50.
    view->RemoveCoins(1);
    EXPECT_EQ(view->Count(), 49);
    EXPECT_EQ(progress->Progress().Coins(), 50);
}
