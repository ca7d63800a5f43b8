#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

class Graphic;

/// Base of the controls a player presses (buttons, sliders): an interactable switch that the
/// canvas groups above can override, and a tint of its target graphic while pressed or
/// disabled.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    /// The graphic that shows the pressed and disabled tints (usually the background image).
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Own switch.
    bool GetInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// True when switched on and no canvas group above forbids interaction.
    bool IsInteractable() const;
    /// True while a pointer holds it down.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void DescribeFields(auto& fields) {
        fields.Field("interactable", &Selectable::interactable);
        fields.Field("targetGraphic", &Selectable::targetGraphic);
        fields.Field("normalColor", &Selectable::normalColor);
        fields.Field("pressedColor", &Selectable::pressedColor);
        fields.Field("disabledColor", &Selectable::disabledColor);
    }

  protected:
    /// Puts the tint of the current state on the target graphic.
    void ApplyTint();

  private:
    bool pressed_ = false;
};

}  // namespace Engine
