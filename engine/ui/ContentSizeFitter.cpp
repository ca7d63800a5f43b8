/*
 * Sets the object's height to the preferred height of its vertical layout group, skipping the
 * write when it already matches or a needed component is missing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

void ContentSizeFitter::Fit() {
    auto* rect = RectTransform::Of(&GetTransform());
    const auto* group = GetComponent<VerticalLayoutGroup>();
    if (!rect || !group || !fitVertical) return;
    const float wanted = group->GetPreferredHeight();
    if (rect->GetRect().height != wanted) rect->SetSizeWithCurrentAnchors(1, wanted);
}

}  // namespace Engine
