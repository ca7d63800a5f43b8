#pragma once
#include "engine/ui/LayoutController.h"

namespace Engine {

/// Makes its object exactly as tall as the vertical layout group on it needs (the content of a
/// scroll view grows with its rows).
class ContentSizeFitter : public LayoutController {
  public:
    bool fitVertical = true;

    /// Resizes the object now.
    void Fit();

    Step GetStep() const override { return Step::Fit; }
    bool TakesPart() const override { return TakesPartAs<ContentSizeFitter>(); }
    void Apply() override { Fit(); }

    static void DescribeFields(auto& fields) {
        fields.Field("fitVertical", &ContentSizeFitter::fitVertical);
    }
};

}  // namespace Engine
