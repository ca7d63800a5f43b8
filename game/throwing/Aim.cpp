/*
 * Draws the preview by sampling a quadratic Bezier path at equal parameter steps and placing a
 * pooled dot at each sample. UpdateAim first returns the old dots through DisableAim, so without a
 * pool or with an unusable spacing the preview ends up empty.
 */
#include "game/throwing/Aim.h"

#include "engine/core/Runtime.h"
#include "game/presentation/pool/PoolManager.h"
#include "game/throwing/QuadraticBezier.h"

namespace Bowling {

void Aim::UpdateAim(const BezieCurve& curve) {
    const QuadraticBezier path = QuadraticBezier::From(startPosition, curve);
    DisableAim();
    PoolManager* pool = PoolManager::Instance.Get();
    // A zero spacing would never advance along the curve.
    if (!pool || !(countByDistance > 0.0f)) return;
    const float length = path.HorizontalLength(GetRuntime().GetTime().FixedDeltaTime());
    // A length of 10 with a spacing of 2 gives steps of 0.2. A zero length gives an infinite step,
    // so the loop ends after the dot at t = 0.
    const float step = (1.0f / length) * countByDistance;
    Engine::Transform& own = GetTransform();
    for (float t = 0.0f; t <= 1.0f; t += step) {
        Engine::MeshRenderer* dot = pool->Pop(circleTemplate, own.GetPosition(), &own);
        if (!dot) return;
        Engine::Transform& placed = dot->GetTransform();
        placed.SetLocalScale(Engine::Vector3(beginScale));
        const Engine::Vector3 point = path.Point(t);
        placed.SetPosition({point.x, curve.yOffsetEnd, point.z});
        existedCircles.emplace_back(dot);
    }
    // The first dot sits under the ball.
    if (!existedCircles.empty() && existedCircles.front()) {
        existedCircles.front()->GetGameObject().SetActive(false);
    }
}

void Aim::DisableAim() {
    PoolManager* pool = PoolManager::Instance.Get();
    while (!existedCircles.empty()) {
        Engine::MeshRenderer* dot = existedCircles.front().Get();
        existedCircles.erase(existedCircles.begin());
        if (!dot) continue;
        if (pool) {
            pool->Push(&dot->GetGameObject());
        } else {
            dot->GetGameObject().Destroy();
        }
    }
}

}  // namespace Bowling
