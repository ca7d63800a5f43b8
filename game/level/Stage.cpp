/*
 * Turns a skittle group's count of fallen pins into the stage's verdict, and hides renderers that
 * have left the floor. Awake must run first: it finds the group, subscribes to its goal event and
 * records the skittles and the renderers that begin over the floor. CheckWin only prompts the
 * group, whose event then leads to OnStageCompleted.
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
    // Scenery set beside the floor by design stays; only what was on it and left it is hidden.
    startedOverTheFloor_.clear();
    for (Engine::MeshRenderer* renderer : GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        // The floor itself is left out, so hiding never considers it.
        if (renderer != planeRenderer.Get() && IsOverTheFloor(*renderer)) {
            startedOverTheFloor_.emplace_back(renderer);
        }
    }
}

void Stage::CheckWin() {
    if (SkittlesContainer* container = skittlesContainer_.Get()) container->CheckFallenSkittles();
}

void Stage::Skittles_OnGoal(int fallenSkittles) {
    // Both results are stored before the event goes out, so listeners can read them from the stage
    // they receive. With 10 skittles recorded, 10 fallen is a strike and 9 is not.
    fallenSkittles_ = fallenSkittles;
    isStrike_ = fallenSkittles == static_cast<int>(skittles_.size());
    OnStageCompleted.Invoke(*this);
}

bool Stage::IsOverTheFloor(Engine::MeshRenderer& renderer) const {
    Engine::MeshRenderer* floor = planeRenderer.Get();
    // Without a floor everything counts as over it, so nothing gets hidden.
    if (!floor) return true;
    const Engine::Bounds area = floor->GetWorldBounds();
    // Seen from above: height does not matter, a pin lying on the floor is still over it.
    const Engine::Vector3 offset = glm::abs(renderer.GetWorldBounds().center - area.center);
    // The edge counts as inside: with extents.x of 2, an x offset of 2 passes and 2.1 fails.
    return offset.x <= area.extents.x && offset.z <= area.extents.z;
}

void Stage::HideWhatLeftTheFloor() {
    for (const auto& renderer : startedOverTheFloor_) {
        // A renderer destroyed since Awake reads as null and is skipped.
        if (renderer && renderer->IsEnabled() && !IsOverTheFloor(*renderer))
            renderer->SetEnabled(false);
    }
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
