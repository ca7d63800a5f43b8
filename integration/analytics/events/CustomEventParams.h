#pragma once
#include <string>

#include "integration/analytics/events/CustomEventParamName.h"
#include "sdk/analytics/EventValue.h"

namespace Integration::Analytics {

/// The parameter map of one event object. Setting a key again replaces its value in place; the
/// map is never cleared, so a shared event object sends the same keys each time.
class CustomEventParams {
  public:
    /// Sets `name` to `value`.
    void AddParam(const std::string& name, Sdk::EventValue value);
    void AddParam(CustomEventParamName name, int value);
    void AddParam(CustomEventParamName name, const std::string& value);
    void AddParam(CustomEventParamName name, float value);
    /// Sets the common game parameters read from the scene's AnalyticData, in their fixed order.
    void AddCommonParams();
    /// The parameters in first-set order.
    const Sdk::EventParameters& Params() const { return _params; }

  private:
    Sdk::EventParameters _params;
};

}  // namespace Integration::Analytics
