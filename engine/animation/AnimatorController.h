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
///
///     {"type": "AnimatorController",
///      "parameters": [{"name": "Shot", "type": "Trigger"},
///                     {"name": "IsMoving", "type": "Bool", "defaultBool": false}],
///      "clips": [{"name": "Throw", "length": 1.2, "loop": false,
///                 "tracks": [{"path": "Body/Hand",
///                             "position": [{"time": 0, "value": [0, 1, 0]}, ...],
///                             "rotation": [{"time": 0, "euler": [0, 90, 0]},
///                                          {"time": 1, "quaternion": [0, 0, 0, 1]}],
///                             "scale": [...]}],
///                 "events": [{"time": 0.45, "function": "Animation_OnBallThrow"}]}],
///      "layers": [{"name": "Base", "defaultState": "Idle",
///                  "states": [{"name": "Idle", "clip": "Idle"},
///                             {"name": "Throw", "clip": "Throw", "speed": 1, "loop": false}],
///                  "transitions": [
///                      {"from": "Idle", "to": "Throw", "trigger": "Shot"},
///                      {"from": "Throw", "to": "Idle", "hasExitTime": true, "exitTime": 1},
///                      {"to": "Fall", "conditions": [{"parameter": "Lives", "mode": "Equals",
///                                                     "threshold": 0}]}]}]}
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
