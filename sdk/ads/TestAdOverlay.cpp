#include "sdk/ads/TestAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/TestAdWidgets.h"

namespace Sdk {

namespace {

using Engine::Color;
using Engine::TextAnchor;
using Shape = Engine::UiDrawList::Shape;
using namespace TestAdWidgets;

// Drawn above the game's screens and above the banner.
constexpr int OverlaySortingOrder = 30000;


Color CardColor(TestAdOverlay::Format format) {
    switch (format) {
        case TestAdOverlay::Format::Interstitial:
            return Blue;
        case TestAdOverlay::Format::RewardedVideo:
            return {0.07f, 0.64f, 0.48f, 1.0f};
        case TestAdOverlay::Format::AdvertiserPage:
            return {0.42f, 0.3f, 0.85f, 1.0f};
    }
    return Night;
}

const char* FormatName(TestAdOverlay::Format format) {
    switch (format) {
        case TestAdOverlay::Format::Interstitial:
            return "Interstitial";
        case TestAdOverlay::Format::RewardedVideo:
            return "Rewarded video";
        case TestAdOverlay::Format::AdvertiserPage:
            return "Advertiser's page";
    }
    return "";
}

// A bowling ball with its three finger holes, the card's picture.
void BuildBall(Engine::RectTransform& card, Color cardColor) {
    Engine::RectTransform& ball = Box(card, "Ball", {0.5f, 0.66f}, {0, 0}, {300, 300});
    Paint(ball, Shape::Circle, White(0.96f));
    const Color hole = Color::Lerp(cardColor, Night, 0.45f);
    const Engine::Vector2 holes[] = {{-38, 62}, {38, 62}, {0, -4}};
    for (const Engine::Vector2& at : holes) {
        Paint(Box(ball, "Hole", {0.5f, 0.5f}, at, {46, 46}), Shape::Circle, hole);
    }
}

Engine::RectTransform& BuildCard(Engine::RectTransform& root, TestAdOverlay::Format format) {
    const Color color = CardColor(format);
    Engine::RectTransform& card = Box(root, "Card", {0.5f, 0.5f}, {0, -10}, {960, 1280});
    Paint(card, Shape::RoundedRectangle, color, 56);
    Paint(Box(card, "Glow", {1, 1}, {-30, -30}, {460, 460}), Shape::Circle, White(0.09f));
    Paint(Box(card, "Glow", {0, 0}, {40, 150}, {320, 320}), Shape::Circle, White(0.07f));
    BuildBall(card, color);
    Label(Box(card, "Title", {0.5f, 0.40f}, {0, 0}, {900, 190}), "Test ad", 150, White(1.0f));
    Label(Box(card, "Format", {0.5f, 0.305f}, {0, 0}, {900, 90}), FormatName(format), 60,
          White(0.92f));
    Label(Box(card, "About", {0.5f, 0.19f}, {0, 0}, {800, 150}),
          "Served by the Larkspindle test-ad network.\nNo advertiser, nothing is tracked.", 36,
          White(0.8f));
    return card;
}

}  // namespace

TestAdOverlay& TestAdOverlay::Build(Engine::Scene& scene, Format format, float seconds,
                                    std::string_view mode, bool closesItself) {
    Engine::Canvas& canvas = OverlayCanvas(scene, "Test Ad", OverlaySortingOrder);
    Engine::RectTransform& root = *canvas.GetRectTransform();
    TestAdOverlay& overlay = root.GetGameObject().AddComponent<TestAdOverlay>();
    overlay.format_ = format;
    overlay.seconds_ = std::max(0.0f, seconds);

    // The backdrop takes every press, so nothing reaches the game while the ad is up.
    Paint(Fill(root, "Backdrop"), Shape::Rectangle, Night);
    Engine::RectTransform& card = BuildCard(root, format);
    Engine::RectTransform& track = Box(card, "Progress", {0.5f, 0}, {0, 64}, {820, 18});
    Paint(track, Shape::RoundedRectangle, White(0.25f), 9);
    Engine::Image& progress = Paint(Fill(track, "Fill"), Shape::RoundedRectangle, White(0.95f), 9);
    progress.type = Engine::Image::Type::Filled;
    progress.fillMethod = Engine::Image::FillMethod::Horizontal;
    overlay.progress_ = &progress;

    AdBadge(root, {0, 1}, {48, -60}, {116, 68}, 40);
    Label(Box(root, "Network", {0, 1}, {190, -60}, {520, 68}), "Larkspindle test ads", 34,
          White(0.7f), TextAnchor::MiddleLeft);

    Engine::RectTransform& pill = Box(root, "Countdown", {1, 1}, {-210, -74}, {430, 80});
    Paint(pill, Shape::RoundedRectangle, White(0.12f), 40);
    overlay.countdown_ = &Label(pill, "", 36, White(1.0f));

    Engine::RectTransform& ring = Box(root, "Ring", {1, 1}, {-44, -44}, {146, 146});
    Engine::Image& ringImage = Paint(ring, Shape::Circle, Gold);
    ringImage.type = Engine::Image::Type::Filled;
    ringImage.fillMethod = Engine::Image::FillMethod::Radial360;
    ringImage.fillOrigin = static_cast<int>(Engine::Image::Origin360::Top);
    ringImage.raycastTarget = false;
    overlay.ring_ = &ringImage;
    Engine::RectTransform& close = Box(ring, "Close", {0.5f, 0.5f}, {0, 0}, {120, 120});
    Engine::Image& face = Paint(close, Shape::Circle, Color{0.16f, 0.18f, 0.26f, 1.0f});
    Label(close, "\u2715", 54, White(1.0f));
    Engine::Button& button = close.GetGameObject().AddComponent<Engine::Button>();
    button.targetGraphic = &face;
    button.onClick.Add([self = Engine::Handle<TestAdOverlay>(overlay)] {
        if (self) self->Closed.Invoke();
    });
    overlay.closeButton_ = &button;

    overlay.hint_ = &Label(Box(root, "Hint", {0.5f, 0}, {0, 96}, {980, 70}), "", 38, White(0.8f));
    const std::string footer = std::string("test-ad network, mode ") + std::string(mode) +
                               (closesItself ? ", closes by itself" : "");
    Label(Box(root, "Mode", {0.5f, 0}, {0, 36}, {980, 50}), footer, 28, White(0.4f));
    overlay.SetWatched(0.0f, false);
    return overlay;
}

void TestAdOverlay::SetWatched(float watched, bool earned) {
    const float left = std::max(0.0f, seconds_ - watched);
    const float share = seconds_ > 0.0f ? left / seconds_ : 1.0f;
    if (Engine::Image* ring = ring_.Get()) ring->SetFillAmount(share);
    if (Engine::Image* bar = progress_.Get()) bar->SetFillAmount(1.0f - share);
    // The texts change once a second; rendering them anew every frame would be waste.
    const int wholeSeconds = static_cast<int>(std::ceil(left));
    if (wholeSeconds == shownSeconds_ && earned == shownEarned_) return;
    shownSeconds_ = wholeSeconds;
    shownEarned_ = earned;
    const std::string count = std::to_string(wholeSeconds) + " s";
    std::string countdown;
    std::string hint;
    switch (format_) {
        case Format::RewardedVideo:
            countdown = earned ? "Reward earned" : "Reward in " + count;
            hint = earned ? "You can close the ad now" : "Close now and you get no reward";
            break;
        case Format::Interstitial:
            countdown = left > 0.0f ? "Ad ends in " + count : "Ad over";
            hint = left > 0.0f ? "" : "You can close the ad now";
            break;
        case Format::AdvertiserPage:
            countdown = "Advertiser's page";
            hint = "Close to go back to the game";
            break;
    }
    if (Engine::Text* text = countdown_.Get()) text->SetText(countdown);
    if (Engine::Text* text = hint_.Get()) text->SetText(hint);
}

std::string TestAdOverlay::GetCountdownText() const {
    const Engine::Text* text = countdown_.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace Sdk
