/*
 * Drives the camera rig through its states: a ready stage supplies the target and enters
 * PrepareShot, which starts a tween, and the tween's completion enters Follow.
 */
#include "game/presentation/camera/CameraController.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/level/LevelController.h"
#include "game/level/Stage.h"

namespace Bowling {

void CameraController::Awake() {
    subscriptions_.push_back(LevelController::OnNextStageReady.Subscribe(
        [this](Stage& stage) { Level_OnNextStageReady(stage); }));
}

void CameraController::OnDestroy() {
    subscriptions_.clear();
    // The completion callback captures this component, so the move must not outlive it.
    GetRuntime().GetModule<Engine::TweenManager>().Kill(newLevelMoveId);
}

void CameraController::Level_OnNextStageReady(Stage& stage) {
    // The target comes first, because entering PrepareShot reads it at once.
    nextPosition = stage.StartCameraPosition();
    SetCurrentCameraState(CameraState::PrepareShot);
}

void CameraController::SetCurrentCameraState(CameraState value) {
    // Setting the present state again neither starts a tween nor raises the event.
    if (value == cameraState) return;
    const CameraState old = cameraState;
    cameraState = value;
    if (value == CameraState::PrepareShot) {
        GetRuntime()
            .GetModule<Engine::TweenManager>()
            .Move(GetTransform(), nextPosition, newLevelDuration)
            ->SetEase(newLevelCurve)
            .SetId(newLevelMoveId)
            .OnComplete([this] { SetCurrentCameraState(CameraState::Follow); });
    }
    OnCameraStateChanged.Invoke(old, value);
}

}  // namespace Bowling
