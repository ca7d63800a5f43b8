#pragma once
#include <string>

namespace TorvaneCommon::CrossPromo {

/// A promoted app with the texts and video chosen for the player's country.
struct CrossPromoBanner {
    std::string PackageName;
    float Weight = 0.0f;
    std::string Header;
    std::string Footer;
    std::string PlayButton;
    /// The address the banner's click opens.
    std::string StoreUrl;
    /// The address of the banner's video (http or https).
    std::string BannerUrl;

    friend bool operator==(const CrossPromoBanner&, const CrossPromoBanner&) = default;
};

}  // namespace TorvaneCommon::CrossPromo
