/*
 * Checks a pulse that follows the sine of the scene's time and is held at zero while the sine is
 * negative. The formula is tried first on plain numbers through a static function. The fixture
 * cases then let frames run and read the value back from the renderer's material, where the
 * animator writes it under the property name it was given.
 */
#include <numbers>

#include "engine/render/MeshRenderer.h"
#include "game/ui/tutorial/ProgressAnimator.h"
#include "tests/game/support/GameFixture.h"

using Bowling::ProgressAnimator;

TEST(ProgressAnimatorPulse, RisesAndFallsOnThePositiveHalfOfASineAndRestsAtZero) {
    const double pi = std::numbers::pi;
    const struct {
        double seconds;
        float speed;
        float value;
    } cases[] = {
        {0.0, 1.0f, 0.0f},        {pi / 6, 1.0f, 0.5f},       {pi / 2, 1.0f, 1.0f},
        {pi, 1.0f, 0.0f},         {4.0, 1.0f, 0.0f},          {6.2, 1.0f, 0.0f},
        {2 * pi + pi / 2, 1.0f, 1.0f}, {pi / 4, 2.0f, 1.0f},  {1000 * pi + pi / 2, 1.0f, 1.0f},
    };
    // Time is multiplied by speed before the sine is taken: π/4 s at speed 2 gives sin(π/2) = 1.
    // At 4.0 s the sine is about -0.76, so the expected value is 0.
    for (const auto& c : cases) {
        EXPECT_NEAR(ProgressAnimator::PulseAt(c.seconds, c.speed), c.value, 1e-3f)
            << c.seconds << " s at speed " << c.speed;
    }
}

class ProgressAnimatorTest : public GameTests::GameFixture {};

TEST_F(ProgressAnimatorTest, WritesTheMaterialsNamedPropertyEveryFrame) {
    auto& object = scene->CreateGameObject("Glowing");
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    auto& animator = object.AddComponent<ProgressAnimator>();
    animator.material = &renderer;
    animator.propertyName = Engine::Material::GlowProperty;
    RunSeconds(1.57f);
    EXPECT_NEAR(renderer.material.GetFloat(Engine::Material::GlowProperty), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(animator.Value(), renderer.material.GetFloat(Engine::Material::GlowProperty));
    // The clock now stands near 3.57 s, where the sine is about -0.42, so the material must hold
    // exactly 0.
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(renderer.material.GetFloat(Engine::Material::GlowProperty), 0.0f);

    animator.propertyName.clear();
    renderer.material.SetFloat(Engine::Material::GlowProperty, 0.25f);
    // At about 6.57 s the wave is rising again, near 0.28, so a write that still happened would
    // replace the 0.25.
    RunSeconds(3.0f);
    EXPECT_FLOAT_EQ(renderer.material.GetFloat(Engine::Material::GlowProperty), 0.25f)
        << "without a property name nothing is written";
}

TEST_F(ProgressAnimatorTest, APulseMadeLaterIsInStepWithTheScenesClock) {
    const auto make = [this](const char* name) -> Engine::MeshRenderer& {
        auto& object = scene->CreateGameObject(name);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        auto& animator = object.AddComponent<ProgressAnimator>();
        animator.material = &renderer;
        animator.propertyName = Engine::Material::GlowProperty;
        return renderer;
    };
    Engine::MeshRenderer& early = make("Early");
    RunSeconds(1.0f);
    Engine::MeshRenderer& late = make("Late");
    // The scene is now at 1.57 s, the top of the wave. A pulse counting from its own creation
    // would show only sin(0.57), about 0.54.
    RunSeconds(0.57f);
    EXPECT_NEAR(early.material.GetFloat(Engine::Material::GlowProperty), 1.0f, 0.01f);
    EXPECT_NEAR(late.material.GetFloat(Engine::Material::GlowProperty), 1.0f, 0.01f)
        << "at the top of the scene's wave, not 0.57 s into its own";
}
