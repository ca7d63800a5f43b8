#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"

namespace Engine {
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Bowling {

class Skittle;
class SkittlesContainer;

/// One playing field of a level: where the thrower stands, where the camera looks from, how
/// deep the field is, and after a throw how many of its skittles fell.
class Stage : public Engine::Component {
  public:
    /// Raised by any stage when it has its verdict.
    static inline Engine::Event<Stage&> OnStageCompleted;

    /// Asks for the verdict; it arrives later through OnStageCompleted.
    void CheckWin();

    /// Skittles counted as fallen by the last verdict.
    int FallenSkittles() const { return fallenSkittles_; }
    /// Every skittle of the stage fell.
    bool IsStrike() const { return isStrike_; }
    /// World depth of the floor: twice the z half-extent of its world bounds.
    float ZSize() const;
    /// Stops drawing what has left this stage's floor (a pin knocked off it, a figure's part, a
    /// prop), so that nothing of a finished stage lies in front of the next stage's camera.
    /// Only the drawing changes: the bodies go on in the simulation, so play is the same.
    void HideWhatLeftTheFloor();
    Engine::Vector3 StartProjectilePosition() const;
    Engine::Vector3 StartCameraPosition() const;
    Engine::Vector3 StartCameraRotation() const;
    /// The stage's skittle group.
    SkittlesContainer* GetSkittlesContainer() const { return skittlesContainer_.Get(); }
    /// Every skittle below the stage, inactive ones included.
    const std::vector<Engine::Handle<Skittle>>& Skittles() const { return skittles_; }

    void Awake() override;

    static void DescribeFields(auto& fields) {
        fields.Field("projectilePositionTransform", &Stage::projectilePositionTransform);
        fields.Field("cameraInitTransform", &Stage::cameraInitTransform);
        fields.Field("planeRenderer", &Stage::planeRenderer);
    }

    Engine::Handle<Engine::Transform> projectilePositionTransform;
    Engine::Handle<Engine::Transform> cameraInitTransform;
    Engine::Handle<Engine::MeshRenderer> planeRenderer;

  private:
    void Skittles_OnGoal(int fallenSkittles);
    /// Whether the renderer's middle lies over the floor, seen from above.
    bool IsOverTheFloor(Engine::MeshRenderer& renderer) const;

    Engine::Handle<SkittlesContainer> skittlesContainer_;
    std::vector<Engine::Handle<Skittle>> skittles_;
    std::vector<Engine::Handle<Engine::MeshRenderer>> startedOverTheFloor_;
    Engine::Subscription goalSubscription_;
    int fallenSkittles_ = 0;
    bool isStrike_ = false;
};

}  // namespace Bowling
