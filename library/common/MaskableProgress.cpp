/*
 * Draws a progress bar by sizing a filler as a fraction of a measured full-size rectangle, and
 * shows the percentage as text. The measured size is cached on enable and read again during
 * drawing while the width is still near zero. An unset rectangle or label is skipped.
 */
#include "library/common/MaskableProgress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace TorvaneCommon::Common {

void MaskableProgress::OnEnable() {
    ReadFullSize();
}

void MaskableProgress::ReadFullSize() {
    if (Engine::RectTransform* full = FullSize.Get()) {
        const Engine::Rect rect = full->GetRect();
        _width = rect.width;
        _height = rect.height;
    }
}

std::string MaskableProgress::PercentLabel(float fraction) {
    const double percent = std::clamp(static_cast<double>(fraction) * 100.0, 0.0, 100.0);
    // One decimal at most, halves away from zero, no trailing ".0".
    const double tenths = std::round(percent * 10.0);
    // A fraction of 0.12345 gives 123 tenths and "12.3%"; 0.5 gives 500 tenths, a multiple of ten,
    // and so "50%".
    if (std::fmod(tenths, 10.0) == 0.0) return fmt::format("{}%", static_cast<int>(tenths / 10.0));
    return fmt::format("{:.1f}%", tenths / 10.0);
}

void MaskableProgress::DrawProgress(float fraction) {
    // The bar may have been laid out after it was enabled.
    if (std::abs(_width) < 0.1f) ReadFullSize();
    if (Engine::RectTransform* filler = Filler.Get()) {
        // Axis 0 is the width, which follows the fraction; axis 1 is the height, which stays full.
        filler->SetSizeWithCurrentAnchors(0, _width * fraction);
        filler->SetSizeWithCurrentAnchors(1, _height);
    }
    DrawLabel(PercentLabel(fraction));
}

void MaskableProgress::DrawLabel(const std::string& text) {
    if (Engine::Text* label = ScoreLabel.Get()) label->text = text;
}

}  // namespace TorvaneCommon::Common
