/*
 * Turns a banner impression or click into an analytics event. The two public methods differ only
 * in the event name and share Track, which keeps their parameters the same.
 */
#include "library/cross_promo/CrossPromoAnalytics.h"

#include "library/analytics/IAnalytics.h"

namespace TorvaneCommon::CrossPromo {

void CrossPromoAnalytics::TrackImpression(const CrossPromoBanner& banner, const std::string& placement) {
    Track(ImpressionEvent, banner, placement);
}

void CrossPromoAnalytics::TrackBannerClickedEvent(const CrossPromoBanner& banner,
                                                  const std::string& placement) {
    Track(ClickEvent, banner, placement);
}

void CrossPromoAnalytics::Track(const char* eventName, const CrossPromoBanner& banner,
                                const std::string& placement) {
    // "recipient_app" carries the promoted app's package name, not that of the running app.
    analytics_.Track(eventName, {{"promo_type", std::string("square")},
                                 {"recipient_app", banner.PackageName},
                                 {"placement", placement}});
}

}  // namespace TorvaneCommon::CrossPromo
