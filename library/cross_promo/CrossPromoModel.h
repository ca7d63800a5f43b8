#pragma once
#include <optional>
#include <vector>

#include "engine/events/Event.h"
#include "engine/routines/Task.h"
#include "library/cross_promo/CrossPromoBanner.h"

namespace Engine {
class Random;
}

namespace TorvaneCommon::CrossPromo {

class CrossPromoRepository;

/// Rotates through the banners of one view by weighted random choice, never picking the one
/// shown for the next unless it is the only one.
class CrossPromoModel {
  public:
    /// Both outlive the model; `random` is the application's shared generator.
    CrossPromoModel(CrossPromoRepository& crossPromoRepository, Engine::Random& random);

    /// Raised with the banner to show.
    Engine::Event<const CrossPromoBanner&> OnCrossPromoLoaded;
    /// Raised when there is nothing to show.
    Engine::Event<> OnNoCrossPromo;

    /// Gets the list from the repository, then picks the first banner.
    Engine::Task<> FetchCrossPromo();
    /// Picks the next banner and announces it, or announces that there is none.
    void NextBanner();
    /// A weighted choice among the banners of other apps than the current one; the current
    /// banner when there is no other choice.
    std::optional<CrossPromoBanner> GetNextBanner();
    /// A banner drawn with chances in proportion to the weights (negative ones never), or
    /// nothing for an empty list.
    std::optional<CrossPromoBanner> GetWeightedBanner(const std::vector<CrossPromoBanner>& banners);

    /// True when the received list holds at least one banner.
    bool HasBanners() const { return _crossPromoBanners && !_crossPromoBanners->empty(); }
    const std::optional<CrossPromoBanner>& CurrentBanner() const { return _currentBanner; }

  private:
    CrossPromoRepository& _crossPromoRepository;
    Engine::Random& random_;
    std::optional<std::vector<CrossPromoBanner>> _crossPromoBanners;
    std::optional<CrossPromoBanner> _currentBanner;
};

}  // namespace TorvaneCommon::CrossPromo
