/*
 * Moves the leader along the path by a clock that runs from zero to the time needed. StartMove
 * freezes the control points and derives that time from length and speed; Update places the
 * leader, tests for the end and only then advances the clock, so the final point is reached before
 * OnEndMove is raised.
 */
#include "game/throwing/CurveMover.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/throwing/FloatCompare.h"

namespace Bowling {

void CurveMover::SetStartPosition(const Engine::Vector3& position) {
    startPosition = position;
    GetTransform().SetPosition(position);
}

void CurveMover::StartMove(const BezieCurve& curve, float travelSpeed) {
    speed = travelSpeed;
    const QuadraticBezier path = QuadraticBezier::From(GetTransform().GetPosition(), curve);
    currentBezieCurveInfo = {path.p0, path.p1, path.p2, curve.yOffsetEnd};
    currentTime = 0.0f;
    const float length = path.HorizontalLength(GetRuntime().GetTime().FixedDeltaTime());
    move = true;
    // A length of 10 at speed 20 takes 0.5, which is 25 clock steps of 0.02.
    neededTime = length / speed;
}

QuadraticBezier CurveMover::CurrentPath() const {
    return {currentBezieCurveInfo.firstPoint, currentBezieCurveInfo.secondPoint,
            currentBezieCurveInfo.thirdPoint};
}

void CurveMover::Update() {
    if (!move) return;
    const float progress =
        neededTime > 0.0f ? std::clamp(currentTime / neededTime, 0.0f, 1.0f) : 0.0f;
    const Engine::Vector3 point = CurrentPath().Point(movingAnimationCurve.Evaluate(progress));
    GetTransform().SetPosition({point.x, currentBezieCurveInfo.yOffset, point.z});
    if (FloatCompare::Approximately(currentTime, neededTime)) {
        move = false;
        OnEndMove.Invoke();
    }
    // The clock runs by the physics interval per frame, not by the frame time.
    currentTime = std::min(currentTime + GetRuntime().GetTime().FixedDeltaTime(), neededTime);
}

}  // namespace Bowling
