#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/GameServices.h"
#include "app/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelController.h"
#include "game/throwing/BezieControll.h"
#include "game/ui/screens/UIManager.h"
#include "tests/engine/support/TempFolder.h"

namespace GameTests {

/// A finger tap on the middle of `button`, then one frame of `game`.
inline void TapButton(Larkspindle::HeadlessGame& game, const Engine::Button& button) {
    auto& input = game.GetRuntime().GetModule<Engine::InputSystem>();
    const auto& rect = dynamic_cast<const Engine::RectTransform&>(button.GetTransform());
    const Engine::Vector2 at = rect.GetWorldRect().Center();
    input.Enqueue({0, Engine::PointerSample::Phase::Down, at});
    input.Enqueue({0, Engine::PointerSample::Phase::Up, at});
    game.RunFrames(1);
}

/// The shipped game scene with its interface, headless, on a fresh data folder; `level` picks
/// the (zero-based) level the saved progress starts on, `ads` how the test-ad network answers
/// (no fill unless a test is about ads); `coins` and `testers` set before it start the record
/// with coins and turn testers' mode on.
class SceneFixture : public testing::Test {
  protected:
    void Load(int level = 0, const std::string& ads = "nofill") {
        if (level > 0 || coins > 0) {
            std::ofstream(data.Path() / "prefs.json")
                << R"({"Progress": {"type": "string", "value": "{\"_currentlevel\":)" << level
                << R"(,\"_coinsCount\":)" << coins << R"(}"}})";
        }
        Larkspindle::GameServiceOptions services;
        services.ads = ads;
        services.testers = testers;
        game = std::make_unique<Larkspindle::HeadlessGame>(LARKSPINDLE_ASSETS_DIR, data.Path(), 3,
                                                           services);
        game->LoadScene("Game");
        game->RunFrames(2);
        scene = game->GetRuntime().GetActiveScene();
        controller = scene->FindObjectOfType<Bowling::LevelController>();
        manager = Bowling::UIManager::Instance.Get();
    }
    void TearDown() override {
        game.reset();
        Bowling::BezieControll::LockInput = false;
    }

    void RunSeconds(float seconds) { game->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    void Tap(const Engine::Button& button) { TapButton(*game, button); }

    /// The shown overlay's type, None when nothing is shown.
    Bowling::ScreenType Showing() const {
        const Bowling::BaseScreen* screen = manager ? manager->CurrentScreen() : nullptr;
        return screen && screen->GetGameObject().IsActiveInHierarchy() ? screen->GetScreenType()
                                                                       : Bowling::ScreenType::None;
    }

    template <class T>
    T& Find() {
        T* found = scene->FindObjectOfType<T>(true);
        if (!found) throw std::runtime_error("the game scene lacks a component");
        return *found;
    }

    EngineTests::TempFolder data;
    int coins = 0;
    bool testers = false;
    std::unique_ptr<Larkspindle::HeadlessGame> game;
    Engine::Scene* scene = nullptr;
    Bowling::LevelController* controller = nullptr;
    Bowling::UIManager* manager = nullptr;
};

}  // namespace GameTests
