#pragma once
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

/// A value between `minValue` and `maxValue`, shown by stretching `fillRect` from the left to
/// the value's share (and moving `handleRect` there); pressing or dragging along the slider
/// sets the value from the pointer.
class Slider : public Selectable, public IDragHandler {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    /// Stretched from the left edge of its parent to the value's share.
    Handle<RectTransform> fillRect;
    /// Optional knob placed at the value's share of its parent.
    Handle<RectTransform> handleRect;
    /// Raised with the new value whenever it changes (not by SetValueWithoutNotify).
    Event<float> onValueChanged;

    float GetValue() const { return value_; }
    /// Clamps (and rounds for whole numbers), shows it and raises onValueChanged on a change.
    void SetValue(float value);
    /// Like SetValue but silent.
    void SetValueWithoutNotify(float value);
    /// The value's share of the range, 0..1.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Awake() override;

    static void DescribeFields(auto& fields) {
        Selectable::DescribeFields(fields);
        fields.Field("minValue", &Slider::minValue);
        fields.Field("maxValue", &Slider::maxValue);
        fields.Field("wholeNumbers", &Slider::wholeNumbers);
        fields.Field("fillRect", &Slider::fillRect);
        fields.Field("handleRect", &Slider::handleRect);
        fields.Property("value", &Slider::GetValue, &Slider::SetValueWithoutNotify);
    }

  private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    /// The rectangle the pointer is measured against: the fill's parent, else the slider.
    const RectTransform* TrackRect() const;
    void SetFromPointer(const Vector2& screenPoint);

    float value_ = 0.0f;
};

}  // namespace Engine
