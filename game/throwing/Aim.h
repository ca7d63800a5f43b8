#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/TemplateRef.h"
#include "game/throwing/BezieCurve.h"

namespace Bowling {

/// The dotted preview of the aimed curve, drawn with dots from the object pool.
class Aim : public Engine::Component {
  public:
    /// Uniform scale of every dot.
    float beginScale = 0.3f;
    /// Spacing factor: the parameter step between dots is this over the curve's length.
    float countByDistance = 2.0f;
    Engine::TemplateRef<Engine::MeshRenderer> circleTemplate;
    /// The ball start of the current stage: where the preview curve begins.
    Engine::Vector3 startPosition{0.0f};

    static void DescribeFields(auto& fields) {
        fields.Field("beginScale", &Aim::beginScale);
        fields.Field("countByDistance", &Aim::countByDistance);
        fields.Field("circleTemplate", &Aim::circleTemplate);
    }

    /// Stores the start of the preview curve.
    void SetStartPosition(const Engine::Vector3& position) { startPosition = position; }
    /// Redraws the preview for `curve`.
    void UpdateAim(const BezieCurve& curve);
    /// Gives every dot back to the pool.
    void DisableAim();
    /// The dots shown, in the order they were placed.
    const std::vector<Engine::Handle<Engine::MeshRenderer>>& GetExistedCircles() const {
        return existedCircles;
    }

  private:
    std::vector<Engine::Handle<Engine::MeshRenderer>> existedCircles;
};

}  // namespace Bowling
