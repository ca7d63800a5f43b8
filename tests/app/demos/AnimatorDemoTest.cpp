/*
 * Steps the animator demo at a fixed 60 frames per second and counts the balls the thrower has
 * released just before and just after the moments they are due.
 */
#include <gtest/gtest.h>

#include "app/LaunchOptions.h"
#include "app/demos/AnimatorDemo.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"

using namespace Engine;

TEST(AnimatorDemo, ThrowsAtItsPaceAndReleasesABallFromTheHandEachThrow) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("AnimatorDemo");
    Larkspindle::LaunchOptions options;
    Larkspindle::BuildAnimatorDemo(runtime, scene, options);
    const Transform* hand = scene.Find("Thrower")->GetTransform().Find("Body/Shoulder/Arm/Hand");
    ASSERT_NE(hand, nullptr);
    const Vector3 restingHand = hand->GetPosition();

    // Throws are asked for at 1.5 s and 3 s; each releases 0.45 s (27 frames) later.
    int frame = 0;
    // Takes an absolute frame number, not a count, because `frame` carries over between calls.
    const auto runUntil = [&](int last) {
        for (; frame < last; ++frame) runtime.RunFrame(1.0 / 60.0);
    };
    // The first throw starts at frame 90 and releases at 117, so checking at 116 and 118 leaves
    // one frame either side.
    runUntil(90 + 26);
    EXPECT_EQ(Larkspindle::CountReleasedBalls(scene), 0);
    runUntil(90 + 28);
    EXPECT_EQ(Larkspindle::CountReleasedBalls(scene), 1);
    const GameObject* ball = scene.Find("Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_GT(glm::distance(ball->GetTransform().GetPosition(), restingHand), 0.5f)
        << "the arm was raised when the ball left it";
    runUntil(181 + 28);
    EXPECT_EQ(Larkspindle::CountReleasedBalls(scene), 2);
}
