#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Engine {

/// Hash of names that also takes string views, so look-ups need no temporary strings.
struct AnimatorNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
/// Index of named entries by name.
using AnimatorNameIndex = std::unordered_map<std::string, int, AnimatorNameHash, std::equal_to<>>;

/// The checked and indexed form of an AnimatorController: names resolved to indices once, so
/// animators do no name look-ups while playing. Points into its controller, which owns it.
class AnimatorGraph {
  public:
    struct Clip {
        const AnimationClip* source = nullptr;
        /// The clip's events in time order.
        std::vector<const AnimationEvent*> events;
    };
    struct Condition {
        size_t parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1;  ///< -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float offset = 0.0f;
        float duration = 0.0f;
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        int clip = -1;  ///< -1: the state plays nothing
        float length = 0.0f;
        float speed = 1.0f;
        bool loop = false;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        /// Checked first, in file order, whatever the current state.
        std::vector<Transition> fromAnyState;
        /// Per state, its own transitions in file order.
        std::vector<std::vector<Transition>> fromState;
        int defaultState = -1;  ///< -1: the layer has no states
        AnimatorNameIndex stateIndex;

        /// State index by name, or -1.
        int FindState(std::string_view stateName) const;
    };

    /// Checks `controller` and indexes it; throws ResourceError on the first problem.
    explicit AnimatorGraph(const AnimatorController& controller);

    /// The clips in file order.
    const std::vector<Clip>& Clips() const { return clips_; }
    /// The layers in file order.
    const std::vector<Layer>& Layers() const { return layers_; }
    /// The parameters in file order; their indices are the conditions' parameter indices.
    const std::vector<AnimatorParameter>& Parameters() const { return controller_.parameters; }
    /// Parameter index by name, or -1.
    int FindParameter(std::string_view parameterName) const;
    /// Parameter index by the id of its name (HashName), or -1.
    int FindParameter(int nameHash) const;
    /// The id of a name: 32-bit FNV-1a of its bytes.
    static int HashName(std::string_view name);
    /// Clip index by name, or -1.
    int FindClip(std::string_view clipName) const;

  private:
    [[noreturn]] void Fail(const std::string& problem) const;
    void IndexParameters();
    void IndexClips();
    Layer BuildLayer(const AnimatorLayer& source) const;
    Transition BuildTransition(const Layer& layer, const AnimatorTransition& source) const;
    Condition BuildCondition(const std::string& parameter, AnimatorConditionMode mode,
                             float threshold) const;

    const AnimatorController& controller_;
    std::vector<Clip> clips_;
    std::vector<Layer> layers_;
    AnimatorNameIndex parameterIndex_;
    std::unordered_map<int, int> parameterByHash_;
    AnimatorNameIndex clipIndex_;
};

}  // namespace Engine
