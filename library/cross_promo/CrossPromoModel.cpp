/*
 * Holds the fetched list and the current banner, and reports each pick through events.
 * FetchCrossPromo stores the list and calls NextBanner, which leaves out the current app, draws
 * among the rest by weight and raises one of the two events.
 */
#include "library/cross_promo/CrossPromoModel.h"

#include "engine/random/Random.h"
#include "library/cross_promo/CrossPromoRepository.h"

namespace TorvaneCommon::CrossPromo {

CrossPromoModel::CrossPromoModel(CrossPromoRepository& crossPromoRepository, Engine::Random& random)
    : _crossPromoRepository(crossPromoRepository), random_(random) {}

Engine::Task<> CrossPromoModel::FetchCrossPromo() {
    _crossPromoBanners = co_await _crossPromoRepository.GetCrossPromo();
    NextBanner();
}

void CrossPromoModel::NextBanner() {
    if (!HasBanners()) {
        OnNoCrossPromo.Invoke();
        return;
    }
    _currentBanner = GetNextBanner();
    if (_currentBanner) {
        // A copy: a listener may ask for the next banner while this one is being announced.
        const CrossPromoBanner banner = *_currentBanner;
        OnCrossPromoLoaded.Invoke(banner);
    } else {
        OnNoCrossPromo.Invoke();
    }
}

// Needs a received list, which NextBanner checks through HasBanners before the call.
std::optional<CrossPromoBanner> CrossPromoModel::GetNextBanner() {
    std::vector<CrossPromoBanner> candidates;
    for (const CrossPromoBanner& banner : *_crossPromoBanners) {
        if (!_currentBanner || banner.PackageName != _currentBanner->PackageName) {
            candidates.push_back(banner);
        }
    }
    // With a single app the candidates are empty from the second pick on, so the same banner is
    // announced again.
    if (std::optional<CrossPromoBanner> next = GetWeightedBanner(candidates)) return next;
    return _currentBanner;
}

std::optional<CrossPromoBanner> CrossPromoModel::GetWeightedBanner(
    const std::vector<CrossPromoBanner>& banners) {
    if (banners.empty()) return std::nullopt;
    float total = 0.0f;
    for (const CrossPromoBanner& banner : banners) {
        if (banner.Weight >= 0.0f) total += banner.Weight;
    }
    // Weights 1 and 3 give a total of 4; a draw of 2.5 is above the first sum, 1, but not the
    // second, 4, so the second banner is taken.
    const float drawn = random_.Range(0.0f, total);
    float sum = 0.0f;
    for (const CrossPromoBanner& banner : banners) {
        if (banner.Weight < 0.0f) continue;
        sum += banner.Weight;
        if (sum >= drawn) return banner;
    }
    // Reached when all weights are negative, for example; GetNextBanner then falls back to the
    // current banner.
    return std::nullopt;
}

}  // namespace TorvaneCommon::CrossPromo
