#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by components that want to know when the dragged pointer comes up.
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    /// Called by the event system on the nearest object (the hit one or a parent) that has one.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
