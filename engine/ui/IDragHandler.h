#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by components that want to know when the dragged pointer moves.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    /// Called by the event system on the nearest object (the hit one or a parent) that has one.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
