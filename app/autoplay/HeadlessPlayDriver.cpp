/*
 * Turns level events into JSON lines and keeps an unattended run moving from level to level. Stage
 * verdicts are written as soon as their event arrives, while a win or loss is parked in
 * pendingResult_ and written in LateUpdate. Writing a result also counts the attempt, then either
 * asks the runtime to quit or schedules the next level or a restart through the tween manager.
 */
#include "app/autoplay/HeadlessPlayDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Json.h"
#include "engine/tween/TweenManager.h"
#include "game/level/LevelController.h"
#include "game/level/Stage.h"

namespace Larkspindle {

using Bowling::LevelState;

void HeadlessPlayDriver::Configure(int attempts, const std::string& reportFile, LineSink sink) {
    attempts_ = attempts;
    sink_ = std::move(sink);
    // Truncation drops the lines of an earlier run, and binary mode keeps '\n' a single byte on
    // every platform.
    if (!reportFile.empty()) report_.open(reportFile, std::ios::binary | std::ios::trunc);
}

void HeadlessPlayDriver::Awake() {
    subscriptions_.push_back(Bowling::Stage::OnStageCompleted.Subscribe(
        [this](const Bowling::Stage& stage) { OnStageVerdict(stage); }));
    subscriptions_.push_back(Bowling::LevelController::OnLevelStateChanged.Subscribe(
        [this](LevelState state) { OnLevelState(state); }));
}

void HeadlessPlayDriver::OnDestroy() {
    subscriptions_.clear();
    // The subscriptions capture this object, so they go first; then the delayed step that carries
    // this object's id is cancelled.
    GetRuntime().GetModule<Engine::TweenManager>().Kill(Engine::TweenId(this));
}

Bowling::LevelController* HeadlessPlayDriver::Controller() {
    // The scene is searched only while the handle is empty or its controller is gone, so a
    // replaced controller is picked up on the next call.
    if (!controller_) {
        controller_ = GetGameObject().GetScene().FindObjectOfType<Bowling::LevelController>();
    }
    return controller_.Get();
}

void HeadlessPlayDriver::OnStageVerdict(const Bowling::Stage& stage) {
    Bowling::LevelController* controller = Controller();
    if (!controller) return;
    Engine::Json line = Engine::Json::object();
    line["level"] = controller->LastCompletedLevel();
    line["stage"] = controller->CurrentStageNumber();
    line["fallen"] = stage.FallenSkittles();
    line["total"] = stage.Skittles().size();
    line["strike"] = stage.IsStrike();
    Emit(line.dump());
}

// The controller raises a loss inside the very verdict that caused it; the result waits for
// the end of the frame so that the stage's line always comes first.
void HeadlessPlayDriver::OnLevelState(LevelState state) {
    // Other states leave a parked result untouched.
    if (state == LevelState::Win || state == LevelState::Lose) pendingResult_ = state;
}

void HeadlessPlayDriver::LateUpdate() {
    if (!pendingResult_) return;
    const LevelState result = *pendingResult_;
    pendingResult_.reset();
    ReportResult(result);
}

void HeadlessPlayDriver::ReportResult(LevelState result) {
    Bowling::LevelController* controller = Controller();
    if (!controller) return;
    const int level = controller->LastCompletedLevel();
    Engine::Json line = Engine::Json::object();
    line["level"] = level;
    line["result"] = result == LevelState::Win ? "win" : "lose";
    // Attempts are numbered per level from 1: a loss and then a win on level 4 give attempts 1 and
    // 2.
    line["attempt"] = ++attemptsPerLevel_[level];
    Emit(line.dump());
    // The count rises even in an endless run, because the increment comes before the test for a
    // positive limit. With a limit of 3, the third result quits and schedules nothing more.
    if (++finished_ >= attempts_ && attempts_ > 0) {
        GetRuntime().RequestQuit();
        return;
    }
    // The controller may be destroyed during the delay, so the callback holds a handle and checks
    // it again instead of keeping a raw pointer.
    Engine::Handle<Bowling::LevelController> target = controller;
    GetRuntime()
        .GetModule<Engine::TweenManager>()
        .DelayedCall(EndScreenSeconds,
                     [target, result] {
                         if (Bowling::LevelController* live = target.Get()) {
                             result == LevelState::Win ? live->NextLevel() : live->Restart();
                         }
                     })
        ->SetId(Engine::TweenId(this))
        .SetTarget(*this);
}

void HeadlessPlayDriver::Emit(const std::string& line) {
    if (sink_) sink_(line);
    if (report_.is_open()) {
        report_ << line << '\n';
        report_.flush();
    }
}

}  // namespace Larkspindle
