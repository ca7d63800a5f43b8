/*
 * Builds the full-screen test ad from interface objects made in code and keeps its countdown
 * current. Build makes a canvas, puts the component on its root, then adds the backdrop, card,
 * countdown, close button and hint, keeping handles to the parts that change later. SetWatched
 * takes the time watched from its caller and turns it into the ring, the bar and the two texts;
 * the overlay runs no clock of its own here. A press on the close button only raises Closed, so
 * taking the ad down is left to whoever listens.
 */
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

const char* About(TestAdOverlay::Format format) {
    return format == TestAdOverlay::Format::AdvertiserPage
               ? "The banner's advertiser would open here.\nNothing is tracked."
               : "Served by the Larkspindle test-ad network.\nNo advertiser, nothing is tracked.";
}

// The card's picture: a bowling ball rolling at three pins.
void BuildPicture(Engine::RectTransform& card, Color cardColor) {
    const Color shade = Color::Lerp(cardColor, Night, 0.45f);
    Engine::RectTransform& ball = Box(card, "Ball", {0.3f, 0.682f}, {0, 0}, {210, 210});
    Paint(ball, Shape::Circle, White(0.96f));
    const Engine::Vector2 holes[] = {{12, 48}, {48, 28}, {-4, 6}};
    for (const Engine::Vector2& at : holes) {
        Paint(Box(ball, "Hole", {0.5f, 0.5f}, at, {32, 32}), Shape::Circle, shade);
    }
    constexpr Color Stripe{0.93f, 0.27f, 0.3f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        // Box puts the pivot at the same fraction as the anchor, so the pins stand 0.125 * (960 -
        // 76) = 110.5 units apart, not 120, which leaves 34.5 between them.
        const float x = 0.6f + 0.125f * static_cast<float>(i);
        Engine::RectTransform& pin = Box(card, "Pin", {x, 0.6f}, {0, 0}, {76, 260});
        Paint(Box(pin, "Body", {0.5f, 0}, {0, 0}, {76, 170}), Shape::RoundedRectangle, White(0.96f),
              38);
        // The parts overlap so that no gap shows: the body ends at 170, the neck spans 150 to 210
        // and the head starts at 260 - 58 = 202.
        Paint(Box(pin, "Neck", {0.5f, 0}, {0, 150}, {40, 60}), Shape::Rectangle, White(0.96f));
        Paint(Box(pin, "Head", {0.5f, 1}, {0, 0}, {58, 58}), Shape::Circle, White(0.96f));
        Paint(Box(pin, "Stripe", {0.5f, 0}, {0, 172}, {44, 12}), Shape::Rectangle, Stripe);
        Paint(Box(pin, "Stripe", {0.5f, 0}, {0, 190}, {44, 8}), Shape::Rectangle, Stripe);
    }
}

Engine::RectTransform& BuildCard(Engine::RectTransform& root, TestAdOverlay::Format format) {
    const Color color = CardColor(format);
    // At 960 of the canvas's 1080 reference width, the card keeps 60 units free on either side.
    Engine::RectTransform& card = Box(root, "Card", {0.5f, 0.5f}, {0, -30}, {960, 1280});
    Paint(card, Shape::RoundedRectangle, color, 56);
    Paint(Box(card, "Glow", {1, 1}, {-30, -30}, {460, 460}), Shape::Circle, White(0.09f));
    Paint(Box(card, "Glow", {0, 0}, {40, 150}, {320, 320}), Shape::Circle, White(0.07f));
    BuildPicture(card, color);
    Label(Box(card, "Title", {0.5f, 0.40f}, {0, 0}, {900, 190}), "Test ad", 150, White(1.0f));
    Label(Box(card, "Format", {0.5f, 0.305f}, {0, 0}, {900, 90}), FormatName(format), 60,
          White(0.92f));
    Label(Box(card, "About", {0.5f, 0.19f}, {0, 0}, {800, 150}), About(format), 36, White(0.8f));
    return card;
}

}  // namespace

// format_ and seconds_ must be set before the parts are built, because BuildCountdown reads
// seconds_ and the closing SetWatched call reads both. closesItself only changes the footer text;
// it starts no timer.
TestAdOverlay& TestAdOverlay::Build(Engine::Scene& scene, Format format, float seconds,
                                    std::string_view mode, bool closesItself) {
    Engine::Canvas& canvas = OverlayCanvas(scene, "Test Ad", OverlaySortingOrder);
    Engine::RectTransform& root = *canvas.GetRectTransform();
    TestAdOverlay& overlay = root.GetGameObject().AddComponent<TestAdOverlay>();
    overlay.format_ = format;
    overlay.seconds_ = std::max(0.0f, seconds);

    // The backdrop takes every press, so nothing reaches the game while the ad is up.
    Paint(Fill(root, "Backdrop"), Shape::Rectangle, Night);
    AdBadge(root, {0, 1}, {48, -60}, {116, 68}, 40);
    Label(Box(root, "Network", {0, 1}, {190, -60}, {520, 68}), "Larkspindle test ads", 34,
          White(0.7f), TextAnchor::MiddleLeft);
    Engine::RectTransform& card = BuildCard(root, format);
    overlay.BuildCountdown(card);
    overlay.BuildCloseButton(root);
    overlay.hint_ = &Label(Box(root, "Hint", {0.5f, 0}, {0, 96}, {980, 70}), "", 38, White(0.8f));
    const std::string footer = std::string("test-ad network, mode ") + std::string(mode) +
                               (closesItself ? ", closes by itself" : "");
    Label(Box(root, "Mode", {0.5f, 0}, {0, 36}, {980, 50}), footer, 28, White(0.4f));
    // This comes last because it needs the label handles. shownSeconds_ starts at -1, which no
    // countdown value matches, so the first call fills the texts even for a length of 0.
    overlay.SetWatched(0.0f, false);
    return overlay;
}

