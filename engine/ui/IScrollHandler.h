#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by components that scroll with the mouse wheel.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    /// Called by the event system on the nearest object (the one under the pointer or a parent)
    /// that has one; `eventData.scrollDelta` holds the notches turned.
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace Engine
