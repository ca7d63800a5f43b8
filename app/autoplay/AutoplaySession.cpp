/*
 * Sets up an unattended run by building one game object that holds the player, the report and the
 * screen presser, and sizes the run's frame limit. Both functions take the attempt count from the
 * same helper, so the limit grows with the number of attempts the report waits for.
 */
#include "app/autoplay/AutoplaySession.h"

#include <cstdio>
#include <stdexcept>

#include "app/LaunchOptions.h"
#include "app/autoplay/AutoplayReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/AutoplayScreens.h"
#include "game/level/LevelController.h"

namespace Larkspindle {

namespace {

// Zero and negative counts both fall back to the default, so the report gets a positive count.
int PlannedAttempts(const LaunchOptions& options) {
    return options.levels > 0 ? options.levels : DefaultAutoplayAttempts;
}

}  // namespace

void StartAutoplay(Engine::Runtime& runtime, const LaunchOptions& options) {
    Engine::Scene* scene = runtime.GetActiveScene();
    if (!scene) throw std::runtime_error("autoplay needs a loaded game scene");
    Engine::GameObject& player = scene->CreateGameObject("Autoplay");
    player.AddComponent<Bowling::AutoPlayer>().skill = options.skill;
    auto& report = player.AddComponent<AutoplayReport>();
    report.Configure(PlannedAttempts(options), options.reportFile, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Flushing per line lets a reader on a pipe see each verdict as it happens.
        std::fflush(stdout);
    });
    report.Follow(player.AddComponent<Bowling::AutoplayScreens>());
}

int AutoplayFrameBudget(const LaunchOptions& options) {
    // Five simulated minutes per attempt is far more than any level takes.
    constexpr int FramesPerAttempt = 5 * 60 * 60;
    // At 60 frames per second an attempt gets 18000 frames, so the default three attempts get
    // 54000.
    return PlannedAttempts(options) * FramesPerAttempt;
}

}  // namespace Larkspindle