void TestAdOverlay::BuildCountdown(Engine::RectTransform& card) {
    Engine::RectTransform& pill = Box(card, "Countdown", {0, 1}, {36, -36}, {400, 76});
    Paint(pill, Shape::RoundedRectangle, Color{0.0f, 0.0f, 0.0f, 0.22f}, 38);
    countdown_ = &Label(pill, "", 36, White(1.0f));
    // Without a countdown progress_ stays empty, and SetWatched then skips the bar.
    if (seconds_ <= 0.0f) return;
    Engine::RectTransform& track = Box(card, "Progress", {0.5f, 0}, {0, 64}, {820, 18});
    Paint(track, Shape::RoundedRectangle, White(0.25f), 9);
    Engine::Image& bar = Paint(Fill(track, "Fill"), Shape::RoundedRectangle, White(0.95f), 9);
    bar.type = Engine::Image::Type::Filled;
    bar.fillMethod = Engine::Image::FillMethod::Horizontal;
    progress_ = &bar;
}

void TestAdOverlay::BuildCloseButton(Engine::RectTransform& root) {
    // The gold ring around the button runs down with the countdown.
    Engine::RectTransform& ring = Box(root, "Ring", {1, 1}, {-44, -44}, {146, 146});
    Engine::Image& ringImage = Paint(ring, Shape::Circle, Gold);
    ringImage.type = Engine::Image::Type::Filled;
    ringImage.fillMethod = Engine::Image::FillMethod::Radial360;
    ringImage.fillOrigin = static_cast<int>(Engine::Image::Origin360::Top);
    // The ring is 146 wide and the button 120, so a press on the 13-unit rim goes past the ring to
    // the backdrop instead of closing the ad.
    ringImage.raycastTarget = false;
    ring_ = &ringImage;
    Engine::RectTransform& close = Box(ring, "Close", {0.5f, 0.5f}, {0, 0}, {120, 120});
    Engine::Image& face = Paint(close, Shape::Circle, Color{0.16f, 0.18f, 0.26f, 1.0f});
    Label(close, "\u2715", 54, White(1.0f));
    Engine::Button& button = close.GetGameObject().AddComponent<Engine::Button>();
    button.targetGraphic = &face;
    // The listener holds a handle and checks it at each press, so it does nothing once the overlay
    // is gone.
    button.onClick.Add([self = Engine::Handle<TestAdOverlay>(this)] {
        if (self) self->Closed.Invoke();
    });
    closeButton_ = &button;
}

// With seconds_ at 5 and watched at 1.2, left is 3.8, the ring shows 0.76, the bar 0.24 and the
// count reads "4 s". Watching past the end holds left at 0, and a length of 0 keeps share at 1
// instead of dividing by zero.
void TestAdOverlay::SetWatched(float watched, bool earned) {
    const float left = std::max(0.0f, seconds_ - watched);
    const float share = seconds_ > 0.0f ? left / seconds_ : 1.0f;
    if (Engine::Image* ring = ring_.Get()) ring->SetFillAmount(share);
    if (Engine::Image* bar = progress_.Get()) bar->SetFillAmount(1.0f - share);
    // The texts change once a second; rendering them anew every frame would be waste.
    const int wholeSeconds = static_cast<int>(std::ceil(left));
    // earned is compared too, so the reward text appears even when the whole second is unchanged.
    // Rounding up gives 0 only when nothing is left, so an interstitial's texts switch to their
    // final form exactly then.
    if (wholeSeconds == shownSeconds_ && earned == shownEarned_) return;
    shownSeconds_ = wholeSeconds;
    shownEarned_ = earned;
    const std::string count = std::to_string(wholeSeconds) + " s";
    std::string countdown;
    std::string hint;
    switch (format_) {
        case Format::RewardedVideo:
            // The caller decides when the reward is earned, not the countdown: with no time left
            // and earned still false, this reads "Reward in 0 s".
            countdown = earned ? "Reward earned" : "Reward in " + count;
            hint = earned ? "You can close the ad now" : "Close now and you get no reward";
            break;
        case Format::Interstitial:
            countdown = left > 0.0f ? "Ad ends in " + count : "Ad over";
            hint = left > 0.0f ? "" : "You can close the ad now";
            break;
        case Format::AdvertiserPage:
            countdown = "Sponsored";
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
