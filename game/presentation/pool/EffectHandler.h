#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace Bowling {

/// A pooled effect: plays its particle systems and may give itself back to the pool later.
class EffectHandler : public Engine::Component {
  public:
    std::vector<Engine::Handle<Engine::ParticleSystem>> particleSystems;
    std::vector<Engine::Handle<Engine::TrailRenderer>> trailsRenderer;

    static void DescribeFields(auto& fields) {
        fields.Field("particleSystems", &EffectHandler::particleSystems);
        fields.Field("trailsRenderer", &EffectHandler::trailsRenderer);
    }

    /// Starts every particle system (children included); unless `destroyTime` is 0, returns
    /// the effect to the pool after that many seconds.
    void PlayEffect(float destroyTime);
};

}  // namespace Bowling
