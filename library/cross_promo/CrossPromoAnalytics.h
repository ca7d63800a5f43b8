#pragma once
#include <string>

#include "library/cross_promo/CrossPromoBanner.h"

namespace TorvaneCommon::Analytics {
class IAnalytics;
}

namespace TorvaneCommon::CrossPromo {

/// Reports banner impressions and clicks: "cross_promo_impression" and "cross_promo_click",
/// each with "promo_type" "square", "recipient_app" and "placement".
class CrossPromoAnalytics {
  public:
    static constexpr const char* ImpressionEvent = "cross_promo_impression";
    static constexpr const char* ClickEvent = "cross_promo_click";

    /// `analytics` outlives this object.
    explicit CrossPromoAnalytics(Analytics::IAnalytics& analytics) : analytics_(analytics) {}

    void TrackImpression(const CrossPromoBanner& banner, const std::string& placement);
    void TrackBannerClickedEvent(const CrossPromoBanner& banner, const std::string& placement);

  private:
    void Track(const char* eventName, const CrossPromoBanner& banner, const std::string& placement);

    Analytics::IAnalytics& analytics_;
};

}  // namespace TorvaneCommon::CrossPromo
