#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "engine/resources/TemplateRef.h"
#include "game/presentation/camera/CameraState.h"

namespace Bowling {

class Stage;

/// Keeps a cloud decoration in front of the stage being played: a new one when play moves
/// on, the old one removed when the camera has arrived.
class CloudsController : public Engine::Component {
  public:
    void Awake() override;
    void OnDestroy() override;

    /// The cloud of the stage being entered or played.
    Engine::GameObject* NextClouds() const { return nextClouds.Get(); }
    /// The cloud of the stage being left, if any.
    Engine::GameObject* PreviousClouds() const { return previousClouds.Get(); }

    static void DescribeFields(auto& fields) {
        fields.Field("cloudsTranform", &CloudsController::cloudsTranform);
        fields.Field("positionOffset", &CloudsController::positionOffset);
    }

    Engine::TemplateRef<Engine::GameObject> cloudsTranform;
    Engine::Vector3 positionOffset{0.0f};

  private:
    void Level_OnCreated(const std::vector<Engine::Handle<Stage>>& stages);
    void Level_OnNextStageReady(Stage& stage);
    void Camera_OnStateChanged(CameraState last, CameraState current);
    void CreateClouds(const Engine::Vector3& stagePosition);
    static void DestroyIfPresent(Engine::Handle<Engine::GameObject>& clouds);

    Engine::Handle<Engine::GameObject> previousClouds;
    Engine::Handle<Engine::GameObject> nextClouds;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
