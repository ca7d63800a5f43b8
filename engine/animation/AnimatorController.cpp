/*
 * Finds clips and parameters by linear search, returning pointers into the controller's own lists,
 * and builds the checked graph on demand.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorGraph.h"

namespace Engine {

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == clipName) return &clip;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.name == parameterName) return &parameter;
    }
    return nullptr;
}

std::shared_ptr<const AnimatorGraph> AnimatorController::GetGraph() const {
    // A constructor that throws leaves `graph_` empty, so the next call runs the checks again.
    if (!graph_) graph_ = std::make_shared<const AnimatorGraph>(*this);
    return graph_;
}

}  // namespace Engine
