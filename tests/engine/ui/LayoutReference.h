#pragma once
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace UiTest {

/// What the layout pass and the rect reads must give, computed the slow way: rectangles derived
/// afresh through the chain of parents, and every object of every canvas visited children
/// first, asked for its fitter and groups.
struct LayoutReference {
    /// The rectangle of `rect` from its fields and its parents', remembering nothing.
    static Engine::Rect FreshRect(const Engine::RectTransform& rect) {
        const auto* parent = Engine::RectTransform::Of(rect.GetParent());
        const Engine::Vector2 parentSize =
            parent ? FreshRect(*parent).Size() : Engine::Rect{}.Size();
        const Engine::Vector2 size =
            parentSize * (rect.GetAnchorMax() - rect.GetAnchorMin()) + rect.GetSizeDelta();
        const Engine::Vector2 pivot = rect.GetPivot();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }

    /// Lays out `rect` and its subtree by visiting every object below it.
    static void WalkSubtree(Engine::RectTransform& rect) {
        if (!rect.GetGameObject().IsActiveInHierarchy()) return;
        for (Engine::Transform* child : rect.GetChildren()) {
            if (auto* childRect = Engine::RectTransform::Of(child)) WalkSubtree(*childRect);
        }
        if (auto* fitter = rect.GetComponent<Engine::ContentSizeFitter>();
            fitter && fitter->IsActiveAndEnabled()) {
            fitter->Fit();
        }
        if (auto* group = rect.GetComponent<Engine::VerticalLayoutGroup>();
            group && group->IsActiveAndEnabled()) {
            group->Arrange();
        }
        if (auto* row = rect.GetComponent<Engine::HorizontalLayoutGroup>();
            row && row->IsActiveAndEnabled()) {
            row->Arrange();
        }
    }

    /// ForceRebuildLayoutImmediate by the walk.
    static void WalkFrom(Engine::RectTransform& root) {
        root.SyncChain();
        WalkSubtree(root);
    }

    /// The per-frame pass by the walk: every root canvas fitted to the screen and walked.
    static void WalkCanvases(Engine::Runtime& runtime) {
        for (Engine::Canvas* canvas : Engine::Canvas::CollectRootCanvases(runtime)) {
            canvas->FitToScreen();
            if (Engine::RectTransform* rect = canvas->GetRectTransform()) WalkSubtree(*rect);
        }
    }
};

}  // namespace UiTest
