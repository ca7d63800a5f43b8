#pragma once
#include "engine/events/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A pressable control: raises `onClick` when a pointer goes down and comes up on it while it
/// is interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    /// Raised on every click.
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    static void DescribeFields(auto& fields) { Selectable::DescribeFields(fields); }
};

}  // namespace Engine
