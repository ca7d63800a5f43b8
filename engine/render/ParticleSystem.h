#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class RenderWorld;

/// Bursts of short-lived sprites (hits, confetti, dust). Each burst throws `count` particles
/// from the object's position into a cone of `spreadAngle` degrees about its up axis; they
/// fall with `gravity`, and their size and colour blend from start to end over their life.
class ParticleSystem : public Component {
  public:
    /// One live particle, in world space.
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        /// Share of its life already spent, 0..1.
        float Progress() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
    };

    int count = 24;
    float lifetime = 0.8f;
    float lifetimeVariation = 0.25f;  // share of `lifetime` a particle may live less
    float speed = 5.0f;
    float speedVariation = 0.4f;  // share of `speed` a particle may be slower
    float spreadAngle = 45.0f;    // degrees from the up axis; 180 throws in every direction
    float gravity = 9.81f;        // downward acceleration, metres per second squared
    float startSize = 0.25f;
    float endSize = 0.05f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool playOnEnable = false;
    float repeatInterval = 0.0f;  // seconds between automatic bursts; 0 bursts once
    std::uint32_t seed = 1;

    static void DescribeFields(auto& fields) {
        fields.Field("count", &ParticleSystem::count);
        fields.Field("lifetime", &ParticleSystem::lifetime);
        fields.Field("lifetimeVariation", &ParticleSystem::lifetimeVariation);
        fields.Field("speed", &ParticleSystem::speed);
        fields.Field("speedVariation", &ParticleSystem::speedVariation);
        fields.Field("spreadAngle", &ParticleSystem::spreadAngle);
        fields.Field("gravity", &ParticleSystem::gravity);
        fields.Field("startSize", &ParticleSystem::startSize);
        fields.Field("endSize", &ParticleSystem::endSize);
        fields.Field("startColor", &ParticleSystem::startColor);
        fields.Field("endColor", &ParticleSystem::endColor);
        fields.Field("playOnEnable", &ParticleSystem::playOnEnable);
        fields.Field("repeatInterval", &ParticleSystem::repeatInterval);
        fields.Field("seed", &ParticleSystem::seed);
    }

    /// Emits one burst of `count` particles now (and restarts the repeat timer).
    void Play();
    /// Emits `amount` particles now.
    void Emit(int amount);
    /// Removes every particle and stops repeating.
    void Stop();
    /// Advances the particles by `seconds` of game time, dropping the expired ones.
    void Simulate(float seconds);
    bool IsPlaying() const { return playing_; }
    const std::vector<Particle>& GetParticles() const { return particles_; }
    /// Size of a particle at `progress` (0..1) of its life.
    float SizeAt(float progress) const;
    /// Colour of a particle at `progress` (0..1) of its life.
    Color ColorAt(float progress) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float Random01();

    RenderWorld* world_ = nullptr;
    std::vector<Particle> particles_;
    std::mt19937 random_;
    float sinceBurst_ = 0.0f;
    bool playing_ = false;
};

}  // namespace Engine
