#pragma once
#include <string>

namespace Sdk {

/// The banner formats of the mediation SDK, in points. A smart banner spans the screen's
/// width at the standard height.
class IronSourceBannerSize {
  public:
    static const IronSourceBannerSize BANNER;
    static const IronSourceBannerSize LARGE;
    static const IronSourceBannerSize RECTANGLE;
    static const IronSourceBannerSize SMART;

    const std::string& Description() const { return description_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// True for the format that spans the screen's width.
    bool IsSmart() const { return description_ == "SMART"; }

    friend bool operator==(const IronSourceBannerSize& a, const IronSourceBannerSize& b) {
        return a.description_ == b.description_;
    }

  private:
    IronSourceBannerSize(std::string description, int width, int height)
        : description_(std::move(description)), width_(width), height_(height) {}

    std::string description_;
    int width_;
    int height_;
};

}  // namespace Sdk
