/*
 * Consumes a click and raises onClick, unless inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    eventData.Use();
    onClick.Invoke();
}

}  // namespace Engine
