#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "library/cross_promo/CrossPromoBanner.h"

namespace Engine {
class VideoPlayer;
}

namespace TorvaneCommon::CrossPromo {

class CrossPromoController;

/// A square video banner advertising another app: header, footer and call-to-action texts
/// around a video that plays into a 512 x 512 texture. Needs a video player on its object. The
/// banner stays hidden until its video is ready to play.
class CrossPromoView : public Engine::Component {
  public:
    /// Side of the square texture the video plays into.
    static constexpr int TextureSize = 512;

    /// The placement name reported with impressions and clicks.
    std::string _placement;
    Engine::Handle<Engine::Text> _headerCopy;
    Engine::Handle<Engine::Text> _footerCopy;
    Engine::Handle<Engine::Text> _ctaButtonCopy;
    /// Shows the video's texture.
    Engine::Handle<Engine::RawImage> _videoOutput;
    /// The part shown and hidden.
    Engine::Handle<Engine::GameObject> _container;
    /// Buttons of the layout: the banner and its call to action (both open the store page), and
    /// "next".
    Engine::Handle<Engine::Button> _bannerButton;
    Engine::Handle<Engine::Button> _ctaButton;
    Engine::Handle<Engine::Button> _nextButton;

    static void DescribeFields(auto& fields) {
        fields.Field("_placement", &CrossPromoView::_placement);
        fields.Field("_headerCopy", &CrossPromoView::_headerCopy);
        fields.Field("_footerCopy", &CrossPromoView::_footerCopy);
        fields.Field("_ctaButtonCopy", &CrossPromoView::_ctaButtonCopy);
        fields.Field("_videoOutput", &CrossPromoView::_videoOutput);
        fields.Field("_container", &CrossPromoView::_container);
        fields.Field("_bannerButton", &CrossPromoView::_bannerButton);
        fields.Field("_ctaButton", &CrossPromoView::_ctaButton);
        fields.Field("_nextButton", &CrossPromoView::_nextButton);
    }

    const std::string& Placement() const { return _placement; }

    /// Injection: remembers the controller and binds to it, which starts the fetch.
    void Construct(CrossPromoController& controller);
    /// Shows the banner's container.
    void Show();
    /// Hides the container and stops the video.
    void Hide();
    /// Hides, sets the texts and starts preparing the banner's video; the container shows once
    /// the video is ready.
    void LoadBanner(const CrossPromoBanner& banner);
    /// Passes the current banner's click to the controller.
    void OnBannerClicked();
    /// Asks the controller for the next banner.
    void ShowNextBanner();

    /// The banner loaded last, if any.
    const std::optional<CrossPromoBanner>& CurrentBanner() const { return _currentPromoBanner; }
    /// The texture the video plays into (made on first use).
    const std::shared_ptr<Engine::RenderTexture>& Texture();

    void Awake() override;
    void OnDestroy() override;

  private:
    /// Makes the texture, takes the video player and listens to it, once.
    void SetUp();
    CrossPromoController* Controller() const;

    std::shared_ptr<Engine::RenderTexture> texture_;
    Engine::VideoPlayer* player_ = nullptr;
    CrossPromoController* _controller = nullptr;
    std::weak_ptr<void> controllerAlive_;
    std::optional<CrossPromoBanner> _currentPromoBanner;
    std::vector<Engine::Subscription> subscriptions_;
    bool setUp_ = false;
};

}  // namespace TorvaneCommon::CrossPromo
