/*
 * Listens to stage verdicts, level state changes and revives during an automatic run and writes
 * each as one JSON line to a callback, a report file or both. It also counts finished attempts,
 * and the callback that Follow installs uses this count to end the run. A level result is held
 * until LateUpdate, while stage and revive lines go out at once.
 */
#include "app/autoplay/AutoplayReport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Json.h"
#include "game/autoplay/AutoplayScreens.h"
#include "game/level/LevelController.h"
#include "game/level/Stage.h"

namespace Larkspindle {

using Bowling::LevelState;

void AutoplayReport::Configure(int attempts, const std::string& reportFile, LineSink sink) {
    attempts_ = attempts;
    sink_ = std::move(sink);
    // An empty name leaves the file closed, and Emit then feeds only the sink. An existing report
    // is overwritten.
    if (!reportFile.empty()) report_.open(reportFile, std::ios::binary | std::ios::trunc);
}

void AutoplayReport::Follow(Bowling::AutoplayScreens& screens) {
    screens.goOn = [this] { return GoOn(); };
    subscriptions_.push_back(screens.OnReviveDone.Subscribe(
        [this](int level, bool revived) { ReportRevive(level, revived); }));
}

void AutoplayReport::Awake() {
    subscriptions_.push_back(Bowling::Stage::OnStageCompleted.Subscribe(
        [this](const Bowling::Stage& stage) { OnStageVerdict(stage); }));
    subscriptions_.push_back(Bowling::LevelController::OnLevelStateChanged.Subscribe(
        [this](LevelState state) { OnLevelState(state); }));
}

// The callbacks capture this, so they must be dropped before the object goes.
void AutoplayReport::OnDestroy() { subscriptions_.clear(); }

Bowling::LevelController* AutoplayReport::Controller() {
    // The controller is searched for only while the handle is empty, then reused.
    if (!controller_) {
        controller_ = GetGameObject().GetScene().FindObjectOfType<Bowling::LevelController>();
    }
    return controller_.Get();
}

void AutoplayReport::OnStageVerdict(const Bowling::Stage& stage) {
    Bowling::LevelController* controller = Controller();
    if (!controller) return;
    Engine::Json line = Engine::Json::object();
    line["level"] = controller->LastCompletedLevel();
    line["stage"] = controller->CurrentStageNumber();
    line["fallen"] = stage.FallenSkittles();
    line["total"] = stage.Skittles().size();
    line["strike"] = stage.IsStrike();
    line["name"] = stage.GetGameObject().GetName();
    Emit(line.dump());
}

// The controller raises a loss inside the very verdict that caused it; the result waits for
// the end of the frame so that the stage's line always comes first.
void AutoplayReport::OnLevelState(LevelState state) {
    if (state == LevelState::Win || state == LevelState::Lose) pendingResult_ = state;
}

void AutoplayReport::LateUpdate() {
    if (!pendingResult_) return;
    const LevelState result = *pendingResult_;
    pendingResult_.reset();
    ReportResult(result);
}

void AutoplayReport::ReportResult(LevelState result) {
    Bowling::LevelController* controller = Controller();
    if (!controller) return;
    const int level = controller->LastCompletedLevel();
    Engine::Json line = Engine::Json::object();
    line["level"] = level;
    line["result"] = result == LevelState::Win ? "win" : "lose";
    // The map starts a new level at 0, so its first attempt is reported as 1.
    line["attempt"] = ++attemptsPerLevel_[level];
    Emit(line.dump());
    ++finished_;
}

void AutoplayReport::ReportRevive(int level, bool revived) {
    Engine::Json line = Engine::Json::object();
    line["level"] = level;
    line["revive"] = revived;
    Emit(line.dump());
    // A revived loss plays on: its attempt is not over, and the level keeps its attempt count.
    if (revived) {
        // Takes back what ReportResult counted, so the loss must have been reported first. A loss
        // on level 3 reported as attempt 1 returns the count to 0, and the next result there is
        // attempt 1 again.
        --finished_;
        --attemptsPerLevel_[level];
    }
}

bool AutoplayReport::GoOn() {
    // Zero or less means no limit. With 5, the first call after the fifth finished attempt asks
    // the runtime to quit.
    if (attempts_ > 0 && finished_ >= attempts_) {
        GetRuntime().RequestQuit();
        return false;
    }
    return true;
}

void AutoplayReport::Emit(const std::string& line) {
    if (sink_) sink_(line);
    if (report_.is_open()) {
        report_ << line << '\n';
        // Flushed per line so that a run cut short keeps the lines already written.
        report_.flush();
    }
}

}  // namespace Larkspindle
