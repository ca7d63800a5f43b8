/*
 * Builds a banner's widgets in code: an overlay canvas, a strip anchored to the top or bottom
 * edge, its texts and a button covering the strip. A tap goes from the button's click to the
 * banner's Clicked event, to which the network subscribes.
 */
#include "sdk/ads/TestAdBanner.h"

#include <algorithm>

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

// Above the game's screens, below a full-screen ad.
constexpr int BannerSortingOrder = 29000;
// Canvas units per point: the 1080-unit-wide layout on a 360-point-wide phone.
constexpr float UnitsPerPoint = 3.0f;

constexpr Color Paper{0.98f, 0.98f, 0.97f, 1.0f};

}  // namespace

TestAdBanner& TestAdBanner::Build(Engine::Scene& scene, const IronSourceBannerSize& size,
                                  IronSourceBannerPosition position) {
    Engine::Canvas& canvas = OverlayCanvas(scene, "Test Banner", BannerSortingOrder);
    Engine::RectTransform& root = *canvas.GetRectTransform();
    // The component sits on the canvas root, so deactivating or destroying its game object takes
    // the whole banner with it.
    TestAdBanner& banner = root.GetGameObject().AddComponent<TestAdBanner>();
    banner.position_ = position;

    const bool top = position == IronSourceBannerPosition::TOP;
    // BANNER, 320 by 50 points, becomes 960 by 150 units; RECTANGLE, 300 by 250, becomes 900 by
    // 750.
    const float height = static_cast<float>(size.Height()) * UnitsPerPoint;
    const float width = size.IsSmart() ? 1080.0f : static_cast<float>(size.Width()) * UnitsPerPoint;
    Engine::RectTransform& strip =
        Box(root, "Strip", {0.5f, top ? 1.0f : 0.0f}, {0, 0}, {width, height});
    if (size.IsSmart()) {
        // A smart banner spans the screen, whatever its width.
        strip.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
        // With the anchors at both screen edges the width delta is an addition to the full width,
        // so it must be 0 here and not 1080.
        strip.SetSizeDelta({0, height});
    }
    Engine::Image& face = Paint(strip, Shape::Rectangle, Paper);
    // A hairline on the side that faces the game.
    const float edgeY = top ? 0.0f : 1.0f;
    Engine::RectTransform& edge = Box(strip, "Edge", {0.5f, edgeY}, {0, 0}, {0, 4});
    edge.SetAnchors({0, edgeY}, {1, edgeY});
    Paint(edge, Shape::Rectangle, Color{0.82f, 0.84f, 0.88f, 1.0f}).raycastTarget = false;

    // Caps the text height for tall formats: RECTANGLE is 750 units high but still gets a title
    // box of 75 and an about box of 60.
    const float line = std::min(height, 150.0f);
    AdBadge(strip, {0, 0.5f}, {24, 0}, {78, 48}, 30);
    Label(Box(strip, "Title", {0, 0.5f}, {122, 16}, {620, line * 0.5f}), "Test banner", 44, Ink,
          TextAnchor::MiddleLeft);
    Label(Box(strip, "About", {0, 0.5f}, {122, -30}, {620, line * 0.4f}),
          "Larkspindle test-ad network", 30, Color{0.35f, 0.37f, 0.42f, 1.0f},
          TextAnchor::MiddleLeft);
    Engine::RectTransform& open = Box(strip, "Open", {1, 0.5f}, {-28, 0}, {200, 84});
    Paint(open, Shape::RoundedRectangle, Blue, 42).raycastTarget = false;
    Label(open, "Open", 36, Color::White());

    Engine::Button& button = strip.GetGameObject().AddComponent<Engine::Button>();
    button.targetGraphic = &face;
    // The handle is tested at click time, so a click after the banner is gone does nothing.
    button.onClick.Add([self = Engine::Handle<TestAdBanner>(banner)] {
        if (self) self->Clicked.Invoke();
    });
    banner.button_ = &button;
    return banner;
}

}  // namespace Sdk
