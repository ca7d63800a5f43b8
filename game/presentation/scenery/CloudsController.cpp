/*
 * Reacts to three static events. A created level starts over with one cloud at its first stage,
 * and a stage that becomes ready gets a new cloud while the former one is kept as the previous. A
 * camera change from PrepareShot to Follow then removes that previous one, so no more than two
 * clouds are held at a time.
 */
#include "game/presentation/scenery/CloudsController.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/level/LevelController.h"
#include "game/level/Stage.h"
#include "game/presentation/camera/CameraController.h"

namespace Bowling {

void CloudsController::Awake() {
    subscriptions_.push_back(LevelController::OnLevelCreated.Subscribe(
        [this](const std::vector<Engine::Handle<Stage>>& stages) { Level_OnCreated(stages); }));
    subscriptions_.push_back(LevelController::OnNextStageReady.Subscribe(
        [this](Stage& stage) { Level_OnNextStageReady(stage); }));
    subscriptions_.push_back(CameraController::OnCameraStateChanged.Subscribe(
        [this](CameraState last, CameraState current) { Camera_OnStateChanged(last, current); }));
}

void CloudsController::OnDestroy() {
    // The handlers capture this, so the subscriptions must not outlive the component.
    subscriptions_.clear();
}

void CloudsController::DestroyIfPresent(Engine::Handle<Engine::GameObject>& clouds) {
    if (Engine::GameObject* live = clouds.Get()) live->Destroy();
    clouds.Reset();
}

void CloudsController::Level_OnCreated(const std::vector<Engine::Handle<Stage>>& stages) {
    DestroyIfPresent(previousClouds);
    DestroyIfPresent(nextClouds);
    if (!stages.empty() && stages.front())
        CreateClouds(stages.front()->GetTransform().GetPosition());
}

void CloudsController::Level_OnNextStageReady(Stage& stage) {
    CreateClouds(stage.GetTransform().GetPosition());
}

void CloudsController::CreateClouds(const Engine::Vector3& stagePosition) {
    // The order matters: with clouds A (previous) and B (next), A is destroyed, B becomes previous
    // and the new one becomes next. Moving the handle first would lose A while it is still in the
    // scene.
    DestroyIfPresent(previousClouds);
    previousClouds = nextClouds;
    Engine::InstantiateOptions options;
    options.parent = &GetTransform();
    options.position = stagePosition + positionOffset;
    options.rotation = Engine::Math::Identity();
    nextClouds = &GetRuntime().GetModule<Engine::Resources>().Instantiate(cloudsTranform, options);
}

void CloudsController::Camera_OnStateChanged(CameraState last, CameraState current) {
    if (last == CameraState::PrepareShot && current == CameraState::Follow) {
        DestroyIfPresent(previousClouds);
    }
}

}  // namespace Bowling
