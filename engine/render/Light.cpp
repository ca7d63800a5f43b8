/*
 * Derives the light's direction from its object's forward axis and keeps it listed in the render
 * world from enable to disable.
 */
#include "engine/render/Light.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

Vector3 Light::GetDirection() const {
    return Math::Normalized(GetTransform().Forward());
}

void Light::OnEnable() {
    world_ = GetRuntime().FindModule<RenderWorld>();
    if (world_) world_->Add(*this);
}

void Light::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace Engine
