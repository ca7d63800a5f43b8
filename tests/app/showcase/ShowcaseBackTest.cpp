/*
 * Checks that leaving the showcase, by its header button or by the back keys, lands in the Game
 * scene with the player's progress intact. The fixture writes a preferences file before the
 * runtime is built over the data folder, the tests leave through window events, and one shared
 * check reads level and coins from the game's own objects.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/level/LevelController.h"
#include "game/ui/hud/CoinsCountView.h"
#include "library/quests/windows/AchievementsWindow.h"
#include "tests/app/showcase/ShowcaseTestKit.h"

using namespace ShowcaseTests;

namespace {

/// The showcase over a player's progress: level 7 with 75 coins.
class ShowcaseBack : public ShowcaseInWindow {
  protected:
    void SetUp() override {
        ShowcaseInWindow::SetUp();
        // The base SetUp has already started a run on the same folder; it ends here, so it cannot
        // touch the file written next.
        runtime.reset();
        // The stream is a temporary, so the file is closed before Start() reads the folder.
        std::ofstream(data.Path() / "prefs.json")
            << R"({"Progress": {"type": "string", "value": "{\"_currentlevel\":6,\"_coinsCount\":75}"}})";
        Start();
    }
    // Asks the runtime, because the fixture's `scene` is set only in Start() and does not follow a
    // scene change.
    std::string ActiveScene() const { return runtime->GetActiveScene()->GetName(); }
    /// The game came back with the player's level and coins.
    void ExpectTheGameAsItWas() {
        ASSERT_EQ(ActiveScene(), "Game");
        Engine::Scene& game = *runtime->GetActiveScene();
        Frames(3);
        EXPECT_EQ(game.FindObjectOfType<Bowling::LevelController>()->LastCompletedLevel(), 6);
        EXPECT_EQ(game.FindObjectOfType<Bowling::CoinsCountView>(true)->Count(), 75);
    }
};

}  // namespace

TEST_F(ShowcaseBack, TheHeadersBackButtonReturnsToTheGameAsItWas) {
    Click("Showcase Canvas/Header/Back");
    Frames(2);
    ExpectTheGameAsItWas();
}

TEST_F(ShowcaseBack, TheBackKeysCloseTheOpenWindowFirstThenLeave) {
    Click(Page + "Modules/Quests/Achievements");
    Seconds(0.5);
    auto& window = Find<TorvaneCommon::Quest::AchievementsWindow>();
    ASSERT_TRUE(window.Root->IsActiveInHierarchy());
    Press(SDL_SCANCODE_ESCAPE);
    Seconds(1.0);
    EXPECT_FALSE(window.Root->IsActiveInHierarchy()) << "the window closed";
    EXPECT_EQ(ActiveScene(), "Showcase") << "and the showcase stayed";
    Press(SDL_SCANCODE_BACKSPACE);
    Frames(1);
    ExpectTheGameAsItWas();
}
