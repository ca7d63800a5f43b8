/*
 * Keeps the chosen rating and paints the stars to match: star taps change it, and the rate button
 * sends it out without closing the popup.
 */
#include "library/rate_us/RateUsPopupView.h"

namespace TorvaneCommon::RateUs {

void RateUsPopupView::Awake() {
    for (size_t i = 0; i < starsButton.size(); ++i) {
        if (Engine::Button* star = starsButton[i].Get()) {
            // The index is captured by value, so tapping the third star passes 2; an empty slot is
            // skipped without shifting the later indexes.
            clicks_.push_back(
                star->onClick.Subscribe([this, i] { ChangeStar(static_cast<int>(i)); }));
        }
    }
    for (const auto& image : starsImage) {
        if (image) ShowStar(*image, false);
    }
    if (Engine::Button* rate = rateButton.Get()) {
        // Reads currentRate at the press, not at wiring, so the latest choice is sent.
        clicks_.push_back(rate->onClick.Subscribe([this] { OnRateButtonClick.Invoke(currentRate); }));
    }
    if (Engine::Button* later = laterButton.Get()) {
        clicks_.push_back(later->onClick.Subscribe([this] { OnLaterButtonClick.Invoke(); }));
    }
}

void RateUsPopupView::Show() {
    GetGameObject().SetActive(true);
}

void RateUsPopupView::Hide() {
    GetGameObject().SetActive(false);
}

void RateUsPopupView::ChangeStar(int index) {
    currentRate = index + 1;
    // Stops at the shorter list. Index 2 gives rating 3: images 0 to 2 turn full, those from 3 on
    // empty.
    for (size_t i = 0; i < starsButton.size() && i < starsImage.size(); ++i) {
        if (Engine::Image* image = starsImage[i].Get()) {
            ShowStar(*image, static_cast<int>(i) < index + 1);
        }
    }
}

void RateUsPopupView::ShowStar(Engine::Image& image, bool full) const {
    image.atlas = starsAtlas;
    image.spriteName = full ? fullStarSprite : unfullStarSprite;
}

}  // namespace TorvaneCommon::RateUs
