/*
 * Turns a count of fallen skittles into the stage's verdict and answers where its thrower, camera
 * and floor are. CheckWin asks the skittle group to count, and the group's OnGoal event brings the
 * number to Skittles_OnGoal. Awake has to run first, since it finds the group and subscribes to
 * it.
 */
#include "game/level/Stage.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/targets/skittles/Skittle.h"
#include "game/targets/skittles/SkittlesContainer.h"

namespace Bowling {

void Stage::Awake() {
    fallenSkittles_ = 0;
    skittlesContainer_ = GetComponentInChildren<SkittlesContainer>();
    if (SkittlesContainer* container = skittlesContainer_.Get()) {
        goalSubscription_ =
            container->OnGoal.Subscribe([this](int fallen) { Skittles_OnGoal(fallen); });
    }
    skittles_.clear();
    for (Skittle* skittle : GetComponentsInChildren<Skittle>(true)) skittles_.emplace_back(skittle);
}

void Stage::CheckWin() {
    if (SkittlesContainer* container = skittlesContainer_.Get()) container->CheckFallenSkittles();
}

void Stage::Skittles_OnGoal(int fallenSkittles) {
    fallenSkittles_ = fallenSkittles;
    // With 10 skittles listed by Awake, 10 fallen is a strike and 9 is not. Both results are
    // stored before the event, so its listeners can read them.
    isStrike_ = fallenSkittles == static_cast<int>(skittles_.size());
    OnStageCompleted.Invoke(*this);
}

float Stage::ZSize() const {
    Engine::MeshRenderer* floor = planeRenderer.Get();
    return floor ? floor->GetWorldBounds().extents.z * 2.0f : 0.0f;
}

Engine::Vector3 Stage::StartProjectilePosition() const {
    return projectilePositionTransform->GetPosition();
}

Engine::Vector3 Stage::StartCameraPosition() const {
    return cameraInitTransform->GetPosition();
}

Engine::Vector3 Stage::StartCameraRotation() const {
    return cameraInitTransform->GetEulerAngles();
}

}  // namespace Bowling
