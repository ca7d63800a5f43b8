#pragma once
#include <optional>
#include <string_view>

#include "library/cross_promo/RemoteConfigFeatures.h"

namespace TorvaneCommon::CrossPromo {

/// The publisher's configuration document:
/// {"features": {"crosspromo": {"banners": [{"package", "weight", "appStoreUrl",
/// "playStoreUrl", "content": [{"segment", "header", "footer", "playButton", "bannerUrl"}]}]}}}
struct RemoteConfigModel {
    /// Absent when the document has no "features".
    std::optional<RemoteConfigFeatures> Features;

    /// Reads a document; members it lacks keep their defaults, members it adds are ignored.
    /// Throws std::runtime_error naming the problem when it is not JSON or a member has the
    /// wrong kind.
    static RemoteConfigModel Parse(std::string_view text);
};

}  // namespace TorvaneCommon::CrossPromo
