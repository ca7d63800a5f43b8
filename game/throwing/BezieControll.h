#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "game/throwing/BezieCurve.h"
#include "game/throwing/PointCoordinateAddiction.h"

namespace Bowling {

/// The aiming control on a full-screen drag surface: measures a drag in screen units from
/// where it began and bends the designer's default curve with it, like a slingshot.
class BezieControll : public Engine::Component,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
  public:
    /// While true every drag event is ignored; the level controller holds it during a throw.
    static inline bool LockInput = false;
    /// A drag began.
    static inline Engine::Event<> OnBallDragStart;
    /// The drag moved: whether it is long enough to count, and the curve it shapes.
    static inline Engine::Event<bool, const BezieCurve&> OnBallDrag;
    /// The drag ended: whether it was long enough, and the curve to throw.
    static inline Engine::Event<bool, const BezieCurve&> OnShot;

    BezieCurve bezieCurve;
    float maxXOffset = 0.3f;
    float maxYOffset = 0.3f;
    float minOffset = 0.02f;
    PointCoordinateAddiction x2, z2, x3, z3;
    PointCoordinateAddiction x2Angle, z2Angle, x3Angle, z3Angle;

    static void DescribeFields(auto& fields) {
        fields.Field("bezieCurve", &BezieControll::bezieCurve);
        fields.Field("maxXOffset", &BezieControll::maxXOffset);
        fields.Field("maxYOffset", &BezieControll::maxYOffset);
        fields.Field("minOffset", &BezieControll::minOffset);
        fields.Field("x2", &BezieControll::x2);
        fields.Field("z2", &BezieControll::z2);
        fields.Field("x3", &BezieControll::x3);
        fields.Field("z3", &BezieControll::z3);
        fields.Field("x2Angle", &BezieControll::x2Angle);
        fields.Field("z2Angle", &BezieControll::z2Angle);
        fields.Field("x3Angle", &BezieControll::x3Angle);
        fields.Field("z3Angle", &BezieControll::z3Angle);
    }

    /// Reads the screen size and keeps the designer curve as the default.
    void Awake() override;
    /// Starts a new curve at the pointer unless the input is locked; a drag that begins while
    /// locked starts at its first movement after the unlock.
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    /// Reshapes the current curve from the drag so far and reports it.
    void OnDrag(Engine::PointerEventData& eventData) override;
    /// Reports the release with the current curve.
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    /// The curve a drag of `drag` screen units (from the drag start) shapes, and in
    /// `isAvailable` whether it counts as aiming. The autoplay inverts this.
    BezieCurve CurveForDrag(Engine::Vector2 drag, bool& isAvailable) const;
    /// Pointer pixels as screen fractions.
    Engine::Vector2 Normalize(const Engine::Vector2& pixels) const;
    /// The default curve every drag bends.
    const BezieCurve& GetStartBezieCurve() const { return startBezieCurve; }
    /// The curve of the drag in progress (or the last one); null before the first drag.
    const BezieCurve* GetCurrentBezieCurve() const { return currentBezieCurve.get(); }
    /// Whether a drag has begun and not yet ended.
    bool IsDragStarted() const { return isDragStarted; }
    /// The screen size read at the start of the last drag (or at creation), in pixels.
    Engine::Vector2 GetResolution() const { return resolution; }

  private:
    void ReadResolution();
    void StartDrag(const Engine::Vector2& pixels);

    BezieCurve startBezieCurve;
    std::shared_ptr<BezieCurve> currentBezieCurve;
    Engine::Vector2 beginDragPoint{0.0f};
    bool isDragStarted = false;
    bool isPointerHeld = false;
    Engine::Vector2 resolution{1.0f};
};

}  // namespace Bowling
