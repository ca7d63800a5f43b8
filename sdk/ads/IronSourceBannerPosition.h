#pragma once

namespace Sdk {

/// Where the banner sits on the screen.
enum class IronSourceBannerPosition { TOP = 1, BOTTOM = 2 };

}  // namespace Sdk
