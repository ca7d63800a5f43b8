/*
 * Turns a pointer drag into the curve of a throw. A drag start stores the pointer position and a
 * fresh curve, each movement recomputes that curve from the whole distance since the start, and
 * the release reports the last shape through OnShot. Because CurveForDrag works from the default
 * curve kept in Awake, movements do not add up. Listeners get the results through static events,
 * and the static lock is checked in every handler.
 */
#include "game/throwing/BezieControll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace Bowling {

void BezieControll::Awake() {
    ReadResolution();
    startBezieCurve = bezieCurve;
}

void BezieControll::ReadResolution() {
    const Engine::Screen& screen = GetRuntime().GetScreen();
    resolution = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Engine::Vector2 BezieControll::Normalize(const Engine::Vector2& pixels) const {
    // Each axis is divided by its own size: on a 1000 by 2000 screen, 100 pixels are 0.1 across
    // but 0.05 along the height.
    return {pixels.x / resolution.x, pixels.y / resolution.y};
}

void BezieControll::OnBeginDrag(Engine::PointerEventData& eventData) {
    // A finger that goes down while aiming is locked (the pause between stages, the camera's
    // glide) is not lost: its drag starts when aiming unlocks, from where it is then.
    isPointerHeld = true;
    if (LockInput) return;
    StartDrag(eventData.position);
}

void BezieControll::StartDrag(const Engine::Vector2& pixels) {
    // Read per drag, so a resized window keeps the drag's feel.
    ReadResolution();
    isDragStarted = true;
    beginDragPoint = Normalize(pixels);
    auto curve = std::make_shared<BezieCurve>();
    curve->offsetForSecond = {startBezieCurve.offsetForSecond.x, 0.0f, 0.0f};
    curve->offsetForThird = {startBezieCurve.offsetForThird.x, 0.0f, 0.0f};
    curve->yOffsetEnd = startBezieCurve.yOffsetEnd;
    currentBezieCurve = std::move(curve);
    OnBallDragStart.Invoke();
}

BezieCurve BezieControll::CurveForDrag(Engine::Vector2 drag, bool& isAvailable) const {
    BezieCurve curve = startBezieCurve;
    if (glm::length(drag) >= minOffset) {
        // The side is read before clamping; a purely vertical drag counts as rightwards.
        const float side = drag.x >= 0.0f ? 1.0f : -1.0f;
        drag.x = std::clamp(drag.x, -maxXOffset, maxXOffset);
        drag.y = std::clamp(drag.y, -maxYOffset, maxYOffset);
        // Only the amount counts from here on, so equal drags up and down shape the same curve.
        // With a limit of 0.3, a drag of 0.15 gives 0.5.
        const float kx = std::clamp(std::abs(drag.x) / maxXOffset, 0.0f, 1.0f);
        const float ky = std::clamp(std::abs(drag.y) / maxYOffset, 0.0f, 1.0f);
        const Engine::Vector3& d2 = startBezieCurve.offsetForSecond;
        const Engine::Vector3& d3 = startBezieCurve.offsetForThird;
        // With the default linear response and an offset of 3, a kx of 0.5 moves the point 1.5
        // against the drag's side and 1.5 further in z.
        curve.offsetForSecond = {
            d2.x - side * (x2.GetOffsetByForce(kx) + x2Angle.GetOffsetByForce(ky)), 0.0f,
            d2.z + z2.GetOffsetByForce(kx) + z2Angle.GetOffsetByForce(ky)};
        curve.offsetForThird = {
            d3.x - side * (x3.GetOffsetByForce(kx) + x3Angle.GetOffsetByForce(ky)), 0.0f,
            d3.z + z3.GetOffsetByForce(kx) + z3Angle.GetOffsetByForce(ky)};
    }
    isAvailable = glm::length(drag) >= minOffset;
    return curve;
}

void BezieControll::OnDrag(Engine::PointerEventData& eventData) {
    if (LockInput) return;
    if (!isDragStarted) {
        if (!isPointerHeld) return;
        StartDrag(eventData.position);
    }
    if (!currentBezieCurve) return;
    bool isAvailable = false;
    const BezieCurve shaped =
        CurveForDrag(Normalize(eventData.position) - beginDragPoint, isAvailable);
    currentBezieCurve->offsetForSecond = shaped.offsetForSecond;
    currentBezieCurve->offsetForThird = shaped.offsetForThird;
    OnBallDrag.Invoke(isAvailable, *currentBezieCurve);
}

void BezieControll::OnEndDrag(Engine::PointerEventData& eventData) {
    // Cleared before the lock test, so a finger lifted while locked cannot start a drag after the
    // unlock.
    isPointerHeld = false;
    if (!isDragStarted || LockInput) return;
    const Engine::Vector2 drag = Normalize(eventData.position) - beginDragPoint;
    OnShot.Invoke(glm::length(drag) >= minOffset, *currentBezieCurve);
    isDragStarted = false;
}

}  // namespace Bowling
