/*
 * Checks which overlay the UI manager shows as level states and drags come in. The rig gives one
 * manager four recording overlays, and the tests raise the static game events that the manager
 * listens to. The result is read in two ways: active objects tell what is visible, and a shared
 * journal tells in which order overlays were hidden and shown. A debug switch hides the whole
 * interface, and the last test follows how each event behaves while it is off.
 */
#include <string>
#include <vector>

#include "game/level/LevelController.h"
#include "game/throwing/BezieControll.h"
#include "game/ui/screens/BaseScreen.h"
#include "game/ui/screens/UIManager.h"
#include "tests/game/ui/support/UiFixture.h"

using Bowling::LevelState;
using Bowling::ScreenType;

namespace {

/// An overlay that writes down what happened to it.
class RecordingScreen : public Bowling::BaseScreen {
  public:
    // Belongs to the fixture and has to be set before the first Show or Hide, since both write
    // through it without a check.
    std::vector<std::string>* journal = nullptr;
    void Show() override {
        journal->push_back("show " + GetGameObject().GetName());
        BaseScreen::Show();
    }
    void Hide(std::function<void()> onComplete) override {
        // The entry is written before the base class runs, so the order holds even if the
        // completion shows the next overlay at once.
        journal->push_back("hide " + GetGameObject().GetName());
        BaseScreen::Hide(std::move(onComplete));
    }
};

class UIManagerTest : public GameTests::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& root = Rect("UI");
        // The first pair is written out in full so that the compiler can deduce the element type;
        // the other braces then convert to it.
        for (const auto& [name, type] : {std::pair{"Menu", ScreenType::Menu},
                                         {"Game", ScreenType::Game},
                                         {"End", ScreenType::End},
                                         {"Dead", ScreenType::Dead}}) {
            auto& rect = Rect(name, &root);
            auto& screen = rect.GetGameObject().AddComponent<RecordingScreen>();
            screen.screenType = type;
            screen.journal = &journal;
            screens.push_back(&screen);
            Finish(rect);
        }
        manager = &root.GetGameObject().AddComponent<Bowling::UIManager>();
        // The manager gets its overlays before it is finished itself, and they are finished before
        // it.
        for (auto* screen : screens) manager->allScreens.emplace_back(screen);
        Finish(root);
        // Starting up may already have hidden or shown overlays, so those entries are dropped and
        // tests begin with an empty journal.
        journal.clear();
    }

    /// The overlays whose objects are active, by name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (auto* screen : screens) {
            if (screen->GetGameObject().IsActiveSelf()) names.push_back(screen->GetGameObject().GetName());
        }
        return names;
    }

    std::vector<RecordingScreen*> screens;
    Bowling::UIManager* manager = nullptr;
    std::vector<std::string> journal;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(UIManagerTest, StartsWithEveryOverlayHiddenAndPublishesItself) {
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Bowling::UIManager::Instance.Get(), manager);
    EXPECT_TRUE(manager->IsUiShow());
}

TEST_F(UIManagerTest, FollowsTheLevelStateAndTheDragStart) {
    // The steps build on one another, so their order matters. Run leaves the menu up, for example,
    // and it is the drag after it that brings the game overlay.
    const struct {
        const char* step;
        std::function<void()> act;
        Names shown;
    } steps[] = {
        {"spawn", [] { Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Spawn); }, {"Menu"}},
        {"run", [] { Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Run); }, {"Menu"}},
        {"drag", [] { Bowling::BezieControll::OnBallDragStart.Invoke(); }, {"Game"}},
        {"lose", [] { Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Lose); }, {"Dead"}},
        {"reborn", [] { Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Reborn); }, {"Menu"}},
        {"drag", [] { Bowling::BezieControll::OnBallDragStart.Invoke(); }, {"Game"}},
        {"win", [] { Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Win); }, {"End"}},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(Shown(), step.shown) << step.step;
    }
}

TEST_F(UIManagerTest, TheOldOverlayIsHiddenBeforeTheNewOneIsShown) {
    Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Spawn);
    // Clearing drops the entries of the menu's own appearance, so the journal holds just the
    // switch caused by the drag.
    journal.clear();
    Bowling::BezieControll::OnBallDragStart.Invoke();
    EXPECT_EQ(journal, (Names{"hide Menu", "show Game"}));
    EXPECT_EQ(manager->CurrentScreenType(), ScreenType::Game);
}

TEST_F(UIManagerTest, ASwitchToATypeNoOverlayHasLeavesNothingShown) {
    Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Spawn);
    // The current menu is hidden first, and no overlay has the type None, so nothing takes its
    // place.
    manager->HideCurrentAndShow(ScreenType::None);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(UIManagerTest, WhileHiddenDragsShowNothingButWinsAndLossesStillShowTheirOverlays) {
    Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Spawn);
    // This call flips the switch each time: here it hides the interface, and the second call below
    // shows it again.
    manager->Debug_UpdateUI();
    EXPECT_FALSE(manager->IsUiShow());
    EXPECT_TRUE(Shown().empty()) << "hiding the interface hides the menu";

    Bowling::BezieControll::OnBallDragStart.Invoke();
    EXPECT_TRUE(Shown().empty()) << "a drag while hidden switches to nothing";
    // The manager still records Game as the current type although no object is active, so the type
    // alone does not tell what is visible.
    EXPECT_EQ(manager->CurrentScreenType(), ScreenType::Game);

    Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Win);
    EXPECT_EQ(Shown(), Names{"End"}) << "the win row ignores the switch";
    // The spawn hides the end overlay even though no menu may replace it, so the screen is empty
    // again.
    Bowling::LevelController::OnLevelStateChanged.Invoke(LevelState::Spawn);
    EXPECT_TRUE(Shown().empty()) << "a spawn while hidden shows no menu";

    manager->Debug_UpdateUI();
    EXPECT_EQ(Shown(), Names{"Menu"}) << "showing the interface again brings back the menu";
}
