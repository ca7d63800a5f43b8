/*
 * Start puts a pivot between this object and the moving child; Turn then rotates this object,
 * which swings pivot and child round together. The angle is computed afresh from the clock each
 * time, so frame rate does not alter the path.
 */
#include "game/targets/movers/CircleRotationBehaviour.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Bowling {

void CircleRotationBehaviour::Start() {
    Engine::GameObject& pivot = GetScene().CreateGameObject("Root", &GetTransform());
    pivot.GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    pivot.GetTransform().SetLocalRotation(Engine::Math::Identity());
    _root = &pivot.GetTransform();
    if (Engine::Transform* child = Child()) {
        child->SetParent(_root.Get(), true);
        // Turning one way the child walks backwards along its forward axis: flip it.
        const float facing = _speed > 0.0f ? 180.0f : 0.0f;
        child->SetLocalRotation(Engine::Math::AngleAxis(facing, Engine::Math::Up()));
    }
    // Offset after the child is attached, so the child is carried out along with the pivot.
    SetLocalX(*_root, _radius);
}

void CircleRotationBehaviour::Turn(AbstractMovable* /*movable*/) {
    const double seconds = GetRuntime().GetTime().GameTime() - StartTime() + _timeOffset;
    // With 6 seconds on the clock and a _speed of 3, 6 * 3 * 10 gives 180 degrees, half the
    // circle.
    const float degrees = static_cast<float>(seconds) * _speed * DegreesPerSpeed;
    GetTransform().SetRotation(Engine::Math::AngleAxis(degrees, Engine::Math::Up()));
}

}  // namespace Bowling
