#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "library/cross_promo/CrossPromoBanner.h"

namespace Engine {
class ApplicationInfo;
class CoroutineScheduler;
class Log;
class Runtime;
}  // namespace Engine

namespace TorvaneCommon::CrossPromo {

class CrossPromoAnalytics;
class CrossPromoModel;
class CrossPromoView;

/// Connects one banner view to its model: loads the banners the model picks into the view,
/// hides it when there are none, reports impressions and clicks, and opens the promoted app's
/// store page on a click.
class CrossPromoController {
  public:
    /// Everything outlives the controller; `application` opens store addresses (http and
    /// https only), `scheduler` runs the fetch.
    CrossPromoController(CrossPromoModel& crossPromoModel, CrossPromoAnalytics& crossPromoAnalytics,
                         Engine::ApplicationInfo& application, Engine::CoroutineScheduler& scheduler,
                         Engine::Runtime& runtime);
    /// Stops a fetch still running.
    ~CrossPromoController();
    CrossPromoController(const CrossPromoController&) = delete;
    CrossPromoController& operator=(const CrossPromoController&) = delete;

    /// Remembers `view` and starts fetching the banners.
    void Bind(CrossPromoView& view);
    /// Forgets `view` (and stops the fetch it started).
    void Detach(CrossPromoView& view);
    /// Logs a banner failure: "CrossPromo banner error: " and `message`.
    void OnError(const std::string& message);
    /// Reports the click and opens the banner's store address.
    void OnBannerClicked(const CrossPromoBanner& banner);
    /// Shows the next banner.
    void ShowNextBanner();

    /// Expires with the controller, so that a view can tell whether it is still there.
    std::weak_ptr<void> LifetimeToken() const { return alive_; }

  private:
    void OnCrossPromoLoaded(const CrossPromoBanner& banner);
    void OnNoCrossPromo();
    std::string Placement() const;

    CrossPromoModel& _model;
    CrossPromoAnalytics& _crossPromoAnalytics;
    Engine::ApplicationInfo& application_;
    Engine::CoroutineScheduler& scheduler_;
    Engine::Log& log_;
    Engine::Handle<CrossPromoView> _view;
    Engine::RoutineHandle fetch_;
    Engine::Subscription loaded_;
    Engine::Subscription none_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TorvaneCommon::CrossPromo
