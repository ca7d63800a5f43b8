/*
 * Emits particles in bursts and moves them in world space, so those already thrown do not follow
 * the object. Awake seeds the random generator that Emit draws from, and Simulate ages the
 * particles and starts repeat bursts through Play. Disabling the component discards its live
 * particles.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void ParticleSystem::Awake() {
    random_.seed(seed);
}

void ParticleSystem::Play() {
    Emit(count);
    sinceBurst_ = 0.0f;
    playing_ = true;
}

void ParticleSystem::Emit(int amount) {
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    const float spread = Math::Deg2Rad * glm::clamp(spreadAngle, 0.0f, 180.0f);
    for (int i = 0; i < amount; ++i) {
        // Uniform over the spherical cap of the cone: cos(polar) uniform in [cos(spread), 1].
        const float cosPolar = 1.0f - Random01() * (1.0f - std::cos(spread));
        // Rounding could push the difference slightly below zero, and its square root would be
        // NaN.
        const float sinPolar = std::sqrt(std::max(0.0f, 1.0f - cosPolar * cosPolar));
        const float azimuth = Random01() * 2.0f * Math::Pi;
        const Vector3 local(sinPolar * std::cos(azimuth), cosPolar, sinPolar * std::sin(azimuth));
        Particle particle;
        particle.position = origin;
        // Variation only reduces: speed 5 with variation 0.4 gives speeds from 3 to 5.
        particle.velocity = rotation * local * (speed * (1.0f - speedVariation * Random01()));
        particle.lifetime = lifetime * (1.0f - lifetimeVariation * Random01());
        particles_.push_back(particle);
    }
}

void ParticleSystem::Stop() {
    particles_.clear();
    playing_ = false;
}

// Velocity is updated before position, so gravity already acts within the same step. Expired
// particles go before a repeat burst, which leaves new ones at age zero.
void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing_ || repeatInterval <= 0.0f) return;
    sinceBurst_ += seconds;
    // Play resets the timer, so time beyond the interval is dropped and a long step starts at most
    // one burst.
    if (sinceBurst_ >= repeatInterval) Play();
}

float ParticleSystem::SizeAt(float progress) const {
    return Math::Lerp(startSize, endSize, progress);
}

Color ParticleSystem::ColorAt(float progress) const {
    return Color::Lerp(startColor, endColor, progress);
}

float ParticleSystem::Random01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

void ParticleSystem::OnEnable() {
    world_ = GetRuntime().FindModule<RenderWorld>();
    if (world_) world_->Add(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
    Stop();
}

}  // namespace Engine
