/*
 * Tests particle bursts and trails on an object in a real scene. Most tests step the effects
 * directly with Simulate or Sample, which makes the times exact, while others run whole frames to
 * show that the runtime drives them. Settings are plain fields, set before Play or Sample so that
 * they apply to what those calls create.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"

using namespace Engine;

namespace {

// Members initialise from top to bottom, and each reference is obtained from the one before, so
// their order must stay.
struct EffectsFixture : ::testing::Test {
    Runtime runtime;
    RenderWorld& world = runtime.AddModule(std::make_unique<RenderWorld>(runtime));
    Scene& scene = runtime.CreateScene("Test");
    GameObject& object = scene.CreateGameObject("Effect");
};

}  // namespace

TEST_F(EffectsFixture, BurstEmitsCountParticlesInsideTheConeAtTheGivenSpeed) {
    object.GetTransform().SetPosition({1, 2, 3});
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.count = 50;
    burst.spreadAngle = 30.0f;
    burst.speed = 4.0f;
    burst.speedVariation = 0.5f;
    burst.Play();
    ASSERT_EQ(burst.GetParticles().size(), 50u);
    for (const auto& particle : burst.GetParticles()) {
        EXPECT_EQ(particle.position, Vector3(1, 2, 3));
        const float speed = glm::length(particle.velocity);
        // Variation only slows particles down: with 0.5 the range is 4 * (1 - 0.5) = 2 up to 4.
        EXPECT_GE(speed, 2.0f - 1e-4f);
        EXPECT_LE(speed, 4.0f + 1e-4f);
        // The object is not rotated, so the cone's axis is world up.
        EXPECT_LE(Math::Angle(particle.velocity, Math::Up()), 30.0f + 1e-3f);
    }
}

TEST_F(EffectsFixture, ParticlesFallUnderGravityAndExpireAtTheEndOfTheirLife) {
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.count = 10;
    burst.lifetime = 1.0f;
    // Without variation the whole burst shares one lifetime and expires in the same step.
    burst.lifetimeVariation = 0.0f;
    burst.speed = 0.0f;
    burst.gravity = 10.0f;
    burst.Play();
    burst.Simulate(0.5f);
    ASSERT_EQ(burst.GetParticles().size(), 10u);
    // Gravity is a positive downward acceleration: 0 - 10 * 0.5 = -5.
    EXPECT_NEAR(burst.GetParticles()[0].velocity.y, -5.0f, 1e-4f);
    EXPECT_LT(burst.GetParticles()[0].position.y, 0.0f);
    EXPECT_NEAR(burst.GetParticles()[0].Progress(), 0.5f, 1e-5f);
    // The age reaches 1.0 exactly, and a particle is removed at its lifetime, not only beyond it.
    burst.Simulate(0.5f);
    EXPECT_TRUE(burst.GetParticles().empty());
}

TEST_F(EffectsFixture, SizeAndColourBlendFromStartToEndOverLife) {
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.startSize = 1.0f;
    burst.endSize = 0.0f;
    burst.startColor = {1, 0, 0, 1};
    burst.endColor = {0, 0, 1, 0};
    EXPECT_FLOAT_EQ(burst.SizeAt(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(burst.SizeAt(0.25f), 0.75f);
    // Alpha is blended along with the colour channels, here from 1 to 0.
    EXPECT_EQ(burst.ColorAt(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(burst.ColorAt(1.0f), Color(0, 0, 1, 0));
}

TEST_F(EffectsFixture, RepeatingBurstsComeFromTheFrameLoopAndStopWithTheObject) {
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.count = 3;
    burst.lifetime = 10.0f;
    burst.repeatInterval = 0.5f;
    burst.Play();
    // One repeat falls due at 0.5 s, making two bursts of 3. The 10 s lifetime keeps the first
    // burst alive to be counted.
    for (int frame = 0; frame < 33; ++frame) runtime.RunFrame(1.0 / 60.0);  // 0.55 s
    EXPECT_EQ(burst.GetParticles().size(), 6u);
    object.SetActive(false);
    EXPECT_TRUE(burst.GetParticles().empty());
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(EffectsFixture, PlayOnEnableBurstsWhenTheObjectTurnsOn) {
    // Switched off first, so that playOnEnable can be set before the component is enabled.
    object.SetActive(false);
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.playOnEnable = true;
    EXPECT_TRUE(burst.GetParticles().empty());
    object.SetActive(true);
    EXPECT_EQ(static_cast<int>(burst.GetParticles().size()), burst.count);
}

TEST_F(EffectsFixture, TrailRecordsMovesBeyondTheMinimumDistanceAndForgetsOldPoints) {
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = 0.3f;
    trail.minVertexDistance = 0.5f;
    // The first sample records a point at the origin without any movement.
    trail.Sample(0.0);
    object.GetTransform().SetPosition({0.2f, 0, 0});  // too close: not recorded
    trail.Sample(0.1);
    object.GetTransform().SetPosition({1, 0, 0});
    trail.Sample(0.2);
    ASSERT_EQ(trail.GetPoints().size(), 2u);
    EXPECT_EQ(trail.GetPoints().back().position, Vector3(1, 0, 0));
    // The age is a fraction of the trail's time: 0.2 / 0.3 = 2/3.
    EXPECT_NEAR(trail.AgeOf(trail.GetPoints().front(), 0.2), 2.0f / 3.0f, 1e-5f);
    // The second point, recorded at 0.2, is only 0.25 s old and stays within the 0.3 s limit.
    trail.Sample(0.45);  // the first point is now 0.45 s old
    ASSERT_EQ(trail.GetPoints().size(), 1u);
    trail.emitting = false;
    object.GetTransform().SetPosition({5, 0, 0});
    // With emitting off the move to x = 5 adds nothing, yet old points still expire: the last is
    // now 0.4 s old.
    trail.Sample(0.6);
    EXPECT_TRUE(trail.GetPoints().empty());
}

TEST_F(EffectsFixture, RenderWorldSamplesTrailsOnGameTime) {
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.minVertexDistance = 0.1f;
    for (int frame = 0; frame < 5; ++frame) {
        object.GetTransform().SetPosition({frame * 1.0f, 0, 0});
        runtime.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(trail.GetPoints().size(), 5u);
    // The fifth sample carries the time at the end of its frame, so sampling follows the clock's
    // advance.
    EXPECT_NEAR(trail.GetLastSampleTime(), 5.0 / 60.0, 1e-6);
}
