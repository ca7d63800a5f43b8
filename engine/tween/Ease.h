#pragma once

namespace Engine {

/// Built-in easing shapes for tweens (a designer curve can be used instead).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    OutBack,
};

/// The eased value of `t` in 0..1; 0 maps to 0 and 1 to 1 (OutBack overshoots in between).
float ApplyEase(Ease ease, float t);

}  // namespace Engine
