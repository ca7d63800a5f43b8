/*
 * Draws one currency's widget from its provider, then passes each reported count on to the view;
 * Construct has to come before Awake, which otherwise returns without subscribing.
 */
#include "app/showcase/ShowcaseResourceWidget.h"

namespace Larkspindle::Showcase {

void ShowcaseResourceWidget::Construct(Bowling::ResourceWidgetDataProvider& provider) {
    provider_ = &provider;
}

void ShowcaseResourceWidget::Awake() {
    if (!provider_) return;
    if (Bowling::ResourceWidgetView* widget = view.Get())
        widget->Draw(provider_->GetWidgetData(resource));
    updates_ = provider_->UpdateResource.Subscribe([this](int count) {
        if (Bowling::ResourceWidgetView* widget = view.Get()) widget->UpdateView(count);
    });
}

void ShowcaseResourceWidget::OnDestroy() {
    // Ends the subscription here because its callback captures this component.
    updates_.Reset();
}

}  // namespace Larkspindle::Showcase
