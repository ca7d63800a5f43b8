#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

/// Lines the active children up left to right inside the padding, `spacing` apart, each at its
/// own size. A row shorter than the group is placed by `childAlignment` (centred rows keep the
/// same gap on both sides); each child is centred on the row vertically.
class HorizontalLayoutGroup : public Component {
  public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::MiddleCenter;

    /// Width the row needs: padding, children and the spacing between them.
    float GetPreferredWidth() const;
    /// Places the children now.
    void Arrange();

    static void DescribeFields(auto& fields) {
        fields.Field("padding", &HorizontalLayoutGroup::padding);
        fields.Field("spacing", &HorizontalLayoutGroup::spacing);
        fields.Field("childAlignment", &HorizontalLayoutGroup::childAlignment);
    }
};

}  // namespace Engine
