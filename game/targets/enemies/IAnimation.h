#pragma once

namespace Bowling {

/// What a figure's ragdoll switches off when the body goes limp and on again while it stands.
class IAnimation {
  public:
    virtual ~IAnimation() = default;
    /// Stops the figure's animation so the bones are left to physics.
    virtual void DisableAnimation() = 0;
    /// Lets the animation drive the bones again.
    virtual void EnableAnimation() = 0;
    /// Starts the animation from its designer set-up.
    virtual void Play() = 0;
};

}  // namespace Bowling
