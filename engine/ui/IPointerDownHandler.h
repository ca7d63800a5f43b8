#pragma once
#include "engine/ui/PointerEventData.h"

namespace Engine {

/// Implemented by components that want to know when the pointer goes down on it.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    /// Called by the event system on the nearest object (the hit one or a parent) that has one.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine
