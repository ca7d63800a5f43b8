/*
 * Drives a level as a small state machine: every spawn, win, loss and revive passes through
 * SetCurrentLevelState, which does the work for the new state and then announces it. A throw locks
 * aiming; when it ends, the current stage is checked, and the stage's completion event leads to a
 * loss or, after a pause, to the next stage or a win. The stage index lives in the progress record
 * and the stage list in the generator, so both must agree whenever the current stage is looked up.
 * Construct has to run before Start, because building the first level already uses both injected
 * objects.
 */
#include "game/level/LevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/level/Generator.h"
#include "game/level/PlayerProgress.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/level/Stage.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/CameraState.h"
#include "game/throwing/BezieControll.h"
#include "game/throwing/PlayerAnimation.h"
#include "game/throwing/ProjectilePhysics.h"
#include "game/throwing/ShootSystem.h"
#include "integration/analytics/AnalyticData.h"

namespace Bowling {

using Integration::Analytics::AnalyticData;

void LevelController::Construct(PlayerProgressContainer& container, ShootSystem& shooter) {
    progressContainer = &container;
    shootSystem = &shooter;
}

void LevelController::Awake() {
    // From here on the pointer always refers to a list, either this empty one or the generator's.
    currentStages = &noStages_;
    subscriptions_.push_back(
        Stage::OnStageCompleted.Subscribe([this](Stage& stage) { Stage_OnStageCompleted(stage); }));
    subscriptions_.push_back(CameraController::OnCameraStateChanged.Subscribe(
        [this](CameraState last, CameraState current) {
            CameraFollower_OnCameraStateChanged(last, current);
        }));
    subscriptions_.push_back(
        ShootSystem::OnShotEnd.Subscribe([this] { Projectile_OnProjectileStopped(); }));
    subscriptions_.push_back(
        ShootSystem::OnShot.Subscribe([this] { Projectile_OnProjectileShot(); }));

    Engine::Resources& resources = GetRuntime().GetModule<Engine::Resources>();
    // The thrower and the ball are created once and reused; later levels and stages only move
    // them.
    generatedPlayer = resources.Instantiate(playerAnimationTemplate);
    generatedProjectile = resources.Instantiate(projectilePhysics);
}

void LevelController::Start() {
    SetCurrentLevelState(LevelState::Spawn);
    // The scene holds exactly one analytics holder; it registers itself when it wakes.
    if (AnalyticData* analytics = AnalyticData::Instance()) analytics->Init();
}

void LevelController::OnDestroy() {
    // The events are static and outlive this object, and the handlers capture this, so they must
    // go with it.
    subscriptions_.clear();
    // Stops a pending stage pause, whose callback also captures this; it was tagged with the same
    // id.
    GetRuntime().GetModule<Engine::TweenManager>().Kill(Engine::TweenId(this));
}

void LevelController::SetCurrentLevelState(LevelState value) {
    // Repeating the current state does nothing, so a second Lose in a row neither locks input nor
    // sends analytics again.
    if (value == currentLevelState) return;
    currentLevelState = value;
    switch (value) {
        case LevelState::Spawn:
            BezieControll::LockInput = true;
            CreateNewLevel();
            // This nested call finishes first, so listeners hear Run before Spawn, and
            // CurrentLevelState already reads Run when the Spawn event arrives.
            SetCurrentLevelState(LevelState::Run);
            break;
        case LevelState::Run:
            BezieControll::LockInput = false;
            break;
        case LevelState::Win:
            CompleteLevel();
            break;
        case LevelState::Lose:
            LoseLevel();
            break;
        case LevelState::Reborn:
            // The stage index is unchanged by a loss, so it still names the failed stage.
            // Rebuilding comes first because the next line reads start positions from the live
            // stage.
            generator->Reborn(CurrentStageNumber());
            SetProjectileOnNewStage(CurrentStage());
            BezieControll::LockInput = false;
            break;
        case LevelState::None:
            break;
    }
    OnLevelStateChanged.Invoke(value);
}

int LevelController::LastCompletedLevel() const {
    return Progress().Currentlevel();
}

const std::vector<Engine::Handle<Stage>>& LevelController::CurrentStages() const {
    // The list belongs to the generator: once it is gone (scene teardown) there are no stages.
    return currentStages && generator ? *currentStages : noStages_;
}

// Equals the number of stages once the last one is cleared, and stays there until the next level
// is built.
int LevelController::CurrentStageNumber() const {
    return Progress().CurrentStepNumber();
}

int LevelController::ProgressPercent() const {
    const auto count = static_cast<double>(CurrentStages().size());
    if (count == 0.0) return 0;
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(CurrentStageNumber() / count * 100.0));
}

void LevelController::NextLevel() {
    PlayerProgress& progress = Progress();
    progress.ClearAbsoluteLevelAddon();
    // The index must advance before Spawn, which builds whatever level the record names at that
    // moment.
    progress.SetNextLevel();
    SetCurrentLevelState(LevelState::Spawn);
}

