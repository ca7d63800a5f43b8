// What the game's interface costs a frame: laying out and listing the quads of every canvas of
// the game scene (menu with the tutorial hand, HUD, captions) while nothing changes, and while a
// caption and the coin counter animate (each coin also saves the progress record, as it must);
// and a whole frame of the scene with and without its interface canvas.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/announcers/StrikeAnnouncer.h"
#include "game/ui/hud/CoinsCountView.h"
#include "game/ui/screens/UIManager.h"

namespace {

/// The game scene, headless, on the menu overlay.
struct GameScene {
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("larkspindle-ui-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Larkspindle::HeadlessGame> game;

    GameScene() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        game = std::make_unique<Larkspindle::HeadlessGame>(LARKSPINDLE_ASSETS_DIR, data, 1);
        game->LoadScene("Game");
        game->RunFrames(30);
    }
    ~GameScene() {
        game.reset();
        std::filesystem::remove_all(data);
    }
    Engine::UiSystem& Ui() { return game->GetRuntime().GetModule<Engine::UiSystem>(); }
};

void BM_InterfaceAtRest(benchmark::State& state) {
    GameScene scene;
    for (auto _ : state) scene.Ui().BuildDrawList();
}
BENCHMARK(BM_InterfaceAtRest);

void BM_InterfaceAnimating(benchmark::State& state) {
    GameScene scene;
    Engine::Scene& active = *scene.game->GetRuntime().GetActiveScene();
    auto* strike = active.FindObjectOfType<Bowling::StrikeAnnouncer>(true);
    auto* coins = active.FindObjectOfType<Bowling::CoinsCountView>(true);
    int frame = 0;
    for (auto _ : state) {
        // A caption every two seconds and a coin every ten frames keep text and tweens busy.
        if (frame % 120 == 0) strike->Show();
        if (frame % 10 == 0) coins->AddCoins(1);
        scene.game->RunFrames(1);
        ++frame;
    }
}
BENCHMARK(BM_InterfaceAnimating);

void BM_SceneFrameWithInterface(benchmark::State& state) {
    GameScene scene;
    for (auto _ : state) scene.game->RunFrames(1);
}
BENCHMARK(BM_SceneFrameWithInterface);

void BM_SceneFrameWithoutInterface(benchmark::State& state) {
    GameScene scene;
    Bowling::UIManager::Instance->GetGameObject().SetActive(false);
    for (auto _ : state) scene.game->RunFrames(1);
}
BENCHMARK(BM_SceneFrameWithoutInterface);

}  // namespace

BENCHMARK_MAIN();
