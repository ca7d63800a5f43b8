#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by components that want to know when the pointer that went down on it comes up
/// (wherever it is then).
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    /// Called by the event system on the nearest object (the hit one or a parent) that has one.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine
