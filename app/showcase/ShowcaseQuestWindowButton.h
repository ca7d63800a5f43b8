#pragma once
#include <utility>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/resources/FieldCodec.h"

namespace TorvaneCommon::Quest {
class IAchievementsService;
class IDailyQuestService;
}  // namespace TorvaneCommon::Quest

namespace Larkspindle::Showcase {

/// A showcase module button that opens one of the quest windows.
class ShowcaseQuestWindowButton final : public Engine::Component {
  public:
    enum class Window { Achievements, DailyQuests };

    Window window = Window::Achievements;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("window", &ShowcaseQuestWindowButton::window);
    }

    /// Injection: both services outlive the button.
    void Construct(TorvaneCommon::Quest::IAchievementsService& achievements,
                   TorvaneCommon::Quest::IDailyQuestService& dailyQuests);
    /// Listens to the button on the same object.
    void Awake() override;

  private:
    void Open();

    TorvaneCommon::Quest::IAchievementsService* achievements_ = nullptr;
    TorvaneCommon::Quest::IDailyQuestService* dailyQuests_ = nullptr;
    Engine::Subscription clicks_;
};

}  // namespace Larkspindle::Showcase

template <>
struct Engine::EnumNames<Larkspindle::Showcase::ShowcaseQuestWindowButton::Window> {
    using Window = Larkspindle::Showcase::ShowcaseQuestWindowButton::Window;
    static constexpr std::pair<Window, const char*> Names[] = {
        {Window::Achievements, "Achievements"}, {Window::DailyQuests, "DailyQuests"}};
};
