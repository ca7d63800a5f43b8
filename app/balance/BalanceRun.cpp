/*
 * Flattens the scene's level catalogue into a list of distinct stage templates, then either writes
 * that list out and quits or puts a player object into the scene that throws at them. StartBalance
 * needs an active scene that already holds a generator with a catalogue, and throws without one.
 * The frame budget is worked out apart from that, from the throw count in the options and the
 * session's own time-out.
 */
#include "app/balance/BalanceRun.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "app/LaunchOptions.h"
#include "app/balance/BalanceSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/AutoplayScreens.h"
#include "game/level/Generator.h"
#include "game/level/LevelsContainer.h"

namespace Larkspindle {

std::vector<std::string> StageTemplates(const Bowling::LevelsContainer& catalogue) {
    std::vector<std::string> stages;
    const auto add = [&stages](const std::string& path) {
        // First appearance decides the order: a pool of A, B and a level with B, C gives A, B, C.
        if (std::find(stages.begin(), stages.end(), path) == stages.end()) stages.push_back(path);
    };
    for (const std::string& path : catalogue.allStagesPath) add(path);
    for (const Bowling::Level& level : catalogue.levels) {
        for (const std::string& path : level.Stages()) add(path);
    }
    return stages;
}

namespace {

// One stage template a line, for the balancing run that asked.
void WriteStageList(const std::vector<std::string>& stages, const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& stage : stages) out << stage << '\n';
    // A failed open or write leaves the stream in a failed state, so this one check after flushing
    // covers both.
    if (!out.flush()) throw std::runtime_error("balancing cannot write the stage list to " + file);
}

std::vector<std::string> OnlyStage(std::vector<std::string> stages, const std::string& stage) {
    if (std::find(stages.begin(), stages.end(), stage) == stages.end()) {
        throw std::runtime_error("the catalogue has no stage template " + stage);
    }
    return {stage};
}

}  // namespace

void StartBalance(Engine::Runtime& runtime, const LaunchOptions& options) {
    Engine::Scene* scene = runtime.GetActiveScene();
    Bowling::Generator* generator =
        scene ? scene->FindObjectOfType<Bowling::Generator>(true) : nullptr;
    if (!generator || !generator->levelsContainer) {
        throw std::runtime_error("balancing needs the game scene and its level catalogue");
    }
    // The names are copied out before Configure runs, because Configure replaces the generator's
    // catalogue with one that holds a single stage.
    std::vector<std::string> stages = StageTemplates(*generator->levelsContainer);
    if (options.balanceList) {
        WriteStageList(stages, options.reportFile);
        runtime.RequestQuit();
        return;
    }
    if (!options.balanceStage.empty()) stages = OnlyStage(std::move(stages), options.balanceStage);
    Engine::GameObject& player = scene->CreateGameObject("Balance");
    player.AddComponent<Bowling::AutoPlayer>().skill = options.skill;
    // The session gets this component by reference: Configure turns its revives off and makes it
    // stop pressing once the session has finished.
    auto& hands = player.AddComponent<Bowling::AutoplayScreens>();
    player.AddComponent<BalanceSession>().Configure(std::move(stages), options.balanceThrows,
                                                    *generator, hands, options.reportFile,
                                                    [](const std::string& line) {
                                                        std::printf("%s\n", line.c_str());
                                                        // Piped output is usually block buffered; flushing
                                                        // shows each line as its stage ends.
                                                        std::fflush(stdout);
                                                    });
}

int BalanceFrameBudget(const LaunchOptions& options) {
    constexpr long long MostStages = 200;
    // Every throw may take its whole verdict time-out, then the overlay that follows it: read,
    // pressed, the end overlay's step to the next level and an interstitial watched to its end.
    constexpr double OverlaySeconds = 20.0;
    // With the 60 s time-out this is 80 s at 60 frames, or 4800 frames a throw.
    const long long framesPerThrow =
        static_cast<long long>((BalanceSession::MaxThrowSeconds + OverlaySeconds) * 60.0);
    const long long frames = MostStages * std::max(1, options.balanceThrows) * framesPerThrow;
    // Ten throws give 200 * 10 * 4800 = 9,600,000 frames; from 2237 throws on the product exceeds
    // a 32-bit int and is capped, which is why it is computed in long long.
    return static_cast<int>(std::min<long long>(frames, std::numeric_limits<int>::max()));
}

}  // namespace Larkspindle
