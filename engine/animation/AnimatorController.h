#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/resources/Asset.h"

namespace Engine {

class AnimatorGraph;

/// A designer animator: parameters, clips and one or more layers of states and transitions.
/// Loaded from JSON like every asset, or built in code. Animators read it through its graph,
/// built on first use; change a controller only before any animator has used it.
class AnimatorController : public Asset {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayer> layers;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("parameters", &AnimatorController::parameters);
        fields.Field("clips", &AnimatorController::clips);
        fields.Field("layers", &AnimatorController::layers);
    }

    /// Clip by name, or nullptr.
    const AnimationClip* FindClip(std::string_view clipName) const;
    /// Parameter by name, or nullptr.
    const AnimatorParameter* FindParameter(std::string_view parameterName) const;
    /// The checked, indexed form animators play from; throws ResourceError naming the controller
    /// and the first bad name (unknown state, clip or parameter, wrong parameter kind, ...).
    std::shared_ptr<const AnimatorGraph> GetGraph() const;

  private:
    mutable std::shared_ptr<const AnimatorGraph> graph_;
};

}  // namespace Engine
