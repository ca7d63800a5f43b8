#pragma once
#include <array>

#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutSnapshot.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

/// Lines the active children up left to right inside the padding, `spacing` apart, each at its
/// own size. A row shorter than the group is placed by `childAlignment` (centred rows keep the
/// same gap on both sides); each child is centred on the row vertically.
class HorizontalLayoutGroup : public LayoutController {
  public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::MiddleCenter;

    /// Width the row needs: padding, children and the spacing between them.
    float GetPreferredWidth() const;
    /// Places the children now.
    void Arrange();

    Step GetStep() const override { return Step::Horizontal; }
    bool TakesPart() const override { return TakesPartAs<HorizontalLayoutGroup>(); }
    /// Arranges unless nothing it reads or writes changed since it last did.
    void Apply() override;

    static void DescribeFields(auto& fields) {
        fields.Field("padding", &HorizontalLayoutGroup::padding);
        fields.Field("spacing", &HorizontalLayoutGroup::spacing);
        fields.Field("childAlignment", &HorizontalLayoutGroup::childAlignment);
    }

  private:
    /// The fields, as numbers, for the snapshot.
    std::array<float, 6> Settings() const;

    LayoutSnapshot placed_;
};

}  // namespace Engine