void LevelController::Restart() {
    SetCurrentLevelState(LevelState::Spawn);
    // Spawn builds the whole level before returning, so the level-start event goes out before this
    // attempt is counted.
    Progress().IncreaseAttemptsCount();
}

void LevelController::Continue() {
    BezieControll::LockInput = true;
    SetCurrentLevelState(LevelState::Reborn);
}

PlayerProgress& LevelController::Progress() const {
    return progressContainer->Progress();
}

Stage& LevelController::CurrentStage() const {
    // The checked lookup throws when no level is built or when the index has passed the last
    // stage.
    return *CurrentStages().at(static_cast<std::size_t>(CurrentStageNumber()));
}

void LevelController::CreateNewLevel() {
    // Resets the stage index to 0, which makes CurrentStage below the first stage of the new list.
    ClearLevel();
    currentStages = &generator->GenerateLevel(LastCompletedLevel());
    Stage& stage = CurrentStage();
    generatedPlayer->SetStartPosition(stage.StartProjectilePosition());
    shootSystem->Init(*generatedPlayer, *generatedProjectile);
    shootSystem->SetStartPosition(stage.StartProjectilePosition());
    UpdateCameraPosition(stage);
    Progress().SetLevelStepName(stage.GetGameObject().GetName());
    OnLevelCreated.Invoke(*currentStages);
    AnalyticData::EventlevelStart().WriteAndSend();
}

void LevelController::ClearLevel() {
    Progress().ResetCurrentStep();
    generator->ClearGenerator();
    currentStages = &noStages_;
}

void LevelController::NextStage() {
    Stage& stage = CurrentStage();
    HideWhatLeftFinishedStages();
    SetProjectileOnNewStage(stage);
    OnNextStageReady.Invoke(stage);
    Progress().SetLevelStepName(stage.GetGameObject().GetName());
}

void LevelController::SetProjectileOnNewStage(Stage& stage) {
    shootSystem->SetStartPosition(stage.StartProjectilePosition());
    generatedPlayer->SetStartPosition(stage.StartProjectilePosition());
}

void LevelController::UpdateCameraPosition(Stage& stage) {
    Engine::Transform& rig = cameraController->GetTransform();
    rig.SetPosition(stage.StartCameraPosition());
    rig.SetEulerAngles(stage.StartCameraRotation());
}

void LevelController::CompleteLevel() {
    BezieControll::LockInput = true;
    PlayerProgress& progress = Progress();
    // Storing precedes clearing, since clearing first would leave no stages to add to the total.
    progress.StoreAbsoluteLevel();
    progress.ClearAbsoluteLevelAddon();
    AnalyticData::EventlevelCompleted().WriteAndSend(progress.SessionAttemptsCount());
}

void LevelController::LoseLevel() {
    BezieControll::LockInput = true;
    AnalyticData::EventlevelFailed().WriteAndSend(Progress().LevelStepName());
}

void LevelController::Stage_OnStageCompleted(Stage& stage) {
    if (stage.FallenSkittles() == 0) {
        SetCurrentLevelState(LevelState::Lose);
        return;
    }
    GetRuntime()
        .GetModule<Engine::TweenManager>()
        .DelayedCall(
            delayForNexStage,
            [this] {
                // Raised before the index moves, so listeners get the stage just cleared. With 3
                // stages, clearing index 2 moves it to 3, which is not below 3, so the level is
                // won.
                OnStageCompleted.Invoke(CurrentStageNumber());
                PlayerProgress& progress = Progress();
                progress.IncrementCurrentStep();
                progress.IncrementAbsoluteLevelAddon();
                if (static_cast<std::size_t>(CurrentStageNumber()) < CurrentStages().size()) {
                    NextStage();
                } else {
                    SetCurrentLevelState(LevelState::Win);
                }
            })
        ->SetId(Engine::TweenId(this))
        .SetTarget(*this);
}

void LevelController::HideWhatLeftFinishedStages() {
    const auto& stages = CurrentStages();
    // The index has already moved on, so the stage in play is excluded; the minimum keeps the loop
    // inside the list when the index equals its size.
    const auto finished = std::min(stages.size(), static_cast<std::size_t>(CurrentStageNumber()));
    for (std::size_t i = 0; i < finished; ++i) {
        if (Stage* stage = stages[i].Get()) stage->HideWhatLeftTheFloor();
    }
}

void LevelController::CameraFollower_OnCameraStateChanged(CameraState last, CameraState current) {
    if (last == CameraState::PrepareShot && current == CameraState::Follow) {
        // Pins still rolling when the camera set off have stopped somewhere by now.
        HideWhatLeftFinishedStages();
        BezieControll::LockInput = false;
    }
}

void LevelController::Projectile_OnProjectileStopped() {
    CurrentStage().CheckWin();
}

void LevelController::Projectile_OnProjectileShot() {
    BezieControll::LockInput = true;
}

}  // namespace Bowling
