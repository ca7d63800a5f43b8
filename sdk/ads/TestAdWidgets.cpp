/*
 * Small builders from which the test ads' interface is put together. OverlayCanvas makes the root,
 * Box and Fill add child rectangles under a parent, and Paint and Label each add a component to
 * the rectangle they are given, so one rectangle can carry both a shape and a text. AdBadge
 * combines Box, Paint and Label.
 */
#include "sdk/ads/TestAdWidgets.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Sdk::TestAdWidgets {

Engine::Canvas& OverlayCanvas(Engine::Scene& scene, const std::string& name, int sortingOrder) {
    Engine::RectTransform& root = Engine::RectTransform::Create(scene, name);
    Engine::Canvas& canvas = root.GetGameObject().AddComponent<Engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // A phone's portrait layout, scaled by width like the game's screens.
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 0.0f;
    return canvas;
}

// Anchor and pivot are the same point, so offset is the distance between matching points of parent
// and child: anchor {1, 1} with offset {-44, -44} puts the top right corner 44 units in from the
// parent's.
Engine::RectTransform& Box(Engine::RectTransform& parent, const std::string& name,
                           Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size) {
    Engine::RectTransform& rect =
        Engine::RectTransform::Create(parent.GetGameObject().GetScene(), name, &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

Engine::RectTransform& Fill(Engine::RectTransform& parent, const std::string& name, float inset) {
    Engine::RectTransform& rect =
        Engine::RectTransform::Create(parent.GetGameObject().GetScene(), name, &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size is relative to the parent, so an inset of 10 gives -20 on
    // each axis, 10 for either side.
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return rect;
}

Engine::Image& Paint(Engine::RectTransform& rect, Engine::UiDrawList::Shape shape,
                     Engine::Color color, float cornerRadius) {
    Engine::Image& image = rect.GetGameObject().AddComponent<Engine::Image>();
    image.shape = shape;
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Engine::RectTransform& AdBadge(Engine::RectTransform& parent, Engine::Vector2 anchor,
                               Engine::Vector2 offset, Engine::Vector2 size, float fontSize) {
    Engine::RectTransform& badge = Box(parent, "Ad Badge", anchor, offset, size);
    // The corner radius follows the height: a badge 68 high gets about 17.7.
    Paint(badge, Engine::UiDrawList::Shape::RoundedRectangle, Gold, size.y * 0.26f).raycastTarget =
        false;
    Label(badge, "Ad", fontSize, Ink);
    return badge;
}

Engine::Text& Label(Engine::RectTransform& rect, std::string text, float size, Engine::Color color,
                    Engine::TextAnchor alignment) {
    Engine::Text& label = rect.GetGameObject().AddComponent<Engine::Text>();
    label.SetText(std::move(text));
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

}  // namespace Sdk::TestAdWidgets
