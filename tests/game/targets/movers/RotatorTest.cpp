/*
 * Moves a figure by hand, frame by frame, and checks what the rotator makes of it. From the change
 * in position it derives a direction of travel, feeds that to the animator's walk parameters and,
 * if asked, turns the body towards it. A fall ends this by disabling both the rotator and the
 * animator.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/targets/movers/Rotator.h"
#include "tests/game/targets/TargetsTestScene.h"

using namespace Engine;
using Bowling::Rotator;

namespace {

/// A walking figure's root: a kinematic body, an animator with the walk parameters, a rotator
/// and a ragdoll to stop it; code moves it each frame.
struct Walker {
    // Declared first, so that the scene exists before the constructor fills the pointers below,
    // which refer to objects it owns.
    TargetsTest::TargetsTestScene world;
    GameObject* root = nullptr;
    Animator* animator = nullptr;
    Rotator* rotator = nullptr;
    TargetsTest::Figure figure;

    explicit Walker(bool turnBody) {
        // The tests look these parameters up by the same strings, so the spelling has to agree in
        // both places.
        world.Write("Anim/Walker", R"({"type": "AnimatorController",
            "parameters": [{"name": "IsMoving", "type": "Bool"},
                           {"name": "Dirrection", "type": "Float"},
                           {"name": "Forward", "type": "Float"}],
            "clips": [{"name": "Stand", "length": 1}],
            "layers": [{"name": "Base", "defaultState": "Stand",
                        "states": [{"name": "Stand", "clip": "Stand"}]}]})");
        auto controller = world.resources.Load<AnimatorController>("Anim/Walker");
        figure = world.AddFigure({0, 0, 0}, {{0, 1, 0}}, [&](TargetsTest::Figure& f) {
            f.root->AddComponent<Rigidbody>().SetKinematic(true);
            animator = &f.root->AddComponent<Animator>();
            animator->SetController(controller);
            rotator = &f.root->AddComponent<Rotator>();
            rotator->_rotate = turnBody;
            rotator->ragdoll = f.ragdoll;
        });
        root = figure.root;
        // Lets the rotator start at the resting position, so that the first Step is measured from
        // there.
        world.Frames(1);
    }
    // The position is set directly and then one frame runs, so a call stands for exactly one frame
    // of travel.
    void Step(const Vector3& by) {
        root->GetTransform().SetPosition(root->GetTransform().GetPosition() + by);
        world.Frames(1);
    }
};

}  // namespace

TEST(Rotator, FeedsTheWalkAndKeepsTheLastTurnWhenTheFigureStops) {
    Walker walker(false);
    Animator& animator = *walker.animator;
    // Facing +z and walking +x: a right angle, clamped to -10; not heading straight.
    walker.Step({0.05f, 0, 0});
    EXPECT_TRUE(animator.GetBool("IsMoving"));
    EXPECT_EQ(animator.GetFloat("Forward"), 0.0f);
    // In a frame the parameter covers this share, one sixth, of the gap to its target. From 0
    // towards -10 it reaches -1.667 after one step; the second adds a sixth of the remaining
    // -8.333 and gives -3.056.
    const float share = 10.0f / 60.0f;
    EXPECT_NEAR(animator.GetFloat("Dirrection"), -10.0f * share, 1e-4f);
    walker.Step({0.05f, 0, 0});
    const float second = -10.0f * share + (-10.0f + 10.0f * share) * share;
    EXPECT_NEAR(animator.GetFloat("Dirrection"), second, 1e-4f);
    // The direction has unit length, although the step was only 0.05 long.
    EXPECT_NEAR(glm::distance(walker.rotator->LastDirection(), Vector3(1, 0, 0)), 0.0f, 1e-5f);

    // The first frame without movement: not moving, the last turn kept.
    walker.Step({0, 0, 0});
    EXPECT_FALSE(animator.GetBool("IsMoving"));
    // A standing figure must not ease the turn back towards 0, so the value stays at -3.056 while
    // LastDirection is cleared.
    EXPECT_NEAR(animator.GetFloat("Dirrection"), second, 1e-4f);
    EXPECT_EQ(walker.rotator->LastDirection(), Vector3(0.0f));

    // Straight ahead along its forward axis.
    walker.Step({0, 0, 0.05f});
    // The body was not allowed to turn and still faces +z, so a step along z counts as straight
    // ahead.
    EXPECT_EQ(animator.GetFloat("Forward"), 10.0f);
}

TEST(Rotator, TurnsTheBodyToItsTravelUntilTheFigureFalls) {
    Walker walker(true);
    // Three frames are enough to bring the body round from +z to +x within the tolerance.
    for (int i = 0; i < 3; ++i) walker.Step({0.05f, 0, 0});
    EXPECT_NEAR(glm::distance(walker.root->GetTransform().Forward(), Vector3(1, 0, 0)), 0.0f,
                1e-4f);

    walker.figure.bones[0]->Hit(walker.figure.bones[0]->Position(), {0, 0, -20});
    EXPECT_FALSE(walker.rotator->IsEnabled());
    EXPECT_FALSE(walker.animator->IsEnabled());
    // A step along -z would turn a working rotator away from +x, so an unchanged heading shows
    // that it has really stopped.
    walker.Step({0, 0, -0.05f});
    EXPECT_NEAR(glm::distance(walker.root->GetTransform().Forward(), Vector3(1, 0, 0)), 0.0f,
                1e-4f);
}
