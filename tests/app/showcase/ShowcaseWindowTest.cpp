/*
 * Drives the showcase in a real window with mouse clicks and wheel turns sent through SDL's event
 * queue. One test follows an achievement from logged events through its claim to the wallet, the
 * save files and a second run on the same data; the other scrolls the page. Engine time moves only
 * as the tests run frames, so they run half a second of them for a window to open or close.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/quests/notifications/QuestNotificationView.h"
#include "library/quests/windows/AchievementItem.h"
#include "library/quests/windows/AchievementsWindow.h"
#include "library/save/SaveFileReader.h"
#include "tests/app/showcase/ShowcaseTestKit.h"

using namespace ShowcaseTests;
using TorvaneCommon::Quest::AchievementItem;
using TorvaneCommon::Quest::AchievementsWindow;
using TorvaneCommon::Quest::QuestNotificationView;

namespace {

const std::string Events = Page + "Events/";

Engine::Json Saved(const std::string& text) {
    return TorvaneCommon::SaveSystem::SaveFileReader::Parse(text);
}

}  // namespace

TEST_F(ShowcaseInWindow, EventsLoggedWithItsButtonsAreClaimedWithTheMouseAndSaved) {
    // "Knock down 10 pins", the first achievement, is reached with two clicks of "+5".
    Click(Events + "TestType/Plus5");
    Click(Events + "TestType/Plus5");
    auto& notification = Find<QuestNotificationView>();
    EXPECT_EQ(notification._header->text, "ACHIEVEMENT UNLOCKED");
    EXPECT_EQ(notification._description->text, "Knock down 10 pins");
    Click(Events + "TestType1/Param");

    Click(Page + "Modules/Quests/Achievements");
    Seconds(0.5);
    auto& window = Find<AchievementsWindow>();
    ASSERT_TRUE(window.Root->IsActiveSelf());
    AchievementItem& first = *window.GetItems().front();
    ASSERT_TRUE(first._claimButton->GetGameObject().IsActiveSelf());
    // Claiming moves the same item on to its next stage, so the reference taken before the click
    // now shows the goal of 50 pins.
    Click(*first._claimButton);
    EXPECT_EQ(first._description->text, "Knock down 50 pins");
    EXPECT_EQ(At("Showcase Canvas/Header/Wallet/Coins/Amount").GetComponent<Engine::Text>()->text,
              "50");
    Click(*window._backButton);
    Seconds(0.5);
    EXPECT_FALSE(window.Root->IsActiveSelf());
    Click(Page + "Tools/AddKeys");

    // The run is still going when the files are read, so the test relies on the loss of focus to
    // have them written.
    runtime->SendApplicationFocus(false);
    const Engine::Json achievements = Saved(SavedFile("AchievementsData.sav"))["Achievements"];
    // The ten pins were used up by the first stage: the count is back at 0 and the stage has gone
    // from 0 to 1.
    EXPECT_EQ(achievements["1"]["Value"], 0);
    EXPECT_EQ(achievements["1"]["Stage"], 1);
    EXPECT_EQ(achievements["3"]["Value"], 1) << "the golden pin, logged with its parameter";
    const Engine::Json inventory = Saved(SavedFile("UserInventory.sav"))["_inventoryItems"];
    EXPECT_EQ(inventory["coins"], 50);
    EXPECT_EQ(inventory["keys"], 5);
    const Engine::Json daily = Saved(SavedFile("DailyQuestData.sav"));
    // The test's clock has not moved since the start, so the refresh is exactly one day, 86400
    // seconds, after its present value.
    EXPECT_EQ(daily["RefreshTime"], clock.seconds + 86400) << "drawn on the first frame";
    int counted = 0;
    for (const auto& [id, quest] : daily["ActiveQuests"].items()) {
        // The type marker sits among the quests under a key of its own and is not one of them.
        if (id == "$type") continue;
        ++counted;
        EXPECT_TRUE(quest.contains("Progress")) << id;
    }
    EXPECT_EQ(counted, 3) << "two warm-up quests and one challenge";

    // The next run reads it all back.
    Restart();
    Click(Page + "Modules/Quests/Achievements");
    Seconds(0.5);
    // Looked up again, because Restart destroyed the objects that `window` and `first` refer to.
    AchievementItem& again = *Find<AchievementsWindow>().GetItems().front();
    EXPECT_EQ(again._description->text, "Knock down 50 pins");
    EXPECT_EQ(again._progressBar->ScoreLabel->text, "0/50");
    EXPECT_EQ(At("Showcase Canvas/Header/Wallet/Keys/Amount").GetComponent<Engine::Text>()->text,
              "5");
}

TEST_F(ShowcaseInWindow, ThePageScrollsWithTheMouseWheelUnderThePointer) {
    auto& page = *At("Showcase Canvas/Page").GetComponent<Engine::ScrollRect>();
    ASSERT_FLOAT_EQ(page.GetVerticalNormalizedPosition(), 1.0f) << "it opens at the top";
    const auto turn = [this](float notches) {
        int width = 0;
        int height = 0;
        window->GetSize(width, height);
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        // The whole-number field drops fractions, so the precise one carries the exact turn as
        // well.
        wheel.wheel.y = static_cast<Sint32>(notches);
        wheel.wheel.preciseY = notches;
        wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        // The wheel acts on what lies under the pointer, so the event places it mid-window, over
        // the page.
        wheel.wheel.mouseX = width / 2;
        wheel.wheel.mouseY = height / 2;
        ASSERT_EQ(SDL_PushEvent(&wheel), 1) << SDL_GetError();
        Frames(2);
    };
    turn(-3.0f);
    const float down = page.GetVerticalNormalizedPosition();
    EXPECT_LT(down, 0.9f) << "towards the user: further down the page";
    turn(1.0f);
    EXPECT_GT(page.GetVerticalNormalizedPosition(), down);
    // Far more than the two notches still left to the top, so the position must stop at 1.
    turn(20.0f);
    EXPECT_FLOAT_EQ(page.GetVerticalNormalizedPosition(), 1.0f) << "and no further than the top";
}
