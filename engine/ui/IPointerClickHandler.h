#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by components that want to know when the pointer goes down and comes up on it
/// without dragging.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    /// Called by the event system on the nearest object (the hit one or a parent) that has one.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine
