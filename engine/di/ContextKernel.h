#pragma once
#include "engine/core/Component.h"

namespace Engine {

class DiContainer;

/// Drives a context's services from the frame loop: ticks with Update, late ticks with
/// LateUpdate, fixed ticks with the physics ticks, and shutdown when its object goes.
class ContextKernel : public Component {
  public:
    ContextKernel() = default;
    /// Drives `container`, which must outlive this component or be detached first.
    explicit ContextKernel(DiContainer& container) : container_(&container) {}

    /// The driven container, or nullptr.
    DiContainer* GetDriven() const { return container_; }

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  protected:
    void Drive(DiContainer* container) { container_ = container; }

  private:
    DiContainer* container_ = nullptr;
};

}  // namespace Engine
