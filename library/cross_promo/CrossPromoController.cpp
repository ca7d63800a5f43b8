/*
 * Sits between a view and its model: Bind starts the model's fetch, the model answers through two
 * events, and these either load a banner into the view or hide it. Clicks travel the other way,
 * from the view to analytics and then to the store address. The view is held through a handle that
 * can turn empty, so calls into it are guarded by a null check.
 */
#include "library/cross_promo/CrossPromoController.h"

#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/routines/CoroutineScheduler.h"
#include "library/cross_promo/CrossPromoAnalytics.h"
#include "library/cross_promo/CrossPromoModel.h"
#include "library/cross_promo/CrossPromoView.h"

namespace TorvaneCommon::CrossPromo {

CrossPromoController::CrossPromoController(CrossPromoModel& crossPromoModel,
                                           CrossPromoAnalytics& crossPromoAnalytics,
                                           Engine::ApplicationInfo& application,
                                           Engine::CoroutineScheduler& scheduler,
                                           Engine::Runtime& runtime)
    : _model(crossPromoModel),
      _crossPromoAnalytics(crossPromoAnalytics),
      application_(application),
      scheduler_(scheduler),
      log_(runtime.GetLog()) {
    // Subscribed before Bind can start a fetch, so the first banner is not missed.
    loaded_ = _model.OnCrossPromoLoaded.Subscribe(
        [this](const CrossPromoBanner& banner) { OnCrossPromoLoaded(banner); });
    none_ = _model.OnNoCrossPromo.Subscribe([this] { OnNoCrossPromo(); });
}

CrossPromoController::~CrossPromoController() {
    scheduler_.StopRoutine(fetch_);
}

void CrossPromoController::Bind(CrossPromoView& view) {
    _view = &view;
    // A second Bind drops the fetch of the first, leaving one routine to report.
    scheduler_.StopRoutine(fetch_);
    // Not tied to the view: the view's object may be inactive while the list downloads.
    fetch_ = scheduler_.StartRoutine(_model.FetchCrossPromo());
}

void CrossPromoController::Detach(CrossPromoView& view) {
    // If view A was replaced by view B, a late Detach from A must not stop B's fetch.
    if (_view.Get() != &view) return;
    _view.Reset();
    scheduler_.StopRoutine(fetch_);
}

std::string CrossPromoController::Placement() const {
    CrossPromoView* view = _view.Get();
    return view ? view->Placement() : std::string();
}

void CrossPromoController::OnCrossPromoLoaded(const CrossPromoBanner& banner) {
    CrossPromoView* view = _view.Get();
    // Without a view nothing is shown, so no impression is counted.
    if (!view) return;
    // Counted when the banner starts loading, before its video is ready.
    _crossPromoAnalytics.TrackImpression(banner, view->Placement());
    view->LoadBanner(banner);
}

void CrossPromoController::OnNoCrossPromo() {
    if (CrossPromoView* view = _view.Get()) view->Hide();
}

void CrossPromoController::OnBannerClicked(const CrossPromoBanner& banner) {
    // If the view is gone, the click is still reported, with an empty placement.
    _crossPromoAnalytics.TrackBannerClickedEvent(banner, Placement());
    application_.OpenAddress(banner.StoreUrl);
}

void CrossPromoController::ShowNextBanner() {
    _model.NextBanner();
}

void CrossPromoController::OnError(const std::string& message) {
    log_.Error("CrossPromo banner error: " + message);
}

}  // namespace TorvaneCommon::CrossPromo
