#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

namespace TorvaneCommon::RateUs {

/// The five-star popup: star buttons that fill up to the one tapped, a rate button that reports
/// the chosen rating and a later button.
class RateUsPopupView : public Engine::Component {
  public:
    Engine::Handle<Engine::Button> laterButton;
    Engine::Handle<Engine::Button> rateButton;
    /// Star buttons, left to right.
    std::vector<Engine::Handle<Engine::Button>> starsButton;
    /// Star images in the same order.
    std::vector<Engine::Handle<Engine::Image>> starsImage;
    /// Atlas of the two star sprites, and their names in it.
    std::shared_ptr<Engine::SpriteAtlas> starsAtlas;
    std::string fullStarSprite;
    std::string unfullStarSprite;

    static void DescribeFields(auto& fields) {
        fields.Field("laterButton", &RateUsPopupView::laterButton);
        fields.Field("rateButton", &RateUsPopupView::rateButton);
        fields.Field("starsButton", &RateUsPopupView::starsButton);
        fields.Field("starsImage", &RateUsPopupView::starsImage);
        fields.Field("starsAtlas", &RateUsPopupView::starsAtlas);
        fields.Field("fullStarSprite", &RateUsPopupView::fullStarSprite);
        fields.Field("unfullStarSprite", &RateUsPopupView::unfullStarSprite);
    }

    /// Raised by the later button.
    Engine::Event<> OnLaterButtonClick;
    /// Raised by the rate button with the chosen rating (0 when no star was tapped).
    Engine::Event<int> OnRateButtonClick;

    /// Activates the popup.
    void Show();
    /// Deactivates the popup.
    void Hide();
    /// Chooses the rating `index` + 1: the stars up to `index` show full, the rest empty.
    void ChangeStar(int index);
    /// The rating last chosen; kept while the view exists, also across Hide and Show.
    int CurrentRate() const { return currentRate; }

    /// Wires the buttons and empties every star.
    void Awake() override;
    void OnDestroy() override { clicks_.clear(); }

  private:
    void ShowStar(Engine::Image& image, bool full) const;

    int currentRate = 0;
    std::vector<Engine::Subscription> clicks_;
};

}  // namespace TorvaneCommon::RateUs
