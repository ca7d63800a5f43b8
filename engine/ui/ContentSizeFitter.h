#pragma once
#include "engine/core/Component.h"

namespace Engine {

/// Makes its object exactly as tall as the vertical layout group on it needs (the content of a
/// scroll view grows with its rows).
class ContentSizeFitter : public Component {
  public:
    bool fitVertical = true;

    /// Resizes the object now.
    void Fit();

    static void DescribeFields(auto& fields) {
        fields.Field("fitVertical", &ContentSizeFitter::fitVertical);
    }
};

}  // namespace Engine
