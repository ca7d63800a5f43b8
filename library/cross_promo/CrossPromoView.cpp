/*
 * Drives a banner through hide, prepare and show. Loading a banner hides the container, fills the
 * texts and hands the video address to the player, whose prepare event then shows the container
 * and starts playback. Taps go back to the controller, which is looked up through a lifetime token
 * on each use because it can go before the view does.
 */
#include "library/cross_promo/CrossPromoView.h"

#include "engine/video/VideoPlayer.h"
#include "library/cross_promo/CrossPromoController.h"

namespace TorvaneCommon::CrossPromo {

void CrossPromoView::Construct(CrossPromoController& controller) {
    // An empty weak_ptr counts as expired, so Controller() returns null until the token is stored.
    // Both fields are set before Bind so that a callback made during it would already find the
    // controller.
    _controller = &controller;
    controllerAlive_ = controller.LifetimeToken();
    controller.Bind(*this);
}

CrossPromoController* CrossPromoView::Controller() const {
    // The scene's context (and the controller in it) goes before the scene's objects.
    return controllerAlive_.expired() ? nullptr : _controller;
}

const std::shared_ptr<Engine::RenderTexture>& CrossPromoView::Texture() {
    SetUp();
    return texture_;
}

void CrossPromoView::Awake() {
    SetUp();
    // A banner can be loaded before Awake runs; hiding then would stop the video it is preparing.
    if (!_currentPromoBanner) Hide();
}

void CrossPromoView::SetUp() {
    // Awake, Texture and LoadBanner all call this, in whichever order they come. The flag keeps
    // the handlers from being subscribed twice, which would turn one tap into two clicks.
    if (setUp_) return;
    setUp_ = true;
    texture_ = std::make_shared<Engine::RenderTexture>(TextureSize, TextureSize, 16,
                                                       Engine::RenderTexture::Format::ARGB32);
    player_ = GetComponent<Engine::VideoPlayer>();
    if (player_) {
        subscriptions_.push_back(player_->errorReceived.Subscribe(
            [this](Engine::VideoPlayer&, const std::string& message) {
                // A video that fails while it plays (cut short, damaged further in) takes its
                // banner down with it rather than leaving a frozen picture up.
                Hide();
                if (CrossPromoController* controller = Controller()) controller->OnError(message);
            }));
        subscriptions_.push_back(player_->prepareCompleted.Subscribe([this](Engine::VideoPlayer& player) {
            Show();
            player.Play();
        }));
        player_->targetTexture = texture_;
    }
    if (Engine::RawImage* output = _videoOutput.Get()) output->texture = texture_;
    // The call to action sits on the banner and takes its taps first, so it clicks too.
    for (Engine::Button* button : {_bannerButton.Get(), _ctaButton.Get()}) {
        if (button) subscriptions_.push_back(button->onClick.Subscribe([this] { OnBannerClicked(); }));
    }
    if (Engine::Button* next = _nextButton.Get()) {
        subscriptions_.push_back(next->onClick.Subscribe([this] { ShowNextBanner(); }));
    }
}

void CrossPromoView::Show() {
    if (Engine::GameObject* container = _container.Get()) container->SetActive(true);
}

void CrossPromoView::Hide() {
    if (Engine::GameObject* container = _container.Get()) container->SetActive(false);
    if (player_) player_->Stop();
}

void CrossPromoView::LoadBanner(const CrossPromoBanner& banner) {
    SetUp();
    Hide();
    if (Engine::Text* header = _headerCopy.Get()) header->SetText(banner.Header);
    if (Engine::Text* footer = _footerCopy.Get()) footer->SetText(banner.Footer);
    if (Engine::Text* cta = _ctaButtonCopy.Get()) cta->SetText(banner.PlayButton);
    // Stored before the player check, so clicks and Awake see the banner even without a player.
    _currentPromoBanner = banner;
    if (!player_) return;
    player_->url = banner.BannerUrl;
    player_->Prepare();
}

void CrossPromoView::OnBannerClicked() {
    CrossPromoController* controller = Controller();
    // A tap before the first banner is loaded does nothing.
    if (controller && _currentPromoBanner) controller->OnBannerClicked(*_currentPromoBanner);
}

void CrossPromoView::ShowNextBanner() {
    if (CrossPromoController* controller = Controller()) controller->ShowNextBanner();
}

void CrossPromoView::OnDestroy() {
    // The handlers capture this view, so they are dropped first.
    subscriptions_.clear();
    if (CrossPromoController* controller = Controller()) controller->Detach(*this);
}

}  // namespace TorvaneCommon::CrossPromo
