#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->GetParent()) {
        // The remembered lookup skips, cheaply, the many objects that have no group at all.
        if (!t->GetGameObject().GetComponent<CanvasGroup>()) continue;
        for (const auto& component : t->GetGameObject().GetComponents()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && !group->IsDestroyRequested() && group->IsActiveAndEnabled() &&
                !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace Engine
