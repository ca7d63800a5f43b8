/*
 * Fits root canvases to the screen and walks their object trees to hand out graphics in draw
 * order. FitToScreen derives the scale from the screen and the canvas settings, then writes it
 * into the rect transform. VisitGraphics reaches VisitSubtree through a plain function pointer,
 * passing fading, clipping and pointer blocking down from parent to child. Enabling or disabling a
 * canvas marks the UI system's registry, so its next read searches the scenes again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

RectTransform* Canvas::GetRectTransform() const {
    return RectTransform::Of(&GetTransform());
}

// The result is kept until the screen size, reference resolution or match value differs from the
// last one seen; scaleKnown_ forces the first computation.
float Canvas::GetScaleFactor() const {
    const Screen& screen = GetRuntime().GetScreen();
    const ScaleInputs inputs{screen.width, screen.height, referenceResolution, matchWidthOrHeight};
    if (!scaleKnown_ || !(inputs == scaleInputs_)) {
        scale_ = ScaleFor(inputs);
        scaleInputs_ = inputs;
        scaleKnown_ = true;
    }
    return scale_;
}

float Canvas::ScaleFor(const ScaleInputs& inputs) {
    const Vector2 reference = inputs.referenceResolution;
    // A zero or negative reference has no usable ratio or logarithm, so such a canvas stays at
    // scale 1.
    if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    // Blending in log space makes 0.5 treat a screen twice as wide and half as tall as neutral.
    const float logWidth = std::log2(static_cast<float>(inputs.screenWidth) / reference.x);
    const float logHeight = std::log2(static_cast<float>(inputs.screenHeight) / reference.y);
    const float match = Math::Clamp01(inputs.matchWidthOrHeight);
    // With reference 1080x1920 on a 2160x1920 screen the logarithms are 1 and 0: match 0 gives
    // scale 2, match 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().GetParent();
    // The search starts at the parent, because starting here would find this canvas itself.
    return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>(true);
}

void Canvas::FitToScreen() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRootCanvas()) return;
    const Screen& screen = GetRuntime().GetScreen();
    const float scale = GetScaleFactor();
    const Vector2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (rect->GetLocalScale() != Vector3(scale, scale, 1.0f))
        rect->SetLocalScale({scale, scale, 1.0f});
    if (rect->GetLocalRotation() != Math::Identity()) rect->SetLocalRotation(Math::Identity());
    if (rect->GetAnchorMin() != Vector2(0.0f) || rect->GetAnchorMax() != Vector2(0.0f)) {
        rect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    }
    if (rect->GetPivot() != Vector2(0.5f)) rect->SetPivot(Vector2(0.5f));
    // A 540x960 screen with reference 1080x1920 has scale 0.5, so the size is 1080x1920 units and
    // the centre pivot sits at pixel (270, 480).
    if (rect->GetSizeDelta() != pixels / scale) rect->SetSizeDelta(pixels / scale);
    if (rect->GetAnchoredPosition() != pixels * 0.5f) rect->SetAnchoredPosition(pixels * 0.5f);
}

void Canvas::OnEnable() {
    FitToScreen();
    ReportChange();
}

void Canvas::OnDisable() {
    ReportChange();
}

void Canvas::ReportChange() {
    if (UiSystem* ui = GetRuntime().FindModule<UiSystem>()) ui->GetCanvases().MarkChanged();
}

namespace {

// The context is passed by value, so what an object adds reaches its own graphics and its
// descendants but not its siblings. Parents are visited before children, which puts children on
// top.
template <class Visit>
void VisitSubtree(const GameObject& object, GraphicContext context, const Visit& visit) {
    if (!object.IsActiveInHierarchy()) return;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
        group && group->IsActiveAndEnabled()) {
        context.alpha *= group->alpha;
        context.blocksRaycasts = context.blocksRaycasts && group->blocksRaycasts;
    }
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>();
        mask && mask->IsActiveAndEnabled()) {
        if (const auto* rect = RectTransform::Of(&object.GetTransform())) {
            const Rect area = rect->GetWorldRect();
            // Nested masks can only shrink the area.
            context.clip = context.clip ? Rect::Intersect(*context.clip, area) : area;
        }
    }
    for (const auto& component : object.GetComponents()) {
        if (component->IsDestroyRequested()) continue;
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsActiveAndEnabled()) visit(*graphic, context);
    }
    for (const Transform* child : object.GetTransform().GetChildren()) {
        VisitSubtree(child->GetGameObject(), context, visit);
    }
}

}  // namespace

void Canvas::VisitGraphicsThrough(GraphicVisitor visitor, void* callable) const {
    VisitSubtree(GetGameObject(), GraphicContext{},
                 [visitor, callable](Graphic& graphic, const GraphicContext& context) {
                     visitor(callable, graphic, context);
                 });
}

std::vector<Canvas*> Canvas::CollectRootCanvases(Runtime& runtime) {
    std::vector<Scene*> scenes = runtime.GetScenes();
    // The persistent scene goes first, so at equal sorting order its canvases draw beneath those
    // of the other scenes.
    scenes.insert(scenes.begin(), &runtime.GetPersistentScene());
    std::vector<Canvas*> canvases;
    for (Scene* scene : scenes) {
        for (Canvas* canvas : scene->FindObjectsOfType<Canvas>()) {
            if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

}  // namespace Engine
