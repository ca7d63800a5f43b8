#pragma once
#include "engine/core/Handle.h"

namespace Bowling {

class BoneController;

/// A bone of a trigger figure and its distance from the ball when the ball came in.
struct BoneInfo {
    Engine::Handle<BoneController> Bone;
    float Magnitute = 0.0f;
};

}  // namespace Bowling
