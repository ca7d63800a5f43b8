#pragma once
#include <string>
#include <string_view>

#include "integration/analytics/events/CustomEventParams.h"

namespace Integration::Analytics {

/// A game analytics event. Its name derives from its class name ("LevelFailedAction" ->
/// "level_failed_action"); every send adds the common game parameters and goes to AppMetrica
/// and to the Facebook queue.
class CustomEvent {
  public:
    virtual ~CustomEvent() = default;
    CustomEvent(const CustomEvent&) = delete;
    CustomEvent& operator=(const CustomEvent&) = delete;

    /// The name, then "  key:value" for every parameter in map order.
    virtual std::string ToString();
    /// Sends the event with the parameters it has.
    virtual void WriteAndSend();
    /// Adds the common parameters and reports the event; SDK failures are logged, not thrown.
    virtual void Send();

    /// The event name.
    const std::string& Name() const { return _name; }
    /// The parameters as last sent or set.
    const CustomEventParams& EventParams() const { return _eventParams; }

    /// Snake-case event name of a class name: "_" before every upper-case letter but the
    /// first, every "_Event" removed, then lower case.
    static std::string DeriveName(std::string_view className);

  protected:
    explicit CustomEvent(std::string_view className);

    CustomEventParams _eventParams;

  private:
    std::string _name;
    std::string _stringBuilder;
};

}  // namespace Integration::Analytics
