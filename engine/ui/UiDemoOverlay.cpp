/*
 * Assembles a demo interface in code: a title, a countdown circle, a button and a scrolling list
 * under one canvas. Build makes the root first, because the rest is parented below it. Child
 * places a box of fixed size at an anchor, Stretch fills the parent, and Label puts centred text
 * in a stretched child. The button's callback ties two parts together by lowering the circle's
 * fill and rewriting the number inside it.
 */
#include "engine/ui/UiDemoOverlay.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

namespace {

// One point serves as both anchors and the pivot, so `position` is the offset between the same
// point of box and parent. The timer, with {1, 1} and {-60, -260}, has its top right corner 60
// left of and 260 below the root's.
RectTransform& Child(Scene& scene, const char* name, RectTransform& parent, Vector2 anchor,
                     Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::Create(scene, name, &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Stretch(Scene& scene, const char* name, RectTransform& parent) {
    RectTransform& rect = RectTransform::Create(scene, name, &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

Text& Label(Scene& scene, RectTransform& parent, std::string content, float size) {
    Text& text = Stretch(scene, "Label", parent).GetGameObject().AddComponent<Text>();
    text.SetText(std::move(content));
    text.fontSize = size;
    text.alignment = TextAnchor::MiddleCenter;
    // Keeps the caption out of pointer hits, so a press on PLAY meets the button's face beneath
    // it.
    text.raycastTarget = false;
    return text;
}

void BuildScrollList(Scene& scene, RectTransform& root) {
    RectTransform& view = Child(scene, "Scroll View", root, {0.5f, 0.5f}, {0, -60}, {640, 520});
    Image& background = view.GetGameObject().AddComponent<Image>();
    background.shape = UiDrawList::Shape::RoundedRectangle;
    background.color = {0.1f, 0.12f, 0.2f, 0.6f};
    RectTransform& viewport = Stretch(scene, "Viewport", view);
    viewport.SetSizeDelta({-24, -24});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& content = RectTransform::Create(scene, "Content", &viewport);
    // Anchors and pivot lie on the viewport's top edge, so the content takes the viewport's width
    // and extra height extends downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = 12;
    content.GetGameObject().AddComponent<ContentSizeFitter>();
    // Eight rows of 110 and seven gaps of 12 come to 964, against a viewport 520 - 24 = 496 high,
    // so there is something to scroll.
    for (int i = 1; i <= 8; ++i) {
        RectTransform& row = RectTransform::Create(scene, "Row " + std::to_string(i), &content);
        row.SetSizeDelta({0, 110});
        Image& face = row.GetGameObject().AddComponent<Image>();
        face.shape = UiDrawList::Shape::RoundedRectangle;
        face.color = i % 2 ? Color{1.0f, 0.85f, 0.3f, 1.0f} : Color{0.35f, 0.8f, 1.0f, 1.0f};
        Label(scene, row, "Quest " + std::to_string(i), 44).color = {0.1f, 0.1f, 0.15f, 1.0f};
    }
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.viewport = &viewport;
    scroll.content = &content;
}

}  // namespace

Canvas& UiDemoOverlay::Build(Scene& scene) {
    RectTransform& root = RectTransform::Create(scene, "UI Overlay");
    Canvas& canvas = root.GetGameObject().AddComponent<Canvas>();

    RectTransform& title = Child(scene, "Title", root, {0.5f, 1}, {0, -80}, {900, 140});
    Label(scene, title, "LARKSPINDLE", 96).color = {1.0f, 1.0f, 1.0f, 1.0f};

    RectTransform& timer = Child(scene, "Timer", root, {1, 1}, {-60, -260}, {200, 200});
    Image& circle = timer.GetGameObject().AddComponent<Image>();
    circle.shape = UiDrawList::Shape::Circle;
    circle.color = {1.0f, 0.45f, 0.2f, 1.0f};
    circle.type = Image::Type::Filled;
    circle.fillMethod = Image::FillMethod::Radial360;
    circle.fillOrigin = static_cast<int>(Image::Origin360::Top);
    // Must agree with the "7" below, as the callback shows the fill in tenths.
    circle.SetFillAmount(0.7f);
    Text& count = Label(scene, timer, "7", 80);

    RectTransform& play = Child(scene, "Play Button", root, {0.5f, 0}, {0, 160}, {480, 150});
    Image& face = play.GetGameObject().AddComponent<Image>();
    face.shape = UiDrawList::Shape::RoundedRectangle;
    face.cornerRadius = 40;
    face.color = {0.2f, 0.78f, 0.4f, 1.0f};
    Label(scene, play, "PLAY", 64);
    Button& button = play.GetGameObject().AddComponent<Button>();
    // Each click takes a tenth off the countdown and starts it over when it runs out.
    button.onClick.Add([image = Handle<Image>(circle), label = Handle<Text>(count)] {
        // Handles are captured because a plain reference would dangle if the circle or its label
        // were destroyed before the button; a click then does nothing.
        if (!image || !label) return;
        float next = image->GetFillAmount() - 0.1f;
        // Repeated steps of 0.1 gather rounding error, so the restart tests for half a step
        // instead of zero: after 0.1 comes roughly 0, which becomes 1.
        if (next < 0.05f) next = 1.0f;
        image->SetFillAmount(next);
        // Adding 0.5 rounds to the nearest tenth; a fill held as 0.59999 shows 6, where plain
        // truncation would show 5.
        label->SetText(std::to_string(static_cast<int>(next * 10.0f + 0.5f)));
    });

    BuildScrollList(scene, root);
    return canvas;
}

}  // namespace Engine
