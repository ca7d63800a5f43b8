#pragma once
#include <string>

namespace TorvaneCommon::CrossPromo {

/// The texts and video of a promoted app for one audience segment.
struct Content {
    /// "default", or "country_" and a lower-case country code.
    std::string SegmentId;
    std::string Header;
    std::string Footer;
    std::string PlayButton;
    std::string BannerUrl;
};

}  // namespace TorvaneCommon::CrossPromo
