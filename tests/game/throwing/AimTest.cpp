/*
 * Draws aiming curves as rows of dots and checks their number, their places and their reuse.
 * UpdateAim hands the dots of the last drawing back to the pool and takes as many as the new curve
 * needs; DisableAim hands them all back.
 */
#include <gtest/gtest.h>

#include "game/presentation/pool/PoolObject.h"
#include "game/throwing/Aim.h"
#include "game/throwing/QuadraticBezier.h"
#include "tests/game/throwing/ThrowingTestScene.h"

using Bowling::Aim;
using Bowling::BezieCurve;
using Engine::Vector3;

namespace {

class AimTest : public testing::Test {
  protected:
    void SetUp() override {
        aim = &world.scene.CreateGameObject("Aim").AddComponent<Aim>();
        // The aim stands away from the start of the curve, so dots placed relative to it instead
        // of in world space would be found out.
        aim->GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
        aim->beginScale = 0.3f;
        aim->countByDistance = 1.0f;
        aim->circleTemplate = world.Ref<Engine::MeshRenderer>("Aim/Dot");
        aim->SetStartPosition({1.0f, 0.45f, 8.0f});
    }
    int CopiesInScene() const {
        // The `true` takes in inactive objects, so dots waiting in the pool are counted along with
        // the visible ones.
        return static_cast<int>(world.scene.FindObjectsOfType<Bowling::PoolObject>(true).size());
    }

    ThrowingTest::ThrowingTestScene world;
    Aim* aim = nullptr;
};

}  // namespace

TEST_F(AimTest, ACurveTenUnitsLongShowsTenDotsTheFirstHidden) {
    const BezieCurve curve = ThrowingTest::Straight(10.0f, 0.6f);
    aim->UpdateAim(curve);
    const auto& dots = aim->GetExistedCircles();
    ASSERT_EQ(dots.size(), 10u);
    const auto path = Bowling::QuadraticBezier::From({1.0f, 0.45f, 8.0f}, curve);
    // One dot per unit of length: for a length of 10 the step is 0.1, and the dots sit at t = 0,
    // 0.1 and so on up to 0.9, which leaves the end of the curve without one.
    const float step = 1.0f / path.HorizontalLength(0.02f);
    float t = 0.0f;
    for (size_t i = 0; i < dots.size(); ++i, t += step) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(dots[i]);
        const Engine::Transform& dot = dots[i]->GetTransform();
        EXPECT_EQ(dot.GetParent(), &aim->GetTransform());
        EXPECT_EQ(dot.GetLocalScale(), Vector3(0.3f));
        EXPECT_NEAR(dot.GetPosition().x, 1.0f, 1e-4f);
        EXPECT_NEAR(dot.GetPosition().y, 0.6f, 1e-4f) << "at the flight height";
        EXPECT_NEAR(dot.GetPosition().z, path.Point(t).z, 1e-3f);
        EXPECT_EQ(dots[i]->GetGameObject().IsActiveSelf(), i != 0)
            << "the first sits under the ball";
    }
}

TEST_F(AimTest, EveryRedrawRecyclesTheDotsOfThePreviousOne) {
    aim->UpdateAim(ThrowingTest::Straight(10.0f, 0.6f));
    aim->UpdateAim(ThrowingTest::Straight(5.0f, 0.6f));
    EXPECT_EQ(aim->GetExistedCircles().size(), 5u);
    // Ten dots went back and five came out again, so five are left over.
    EXPECT_EQ(world.pool.Inactive("Dot").size(), 5u);
    EXPECT_EQ(CopiesInScene(), 10) << "no copies beyond the most ever shown";
    for (const auto& dot : aim->GetExistedCircles()) {
        EXPECT_EQ(dot->GetTransform().GetLocalScale(), Vector3(0.3f)) << "scale set again";
    }
    aim->DisableAim();
    EXPECT_TRUE(aim->GetExistedCircles().empty());
    EXPECT_EQ(world.pool.Inactive("Dot").size(), 10u);
}

TEST_F(AimTest, ACurveWithoutLengthShowsOneHiddenDot) {
    // The points differ only in height, so the horizontal length is 0. One dot is still taken, and
    // as the first of its row it stays hidden.
    aim->UpdateAim({{0.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, 0.5f});
    ASSERT_EQ(aim->GetExistedCircles().size(), 1u);
    EXPECT_FALSE(aim->GetExistedCircles()[0]->GetGameObject().IsActiveSelf());
}
