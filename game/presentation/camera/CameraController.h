#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "game/presentation/camera/CameraState.h"

namespace Bowling {

class Stage;

/// The camera rig: glides to the next stage when play moves on and tells everyone when it has
/// arrived. Only its position moves; the first stage of a level gives it its orientation.
class CameraController : public Engine::Component {
  public:
    /// Raised on every change of the camera state, with the old and the new state.
    static inline Engine::Event<CameraState, CameraState> OnCameraStateChanged;

    CameraState CurrentCameraState() const { return cameraState; }
    /// Changes the state; entering PrepareShot starts the move to `nextPosition`.
    void SetCurrentCameraState(CameraState value);
    /// Where the current or last move goes.
    Engine::Vector3 NextPosition() const { return nextPosition; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(auto& fields) {
        fields.Field("newLevelDuration", &CameraController::newLevelDuration);
        fields.Field("newLevelCurve", &CameraController::newLevelCurve);
    }

    float newLevelDuration = 0.6f;
    Engine::AnimationCurve newLevelCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  private:
    void Level_OnNextStageReady(Stage& stage);

    CameraState cameraState = CameraState::None;
    Engine::Vector3 nextPosition{0.0f};
    const std::string newLevelMoveId = "new_level_move_id";
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
