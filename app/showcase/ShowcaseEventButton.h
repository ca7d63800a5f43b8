#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "library/quests/config/EventType.h"

namespace TorvaneCommon::Quest {
class IEventsLogger;
}

namespace Larkspindle::Showcase {

/// A showcase button that logs one quest event when clicked: plain, with a value or with a
/// parameter, as the host game would log them.
class ShowcaseEventButton final : public Engine::Component {
  public:
    /// Which of the logger's three calls the button makes.
    enum class Call { Event, Value, Parameter };

    Quests::Config::EventType eventType = Quests::Config::EventType::TestType;
    Call call = Call::Event;
    /// The value or the parameter logged (unused by a plain event).
    std::int32_t number = 1;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("eventType", &ShowcaseEventButton::eventType);
        fields.Field("call", &ShowcaseEventButton::call);
        fields.Field("number", &ShowcaseEventButton::number);
    }

    /// Injection: the logger outlives the button.
    void Construct(TorvaneCommon::Quest::IEventsLogger& eventsLogger);
    /// Listens to the button on the same object.
    void Awake() override;
    /// Logs the event. A failure of the module (an event type no achievement uses) is logged
    /// instead of ending the showcase.
    void Log();

  private:
    TorvaneCommon::Quest::IEventsLogger* eventsLogger_ = nullptr;
    Engine::Subscription clicks_;
};

}  // namespace Larkspindle::Showcase

template <>
struct Engine::EnumNames<Larkspindle::Showcase::ShowcaseEventButton::Call> {
    using Call = Larkspindle::Showcase::ShowcaseEventButton::Call;
    static constexpr std::pair<Call, const char*> Names[] = {
        {Call::Event, "Event"}, {Call::Value, "Value"}, {Call::Parameter, "Parameter"}};
};
