#pragma once
#include "engine/core/Component.h"

namespace Engine {

/// Clips the drawing and the pointer hits of everything below to this object's rectangle
/// (the viewport of a scroll view).
class RectMask2D : public Component {
  public:
    static void DescribeFields(auto& fields) {}
};

}  // namespace Engine
