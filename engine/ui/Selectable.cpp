/*
 * Keeps a pressed flag and derives the target graphic's tint from it and from whether interaction
 * is allowed. State changes here end in ApplyTint, where disabled wins over pressed and pressed
 * over normal.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Otherwise enabling it again would show the pressed colour without a press.
    if (!value) pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Not gated by IsInteractable, so a press still ends if interaction was blocked meanwhile.
    pressed_ = false;
    ApplyTint();
}

void Selectable::Awake() {
    // A button made without a target tints its own image.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    // Canvas groups above can change interaction without telling us.
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!IsInteractable()) {
        graphic->SetTint(disabledColor);
    } else {
        graphic->SetTint(pressed_ ? pressedColor : normalColor);
    }
}

}  // namespace Engine
