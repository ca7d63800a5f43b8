#pragma once
#include <string_view>

namespace Engine {

/// Implemented by components that answer animation events. C++ cannot call a method by its
/// name, so the animator hands every receiver on its own object the event's function name
/// ("Animation_OnBallThrow"); each one compares it with the names it knows, acts, and returns
/// true when the name was one of its own. Every receiver on the object is asked, enabled or
/// not, in component order; an event no receiver claims is logged as an error.
class IAnimationEventReceiver {
  public:
    virtual ~IAnimationEventReceiver() = default;
    /// Runs the handler called `function`; returns false when this receiver has none of that name.
    virtual bool OnAnimationEvent(std::string_view function) = 0;
};

}  // namespace Engine
