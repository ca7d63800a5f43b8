#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

namespace {

void LayOut(RectTransform& rect) {
    if (!rect.GetGameObject().IsActiveInHierarchy()) return;
    for (Transform* child : rect.GetChildren()) {
        if (auto* childRect = RectTransform::Of(child)) LayOut(*childRect);
    }
    // The fitter sizes the group from its children; then the group places them in that size.
    if (auto* fitter = rect.GetComponent<ContentSizeFitter>();
        fitter && fitter->IsActiveAndEnabled()) {
        fitter->Fit();
    }
    if (auto* group = rect.GetComponent<VerticalLayoutGroup>();
        group && group->IsActiveAndEnabled()) {
        group->Arrange();
    }
    if (auto* row = rect.GetComponent<HorizontalLayoutGroup>(); row && row->IsActiveAndEnabled()) {
        row->Arrange();
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    root.SyncChain();
    LayOut(root);
}

void LayoutRebuilder::RebuildCanvases(Runtime& runtime) {
    std::vector<Canvas*> scratch;
    for (Canvas* canvas : UiSystem::RootCanvasesOf(runtime, scratch)) {
        canvas->FitToScreen();
        if (RectTransform* rect = canvas->GetRectTransform()) LayOut(*rect);
    }
}

}  // namespace Engine
