/*
 * Checks the paths that carry targets about and the Move component that drives them. A path works
 * out a position from the time since its start, and Move applies it to what it carries until the
 * figure on it falls. Expected positions are therefore computed from TimeSinceStart and not from
 * the number of frames run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "game/targets/movers/CircleRotationBehaviour.h"
#include "game/targets/movers/EnemyMovable.h"
#include "game/targets/movers/Move.h"
#include "game/targets/movers/PingPongBehaviour.h"
#include "tests/game/targets/TargetsTestScene.h"

using namespace Engine;
using Bowling::CircleRotationBehaviour;
using Bowling::Move;
using Bowling::PingPongBehaviour;
using TargetsTest::TargetsTestScene;

namespace {

/// A mover at the origin: a path of type P driven by a Move, with one child to carry.
template <class P>
struct Mover {
    P* path = nullptr;
    Move* move = nullptr;
    Transform* child = nullptr;

    Mover(TargetsTestScene& world, const std::function<void(P&)>& setUp) {
        GameObject& root = world.scene.CreateGameObject("Mover");
        // Construction stays open until the path is set up, Move knows its path and the child is
        // attached, so the components do not start half wired.
        root.BeginConstruction();
        path = &root.AddComponent<P>();
        setUp(*path);
        move = &root.AddComponent<Move>();
        move->_objectBehaviour = path;
        child = &world.scene.CreateGameObject("Carried", &root.GetTransform()).GetTransform();
        root.FinishConstruction();
    }
};

/// Degrees of a turn about the world up axis.
float Heading(const Quaternion& rotation) {
    const Vector3 forward = rotation * Vector3(0, 0, 1);
    return std::atan2(forward.x, forward.z) * Math::Rad2Deg;
}

}  // namespace

// The sign of the speed decides the direction, at 10 degrees per second for each unit of speed.
// From (2, 0, 0) a negative speed sets off towards +z, the way an unturned child faces; a positive
// one sets off towards -z, so the child needs a half turn.
TEST(CircleRotationBehaviour, CarriesItsChildRoundTheCircleFacingTheWayItGoes) {
    struct Case {
        float speed;
        float degreesPerSecond;
        float facing;  // the child's own turn on its pivot
    };
    const Case cases[] = {{-3.0f, -30.0f, 0.0f}, {2.0f, 20.0f, 180.0f}};
    for (const Case& c : cases) {
        TargetsTestScene world;
        Mover<CircleRotationBehaviour> mover(world, [&](CircleRotationBehaviour& circle) {
            circle._radius = 2.0f;
            circle._speed = c.speed;
        });
        world.Frames(1);
        ASSERT_NE(mover.path->Root(), nullptr);
        // The path has moved the child under a pivot of its own; turning that pivot swings the
        // child round at the radius.
        EXPECT_EQ(mover.child->GetParent(), mover.path->Root());
        EXPECT_FLOAT_EQ(mover.path->Root()->GetLocalPosition().x, 2.0f);
        // A half turn can come out as 180 or as -180, hence the absolute value.
        EXPECT_NEAR(std::abs(Heading(mover.child->GetLocalRotation())), c.facing, 1e-3f);

        Vector3 before = mover.child->GetPosition();
        world.Frames(60);
        const float elapsed = mover.path->TimeSinceStart();
        // A turn about up by a degrees puts the radius (2, 0, 0) at (2 cos a, 0, -2 sin a).
        const float angle = c.degreesPerSecond * elapsed * Math::Deg2Rad;
        // With speed 2 after one second the angle is 20 degrees, which gives about (1.879, 0,
        // -0.684).
        const Vector3 expected{2.0f * std::cos(angle), 0.0f, -2.0f * std::sin(angle)};
        EXPECT_NEAR(glm::distance(mover.child->GetPosition(), expected), 0.0f, 1e-3f) << c.speed;

        before = mover.child->GetPosition();
        world.Frames(1);
        const Vector3 travel = glm::normalize(mover.child->GetPosition() - before);
        // The travel over one frame is a chord of the circle and differs slightly from the child's
        // heading, so the two need only nearly agree.
        EXPECT_GT(glm::dot(travel, mover.child->Forward()), 0.99f) << "it faces its travel";
    }
}

TEST(PingPongBehaviour, SwingsFromMinusToPlusAmplitudeAndBack) {
    struct Sample {
        float t;
        float x;
    };
    // Amplitude 2, frequency 1, offset 0: -2 to +2 in 4 seconds, back in the next 4.
    const Sample samples[] = {{0, -2}, {1, -1}, {2, 0}, {4, 2}, {6, 0}, {8, -2}, {9, -1}, {12, 2}};
    for (const Sample& s : samples) {
        // PingPong rises from 0 to its length and falls back, and subtracting the amplitude
        // centres the swing. At t = 9 the cycle of 8 has restarted, so 1 - 2 = -1; at t = 6 it is
        // falling, so 2 - 2 = 0.
        EXPECT_NEAR(PingPongBehaviour::PingPong(s.t, 4.0f) - 2.0f, s.x, 1e-5f) << s.t;
    }

    TargetsTestScene world;
    Mover<PingPongBehaviour> mover(world,
                                   [](PingPongBehaviour& swing) { swing._amplitude = 2.0f; });
    mover.child->SetLocalPosition({0, 0.5f, 3});
    world.Frames(1);
    world.Seconds(4.0f);
    const float elapsed = mover.path->TimeSinceStart();
    EXPECT_NEAR(mover.child->GetLocalPosition().x,
                PingPongBehaviour::PingPong(elapsed, 4.0f) - 2.0f, 1e-4f);
    // The check above uses the same formula as the code under test; this one makes sure that the
    // swing has really come to its far end after about four seconds.
    EXPECT_NEAR(mover.child->GetLocalPosition().x, 2.0f, 0.05f);
    EXPECT_EQ(mover.child->GetLocalPosition().y, 0.5f) << "only x moves";
    EXPECT_EQ(mover.child->GetLocalPosition().z, 3.0f);
}

// The figure is a child of the mover, and _movable links the two: when the figure is knocked over,
// Move is disabled.
TEST(Move, AMoverStopsWhereItIsWhenItsFigureFalls) {
    TargetsTestScene world;
    GameObject& root = world.scene.CreateGameObject("Mover");
    root.BeginConstruction();
    auto& swing = root.AddComponent<PingPongBehaviour>();
    swing._amplitude = 3.0f;
    auto& move = root.AddComponent<Move>();
    TargetsTest::Figure figure = world.AddFigure(
        {0, 1, 0}, {{0, 0, 0}, {0, 0.6f, 0}},
        [](TargetsTest::Figure& f) { f.root->AddComponent<Bowling::EnemyMovable>(); },
        &root.GetTransform());
    move._movable = figure.root->GetComponent<Bowling::EnemyMovable>();
    move._objectBehaviour = &swing;
    root.FinishConstruction();

    world.Seconds(1.0f);
    const float x = figure.root->GetTransform().GetLocalPosition().x;
    // The swing covers one unit per second, so a tolerance of 0.06 allows the figure to lag 0.06 s
    // behind the path. After one second x is near -2.
    EXPECT_NEAR(x, PingPongBehaviour::PingPong(swing.TimeSinceStart(), 6.0f) - 3.0f, 0.06f)
        << "it has been carried";
    figure.bones[0]->Hit(figure.bones[0]->Position(), {0, 0, -20});
    EXPECT_FALSE(move.IsEnabled());
    world.Seconds(1.0f);
    // Compared exactly, because a stopped mover must not write the position at all.
    EXPECT_EQ(figure.root->GetTransform().GetLocalPosition().x, x);
}
