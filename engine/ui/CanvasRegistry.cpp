/*
 * Hands out a kept list of root canvases and rebuilds it when a canvas reported a change or a
 * tracked value no longer matches. tracked_ records each active canvas as it was at the last
 * rebuild, and roots_ is the sorted subset that readers get.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace Engine {

const std::vector<Canvas*>& CanvasRegistry::GetRootCanvases() {
    if (changed_ || !StillCurrent()) Rebuild();
    return roots_;
}

// Canvases enabled since the rebuild are not in tracked_, so they are noticed through MarkChanged,
// not here.
bool CanvasRegistry::StillCurrent() const {
    for (const Tracked& entry : tracked_) {
        const Canvas* canvas = entry.canvas.Get();
        if (!canvas || !canvas->IsActiveAndEnabled()) return false;
        if (canvas->sortingOrder != entry.sortingOrder) return false;
        if (canvas->GetTransform().GetParent() != entry.parent) return false;
        if (&canvas->GetGameObject().GetScene() != entry.scene) return false;
        if (canvas->IsRootCanvas() != entry.root) return false;
    }
    return true;
}

void CanvasRegistry::Rebuild() {
    changed_ = false;
    tracked_.clear();
    std::vector<Scene*> scenes = runtime_.GetScenes();
    scenes.insert(scenes.begin(), &runtime_.GetPersistentScene());
    for (Scene* scene : scenes) {
        for (Canvas* canvas : scene->FindObjectsOfType<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) continue;
            // Nested canvases are tracked too, since one can become a root when its parent
            // changes.
            tracked_.push_back({canvas, canvas->sortingOrder, canvas->GetTransform().GetParent(),
                                scene, canvas->IsRootCanvas()});
        }
    }
    roots_.clear();
    for (const Tracked& entry : tracked_) {
        if (entry.root) roots_.push_back(entry.canvas.Get());
    }
    // Equal orders keep scene order.
    std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

}  // namespace Engine
