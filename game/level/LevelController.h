#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/resources/TemplateRef.h"
#include "game/level/LevelState.h"

namespace Bowling {

class CameraController;
class Generator;
class PlayerAnimation;
class PlayerProgress;
class PlayerProgressContainer;
class ProjectilePhysics;
class ShootSystem;
class Stage;
enum class CameraState : std::int32_t;

/// Runs a level from creation to win or loss: builds it through the generator, places the
/// thrower and the ball at the current stage, locks and unlocks aiming, reacts to each
/// throw's end and each stage's verdict, and offers next level, restart and continue.
class LevelController : public Engine::Component {
  public:
    /// Raised at the end of every state change.
    static inline Engine::Event<LevelState> OnLevelStateChanged;
    /// Raised when a new level has been built, with its stages.
    static inline Engine::Event<const std::vector<Engine::Handle<Stage>>&> OnLevelCreated;
    /// Raised when play moves on to a later stage of the same level.
    static inline Engine::Event<Stage&> OnNextStageReady;
    /// Raised after the pause that follows a cleared stage, with that stage's index.
    static inline Engine::Event<int> OnStageCompleted;

    /// Injection: the progress record's container and the shooter.
    void Construct(PlayerProgressContainer& progressContainer, ShootSystem& shootSystem);

    LevelState CurrentLevelState() const { return currentLevelState; }
    /// Performs the transition to `value` (nothing when it is the current state).
    void SetCurrentLevelState(LevelState value);
    /// Zero-based index of the level being played.
    int LastCompletedLevel() const;
    /// The stages of the current level in play order.
    const std::vector<Engine::Handle<Stage>>& CurrentStages() const;
    /// Zero-based index of the stage being played.
    int CurrentStageNumber() const;
    /// Cleared share of the level in percent, halves rounded to even.
    int ProgressPercent() const;

    /// Advances the level index and builds the next level.
    void NextLevel();
    /// Builds the same level again from scratch and counts an attempt.
    void Restart();
    /// Rebuilds the failed stage after a revive and plays on.
    void Continue();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(auto& fields) {
        fields.Field("generator", &LevelController::generator);
        fields.Field("cameraController", &LevelController::cameraController);
        fields.Field("delayForNexStage", &LevelController::delayForNexStage);
        fields.Field("playerAnimationTemplate", &LevelController::playerAnimationTemplate);
        fields.Field("projectilePhysics", &LevelController::projectilePhysics);
    }

    Engine::Handle<Generator> generator;
    Engine::Handle<CameraController> cameraController;
    float delayForNexStage = 0.6f;
    Engine::TemplateRef<PlayerAnimation> playerAnimationTemplate;
    Engine::TemplateRef<ProjectilePhysics> projectilePhysics;

  private:
    PlayerProgress& Progress() const;
    Stage& CurrentStage() const;
    void CreateNewLevel();
    void ClearLevel();
    void NextStage();
    /// Hides, on every stage already played, what has left its floor.
    void HideWhatLeftFinishedStages();
    void SetProjectileOnNewStage(Stage& stage);
    void UpdateCameraPosition(Stage& stage);
    void CompleteLevel();
    void LoseLevel();
    void Stage_OnStageCompleted(Stage& stage);
    void CameraFollower_OnCameraStateChanged(CameraState last, CameraState current);
    void Projectile_OnProjectileStopped();
    void Projectile_OnProjectileShot();

    PlayerProgressContainer* progressContainer = nullptr;
    ShootSystem* shootSystem = nullptr;
    Engine::Handle<PlayerAnimation> generatedPlayer;
    Engine::Handle<ProjectilePhysics> generatedProjectile;
    LevelState currentLevelState = LevelState::None;
    std::vector<Engine::Handle<Stage>>* currentStages = nullptr;
    std::vector<Engine::Handle<Stage>> noStages_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
