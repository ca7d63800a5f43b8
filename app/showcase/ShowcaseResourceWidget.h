#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/ui/hud/ResourceWidgetDataProvider.h"
#include "game/ui/hud/ResourceWidgetView.h"

namespace Larkspindle::Showcase {

/// Binds one resource widget to a wallet currency the way a host game does: the widget's icon
/// and balance come from its own data provider, which reports every later change.
class ShowcaseResourceWidget final : public Engine::Component {
  public:
    /// The wallet currency shown ("coins", "keys").
    std::string resource;
    Engine::Handle<Bowling::ResourceWidgetView> view;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("resource", &ShowcaseResourceWidget::resource);
        fields.Field("view", &ShowcaseResourceWidget::view);
    }

    /// Injection: a provider of the widget's own (bound anew for every request), which
    /// outlives the component.
    void Construct(Bowling::ResourceWidgetDataProvider& provider);
    /// Draws the currency and follows its balance.
    void Awake() override;
    void OnDestroy() override;

  private:
    Bowling::ResourceWidgetDataProvider* provider_ = nullptr;
    Engine::Subscription updates_;
};

}  // namespace Larkspindle::Showcase
