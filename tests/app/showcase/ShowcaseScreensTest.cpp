/*
 * Opens the showcase in a real window, clicks through the achievements, daily quests and
 * notifications, and checks both the components' state and the colours on screen. Tests put the
 * save records into the state they need while a window is closed, open it, wait for its animation,
 * take a screenshot and sample pixels from the file. ShowcaseScreens supplies those steps on top
 * of the shared window fixture, and Picture turns a point of the interface into a pixel. Waiting
 * matters: a shot taken during an animation could catch the window half way.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <memory>
#include <string>

#include "engine/di/SceneContext.h"
#include "engine/ui/Text.h"
#include "library/quests/config/DailyQuestsConfig.h"
#include "library/quests/events/IEventsLogger.h"
#include "library/quests/notifications/QuestNotificationView.h"
#include "library/quests/records/AchievementsData.h"
#include "library/quests/records/DailyQuestData.h"
#include "library/quests/windows/AchievementItem.h"
#include "library/quests/windows/AchievementsWindow.h"
#include "library/quests/windows/DailyQuestItem.h"
#include "library/quests/windows/DailyQuestWindow.h"
#include "library/quests/windows/ExtraRewardContainer.h"
#include "library/save/DataContainer.h"
#include "tests/app/showcase/ShowcaseTestKit.h"

using namespace ShowcaseTests;
using namespace TorvaneCommon::Quest;
using TorvaneCommon::Quest::Scripts::Data::AchievementData;
using TorvaneCommon::Quest::Scripts::Data::AchievementsData;
using TorvaneCommon::Quest::Scripts::Data::DailyQuestData;

namespace {

// Channel values run from 0 to 255.
struct Rgb {
    int r, g, b;
};

/// A screenshot, read back to look at single pixels in the game's coordinates (origin
/// bottom-left).
class Picture {
  public:
    explicit Picture(const std::filesystem::path& file) {
        int channels = 0;
        // Asking for 3 channels makes the layout the same whatever the file holds, which At relies
        // on. When loading fails the pointer is null, so Loaded has to be true before a pixel is
        // read.
        pixels_.reset(stbi_load(file.string().c_str(), &width_, &height_, &channels, 3));
    }
    bool Loaded() const { return pixels_ != nullptr; }
    Rgb At(const Engine::Vector2& point) const {
        const int x = std::clamp(static_cast<int>(point.x), 0, width_ - 1);
        // Image rows run from the top while the game's y runs from the bottom, so the row is
        // flipped: in a picture 960 high, y 0 reads row 959 and y 959 reads row 0. Points outside
        // are moved to the nearest edge.
        const int y = std::clamp(height_ - 1 - static_cast<int>(point.y), 0, height_ - 1);
        // Three bytes per pixel, row by row. In a picture 540 wide, x 5 in row 2 starts at byte
        // (1080 + 5) * 3 = 3255. The cast keeps the product in size_t.
        const unsigned char* p = pixels_.get() + (static_cast<size_t>(y) * width_ + x) * 3;
        return {p[0], p[1], p[2]};
    }
    /// The colour at fractions `fx`, `fy` across `object`'s rectangle.
    Rgb Inside(const Engine::GameObject& object, float fx, float fy) const {
        // The object needs a RectTransform, or the cast throws. Its rectangle is used as pixels
        // directly, so the picture must have the window's size.
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(object.GetTransform());
        const Engine::Rect area = rect.GetWorldRect();
        return At({area.x + area.width * fx, area.y + area.height * fy});
    }
    /// The colour in the middle of `component`'s rectangle.
    Rgb Middle(const Engine::Component& component) const {
        return Middle(component.GetGameObject());
    }
    /// The colour in the middle of `object`'s rectangle.
    Rgb Middle(const Engine::GameObject& object) const {
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(object.GetTransform());
        const Engine::Rect area = rect.GetWorldRect();
        return At({area.x + area.width / 2, area.y + area.height / 2});
    }

  private:
    int width_ = 0;
    int height_ = 0;
    // The block comes from stb_image, so it is released with that library's own function.
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels_{nullptr, stbi_image_free};
};

bool IsGreen(Rgb c) {
    // Green must be bright and also lead the other channels: {60, 200, 90} passes, while {160,
    // 200, 150} fails because 200 is not above 160 + 60.
    return c.g > 150 && c.g > c.r + 60 && c.g > c.b + 40;
}
bool IsGrey(Rgb c) {
    // The channels must lie close together and be light: {180, 185, 190} passes, {100, 100, 100}
    // is too dark.
    return std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 25 && c.r > 150;
}

class ShowcaseScreens : public ShowcaseInWindow {
  protected:
    template <class T>
    T& Service() {
        return Find<Engine::SceneContext>().GetContainer().Resolve<T>();
    }
    AchievementsData& Achievements() {
        // A reference into the live save data, so what a test changes is what the window shows
        // when it is next opened.
        return Service<TorvaneCommon::SaveSystem::DataContainer>().GetData<AchievementsData>();
    }
    DailyQuestData& Daily() {
        return Service<TorvaneCommon::SaveSystem::DataContainer>().GetData<DailyQuestData>();
    }
    void OpenAchievements() {
        Click(Page + "Modules/Quests/Achievements");
        // 0.35 s is 21 frames, three more than the animation's 18.
        Seconds(0.35);  // "Appear" lasts 0.3 s
    }
    void OpenDaily() {
        Click(Page + "Modules/Quests/DailyQuests");
        Seconds(0.35);
    }
    template <class Window>
    void Close() {
        // The type argument picks the window, and its own back button is clicked, so the window
        // must be open and visible.
        Click(*Find<Window>()._backButton);
        Seconds(0.25);  // "Disappear" lasts 0.2 s
    }
    /// Today's quests that count `type` one short of their targets.
    void OneShortOfTarget(Quests::Config::EventType type) {
        const auto& config = Service<Quests::Config::DailyQuestsConfig>();
        // Writes go through Find by id, and a target of 15 becomes a progress of 14, so one more
        // event completes the quest.
        for (const auto& [id, quest] : Daily().ActiveQuests) {
            const auto& task = config.GetTaskById(id);
            if (task.TriggerData->EventType == type)
                Daily().ActiveQuests.Find(id)->Progress = task.TargetOf(0) - 1;
        }
    }
    /// Today's quests in window order, each with `progress[i]`.
    void SetDailyProgress(std::initializer_list<int> progress) {
        // Values are handed out until the list runs out and the remaining quests get 0: with three
        // quests, {40} gives 40, 0, 0.
        auto it = progress.begin();
        for (const auto& [id, quest] : Daily().ActiveQuests)
            Daily().ActiveQuests.Find(id)->Progress = it == progress.end() ? 0 : *it++;
    }
};

}  // namespace

TEST_F(ShowcaseScreens, TheShowcaseAndTheAchievementsWindowInEachState) {
    Click(Page + "Tools/AddCoins");
    const Picture home(Shoot("showcase"));
    ASSERT_TRUE(home.Loaded());

    OpenAchievements();
    auto& window = Find<AchievementsWindow>();
    const Picture fresh(Shoot("achievements-never-advanced"));
    AchievementItem& first = *window.GetItems().front();
    // No record has been added yet at this point, so the first item must show its disabled button.
    EXPECT_TRUE(IsGrey(fresh.Middle(*first._disabledClaimButton))) << "no claim yet";
    Close<AchievementsWindow>();

    Achievements().Achievements.Add(1, AchievementData{10, 0, 0});
    Achievements().Achievements.Add(3, AchievementData{12, 0, 1});
    // The records for ids 1 and 3 were added while the window was closed; they appear as items 0
    // and 2.
    OpenAchievements();
    const Picture ready(Shoot("achievements-ready"));
    EXPECT_TRUE(IsGreen(ready.Middle(*window.GetItems()[0]->_claimButton)));
    EXPECT_TRUE(IsGreen(ready.Middle(*window.GetItems()[2]->_claimButton)));

    Click(*window.GetItems()[2]->_claimButton);  // the last stage of the golden pin
    Seconds(0.1);
    // Taken from the list again after the claim instead of keeping a reference from before it.
    AchievementItem& done = *window.GetItems()[2];
    EXPECT_EQ(done._description->text, "Completed");
    const Picture completed(Shoot("achievements-completed"));
    EXPECT_TRUE(IsGreen(completed.Middle(*done._completeAchievementRoot))) << "the check mark";
    Close<AchievementsWindow>();
}

TEST_F(ShowcaseScreens, TheDailyWindowFromTheFirstDrawToTheCollectedBonus) {
    Click(Page + "Events/TestType/Plus5");
    // Moves the clock on by 8045 seconds; it does not advance with the frames.
    clock.seconds += 2 * 3600 + 14 * 60 + 5;  // some time into the day
    Frames(1);
    OpenDaily();
    auto& window = Find<DailyQuestWindow>();
    // An assertion that stops the test, because the items are indexed further down.
    ASSERT_EQ(window.GetItems().size(), 3u);
    Shoot("daily-first-day");
    Close<DailyQuestWindow>();

    // One quest well past its target, the others short of theirs: no bonus yet.
    SetDailyProgress({40, 1, 0});
    OpenDaily();
    DailyQuestItem& past = *window.GetItems()[0];
    const std::string count = past._progressBar->ScoreLabel->text;
    // Takes the part after the slash, "15" from "15/15", so the check holds whichever quest was
    // drawn first and whatever its target is.
    const std::string target = count.substr(count.find('/') + 1);
    EXPECT_EQ(count, target + "/" + target) << "a count past the target shows the target";
    const Picture partial(Shoot("daily-past-full"));
    // This reference is used again after the window has been closed and reopened, so the window
    // has to keep the same container object.
    ExtraRewardContainer& bonus = *window._extraRewardContainer;
    EXPECT_TRUE(IsGrey(partial.Middle(*bonus._disabledClaimButton)));
    EXPECT_FALSE(bonus._claimButton->GetGameObject().IsActiveSelf());
    Click(*past._claimButton);
    Close<DailyQuestWindow>();

    // The first quest was claimed above and still counts towards the bonus.
    SetDailyProgress({40, 100, 100});
    OpenDaily();
    EXPECT_TRUE(bonus._claimButton->GetGameObject().IsActiveSelf()) << "every quest is complete";
    const Picture complete(Shoot("daily-all-complete"));
    // Beside the caption, on the button's face.
    const Rgb orange = complete.Inside(bonus._claimButton->GetGameObject(), 0.08f, 0.6f);
    // Strong red with weak blue rules out the grey of the disabled button, whose channels lie
    // close together.
    EXPECT_GT(orange.r, 200);
    EXPECT_LT(orange.b, 120);

    Click(*bonus._claimButton);
    EXPECT_TRUE(bonus.IsClaimed());
    const Picture collected(Shoot("daily-bonus-collected"));
    EXPECT_TRUE(IsGreen(collected.Middle(*bonus._checkMark)));
    Close<DailyQuestWindow>();

    // The next day: the clock skips ahead, new quests, a new bonus.
    Click(Page + "Tools/SkipDay");
    Frames(2);
    EXPECT_EQ(At(Page + "Tools/ClockStatus").GetComponent<Engine::Text>()->text,
              "Clock offset: +24 h");
    OpenDaily();
    // The same container as yesterday, now with its claim cleared.
    EXPECT_FALSE(bonus.IsClaimed());
    Shoot("daily-next-day");
}

TEST_F(ShowcaseScreens, NotificationsOfBothKindsPopUpOneAfterTheOther) {
    auto& view = Find<QuestNotificationView>();
    // Reaches a daily quest of 15 pins and the achievement of 10 in one go.
    Achievements().Achievements.Add(1, AchievementData{9, 0, 0});
    OneShortOfTarget(Quests::Config::EventType::TestType);
    // One click takes the achievement from 9 to 10 and the quest from 14 to 15, so both
    // notifications are due at once.
    Click(Page + "Events/TestType/Plus1");
    Seconds(0.5);
    EXPECT_EQ(view._header->text, "ACHIEVEMENT UNLOCKED");
    const Picture achievement(Shoot("notification-achievement"));
    const Rgb banner = achievement.Middle(*view._description);
    EXPECT_LT(banner.r, 120) << "the dark banner is on screen";
    // About 2.9 s after the click the first notification must have given way to the second in the
    // same view.
    Seconds(2.4);
    EXPECT_EQ(view._header->text, "MISSION UNLOCKED");
    Shoot("notification-mission");
}
