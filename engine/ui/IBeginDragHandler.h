#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by components that want to know when the pressed pointer has moved past the drag
/// threshold.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    /// Called by the event system on the nearest object (the hit one or a parent) that has one.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
