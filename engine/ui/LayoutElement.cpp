/*
 * Decides whether a layout group places a child, returning its rect transform or nullptr.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* LayoutElement::LaidOutChild(Transform* child) {
    auto* rect = RectTransform::Of(child);
    if (!rect || !rect->GetGameObject().IsActiveSelf()) return nullptr;
    // Disabling the layout element puts its object back into the layout.
    if (const auto* element = rect->GetComponent<LayoutElement>();
        element && element->IsEnabled() && element->ignoreLayout) {
        return nullptr;
    }
    return rect;
}

}  // namespace Engine
