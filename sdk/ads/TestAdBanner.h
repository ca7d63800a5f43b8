#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "sdk/ads/IronSourceBannerPosition.h"
#include "sdk/ads/IronSourceBannerSize.h"

namespace Engine {
class Button;
class Scene;
}  // namespace Engine

namespace Sdk {

/// The face of a test banner: a strip at the bottom (or top) of the screen, over the game, in
/// the size of its banner format. A tap on it opens the advertiser's page.
class TestAdBanner : public Engine::Component {
  public:
    /// Builds the banner's own canvas in `scene`, above the game's canvases.
    static TestAdBanner& Build(Engine::Scene& scene, const IronSourceBannerSize& size,
                               IronSourceBannerPosition position);

    /// Raised when the banner is tapped.
    Engine::Event<> Clicked;

    /// The banner's surface (tests and the autoplay tap it through pointer events).
    Engine::Button* GetButton() const { return button_.Get(); }
    IronSourceBannerPosition GetPosition() const { return position_; }

  private:
    Engine::Handle<Engine::Button> button_;
    IronSourceBannerPosition position_ = IronSourceBannerPosition::BOTTOM;
};

}  // namespace Sdk
