#include "app/balance/BalanceSession.h"

#include <algorithm>
#include <utility>

#include "app/balance/BalanceSummary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/autoplay/AutoplayScreens.h"
#include "game/level/Generator.h"
#include "game/level/LevelController.h"
#include "game/level/LevelsContainer.h"
#include "game/level/Stage.h"
#include "game/throwing/ShootSystem.h"

namespace Larkspindle {

using Bowling::LevelState;

namespace {

double GameSeconds(const Engine::Runtime& runtime) {
    return runtime.GetTime().GameTime();
}

}  // namespace

void BalanceSession::Configure(std::vector<std::string> stages, int throwsPerStage,
                               Bowling::Generator& generator, Bowling::AutoplayScreens& hands,
                               const std::string& reportFile, LineSink sink) {
    stages_ = std::move(stages);
    throwsPerStage_ = std::max(1, throwsPerStage);
    for (const std::string& stage : stages_) tallies_.push_back({stage});
    sink_ = std::move(sink);
    if (!reportFile.empty()) report_.open(reportFile, std::ios::binary | std::ios::trunc);
    catalogue_ = std::make_shared<Bowling::LevelsContainer>();
    generator.levelsContainer = catalogue_;
    PointCatalogueAtCurrentStage();
    // A balancing throw is one throw: a revive would give the stage a second ball.
    hands.reviveWhenOffered = false;
    hands.goOn = [this] { return !finished_; };
}

void BalanceSession::Awake() {
    subscriptions_.push_back(Bowling::ShootSystem::OnShot.Subscribe([this] { OnShot(); }));
    subscriptions_.push_back(Bowling::Stage::OnStageCompleted.Subscribe(
        [this](const Bowling::Stage& stage) { OnStageVerdict(stage); }));
    subscriptions_.push_back(Bowling::LevelController::OnLevelStateChanged.Subscribe(
        [this](LevelState state) { OnLevelState(state); }));
}

void BalanceSession::OnDestroy() {
    subscriptions_.clear();
}

Bowling::LevelController* BalanceSession::Controller() {
    if (!controller_) controller_ = GetScene().FindObjectOfType<Bowling::LevelController>();
    return controller_.Get();
}

void BalanceSession::PointCatalogueAtCurrentStage() {
    if (stages_.empty()) return;
    // The hand-made level and the random pool both hold only this stage, so the level a restart
    // rebuilds and the one next level builds are both this stage.
    catalogue_->levels = {Bowling::Level{{CurrentStage()}}};
    catalogue_->allStagesPath = {CurrentStage()};
    catalogue_->randomLevelsInfo = {1, 1};
}

void BalanceSession::OnShot() {
    shotAt_ = GameSeconds(GetRuntime());
}

void BalanceSession::OnStageVerdict(const Bowling::Stage& stage) {
    if (finished_ || !shotAt_) return;
    tallies_[stageIndex_].Add(stage.FallenSkittles(), stage.IsStrike(),
                              GameSeconds(GetRuntime()) - *shotAt_);
    shotAt_.reset();
}

// A cleared stage wins its one-stage level, an empty one loses it; either way the throw is over.
void BalanceSession::OnLevelState(LevelState state) {
    if (state == LevelState::Win || state == LevelState::Lose) throwDone_ = true;
}

void BalanceSession::Update() {
    if (finished_ || !shotAt_) return;
    if (GameSeconds(GetRuntime()) - *shotAt_ < MaxThrowSeconds) return;
    GetRuntime().GetLog().Error("balance: {} gave no verdict within {} seconds", CurrentStage(),
                                MaxThrowSeconds);
    tallies_[stageIndex_].Add(0, false, MaxThrowSeconds);
    shotAt_.reset();
    throwDone_ = true;
    timedOut_ = true;
}

// Booking waits for the end of the frame: the level controller is still inside the state
// change that ended the throw.
void BalanceSession::LateUpdate() {
    if (!throwDone_ || finished_) return;
    throwDone_ = false;
    CloseThrow();
    // A throw stuck without a verdict brings up no overlay to press: as a last resort the level
    // is rebuilt the way the dead overlay's restart would.
    if (std::exchange(timedOut_, false) && !finished_) {
        if (Bowling::LevelController* controller = Controller()) controller->Restart();
    }
}

// The overlay that follows the throw is pressed by the autoplay's hands once it has been read;
// by then the catalogue already points at the stage to play next.
void BalanceSession::CloseThrow() {
    if (tallies_[stageIndex_].throws < throwsPerStage_) return;
    Emit(tallies_[stageIndex_].ToJson());
    if (++stageIndex_ >= stages_.size()) {
        Finish();
        return;
    }
    PointCatalogueAtCurrentStage();
}

void BalanceSession::Finish() {
    finished_ = true;
    Emit(BalanceSummary(tallies_));
    GetRuntime().RequestQuit();
}

void BalanceSession::Emit(const Engine::Json& line) {
    const std::string text = line.dump();
    if (sink_) sink_(text);
    if (report_.is_open()) {
        report_ << text << '\n';
        report_.flush();
    }
}

}  // namespace Larkspindle
