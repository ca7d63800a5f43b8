/*
 * Forwards the component's frame, physics and destroy callbacks to the driven container; while no
 * container is set, they do nothing.
 */
#include "engine/di/ContextKernel.h"

#include "engine/di/DiContainer.h"

namespace Engine {

void ContextKernel::Update() {
    if (container_) container_->Tick();
}

void ContextKernel::LateUpdate() {
    if (container_) container_->LateTick();
}

void ContextKernel::FixedUpdate() {
    if (container_) container_->FixedTick();
}

void ContextKernel::OnDestroy() {
    if (container_) container_->Dispose();
}

}  // namespace Engine
