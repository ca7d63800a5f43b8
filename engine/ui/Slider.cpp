/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a knob. Presses and
 * drags become a share of the track's width, then a value, and end in Set, as the public setters
 * do. Set constrains, stores, redraws and only then notifies, while Awake repeats the first three
 * steps without raising the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::Constrain(float value) const {
    // std::clamp needs its low bound first, so the ends are sorted; a slider running from 10 down
    // to 0 works too.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    // Halves go to the even neighbour, like every rounding in the engine.
    return wholeNumbers ? static_cast<float>(Math::RoundToInt(value)) : value;
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrain(value);
    const bool changed = constrained != value_;
    // Stored before the event, so a listener that calls GetValue sees the new number.
    value_ = constrained;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::GetNormalizedValue() const {
    // Equal ends would divide by zero below. Reversed ends still work: 4 in a range of 10 to 0
    // gives -6 / -10 = 0.6.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(share, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float share = GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors({0.0f, fill->GetAnchorMin().y}, {share, fill->GetAnchorMax().y});
    }
    if (RectTransform* knob = handleRect.Get()) {
        knob->SetAnchors({share, knob->GetAnchorMin().y}, {share, knob->GetAnchorMax().y});
    }
}

void Slider::Awake() {
    Selectable::Awake();
    value_ = Constrain(value_);
    UpdateVisuals();
}

const RectTransform* Slider::TrackRect() const {
    if (const RectTransform* fill = fillRect.Get()) {
        if (const auto* parent = RectTransform::Of(fill->GetParent()))
            return parent;
    }
    return RectTransform::Of(&GetTransform());
}

void Slider::SetFromPointer(const Vector2& screenPoint) {
    const RectTransform* track = TrackRect();
    if (!track) return;
    const Rect area = track->GetWorldRect();
    if (area.width <= 0.0f) return;
    // On a track starting at x = 100 and 200 wide, a pointer at 150 gives 0.25.
    SetNormalizedValue((screenPoint.x - area.x) / area.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(eventData.position);
    eventData.Use();
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(eventData.position);
    eventData.Use();
}

}  // namespace Engine
