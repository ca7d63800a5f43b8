#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->GetParent()) {
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (group->IsActiveAndEnabled() && !group->interactable) return false;
        }
    }
    return true;
}

}  // namespace Engine
