/*
 * Checks that keyed tracks are sampled at the clip's time and written to the object each track's
 * path names. Most tests build a rig around ReachController's clip, bring it to a known time by
 * Play or by counting frames, and compare the transform with values interpolated by hand. The
 * position, rotation and scale keys cover different spans, so one clip time can be between keys on
 * one channel and past the last key on another.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/animation/AnimatorTestKit.h"
#include "tests/engine/support/PrintedCaseName.h"

using namespace Engine;
using namespace AnimatorTestKit;

namespace {

// A 2 s clip moving "Body/Hand": position keys at 0.5 and 1.5 s, a quarter turn about y
// between 0 and 1 s, a scale ramp from 1 to 3 between 0 and 2 s.
std::shared_ptr<AnimatorController> ReachController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip reach = Clip("Reach", 2.0f, false);
    AnimationTrack hand;
    hand.path = "Body/Hand";
    hand.position = {{0.5f, {0.0f, 1.0f, 0.0f}}, {1.5f, {2.0f, 1.0f, -4.0f}}};
    hand.rotation = {{0.0f, Math::Identity()}, {1.0f, Math::Euler({0.0f, 90.0f, 0.0f})}};
    hand.scale = {{0.0f, Vector3(1.0f)}, {2.0f, Vector3(3.0f)}};
    AnimationTrack missing;  // a path that does not exist is skipped
    missing.path = "Body/Tail";
    missing.position = {{0.0f, {9.0f, 9.0f, 9.0f}}};
    // The unmatched track comes first, so the hand moves only if a failed lookup does not stop the
    // tracks behind it. The order also makes the hand track index 1, which the empty-path test
    // relies on.
    reach.tracks = {missing, hand};
    controller->clips.push_back(reach);
    AnimatorLayer layer;
    layer.states = {State("Reach", "Reach")};
    controller->layers.push_back(layer);
    return controller;
}

struct PoseCase {
    float clipTime;
    Vector3 position;
    float yawDegrees;
    float scale;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PoseCase& pose, std::ostream* out) {
    *out << "clip time " << pose.clipTime;
}

class TrackPose : public testing::TestWithParam<PoseCase> {};

}  // namespace

TEST_P(TrackPose, MovesTheNamedChildToTheSampledPose) {
    const PoseCase pose = GetParam();
    Rig rig(ReachController());
    rig.animator.speed = 0.0f;  // hold the clip where Play puts it
    // Play takes a fraction of the clip, hence the division by its 2 s length: clip time 1.25
    // becomes 0.625. The frame that follows writes the pose.
    rig.animator.Play("Reach", 0, pose.clipTime / 2.0f);
    rig.Frames(1);

    const Transform& hand = rig.hand.GetTransform();
    const Vector3 position = hand.GetLocalPosition();
    EXPECT_NEAR(position.x, pose.position.x, 1e-4f);
    EXPECT_NEAR(position.y, pose.position.y, 1e-4f);
    EXPECT_NEAR(position.z, pose.position.z, 1e-4f);
    const Vector3 forward = hand.GetLocalRotation() * Math::Forward();
    const float yaw = std::atan2(forward.x, forward.z) * Math::Rad2Deg;
    EXPECT_NEAR(yaw, pose.yawDegrees, 1e-2f);
    EXPECT_NEAR(hand.GetLocalScale().x, pose.scale, 1e-4f);
    EXPECT_EQ(rig.body.GetTransform().GetLocalPosition(), Vector3(0.0f))
        << "only the named child moves";
}

// At 1.25 s the position is three quarters of the way from the 0.5 s key to the 1.5 s key, so x is
// 1.5 and z -3. The turn has stayed at 90 since 1 s, and the scale is 1 + 2 * 0.625 = 2.25.
INSTANTIATE_TEST_SUITE_P(
    Animator, TrackPose,
    testing::Values(PoseCase{0.0f, {0.0f, 1.0f, 0.0f}, 0.0f, 1.0f},      // before the first key
                    PoseCase{0.5f, {0.0f, 1.0f, 0.0f}, 45.0f, 1.5f},     // on a key
                    PoseCase{1.0f, {1.0f, 1.0f, -2.0f}, 90.0f, 2.0f},    // between keys
                    PoseCase{1.25f, {1.5f, 1.0f, -3.0f}, 90.0f, 2.25f},  // after the last turn key
                    PoseCase{2.0f, {2.0f, 1.0f, -4.0f}, 90.0f, 3.0f}),   // the end
    EngineTests::PrintedCaseName<PoseCase>);

TEST(Animator, StoppedClipHoldsItsLastPoseAndLoopedClipWrapsAround) {
    for (const bool loop : {false, true}) {
        auto controller = ReachController();
        controller->clips[0].loop = loop;
        Rig rig(controller);
        rig.Frames(149);  // 2.5 s
        const float x = rig.hand.GetTransform().GetLocalPosition().x;
        // Looped, 2.5 s wraps to 0.5 s, where the first position key has x 0; otherwise the last
        // key's x 2 remains.
        EXPECT_NEAR(x, loop ? 0.0f : 2.0f, 1e-3f) << "loop " << loop;
    }
}

TEST(Animator, RotationKeysTurnTheShortWayRound) {
    AnimationTrack track;
    track.rotation = {{0.0f, Math::Euler({0.0f, 170.0f, 0.0f})},
                      {1.0f, Math::Euler({0.0f, -170.0f, 0.0f})}};
    const Vector3 forward = track.SampleRotation(0.5f) * Math::Forward();
    // From 170 to -170 the short way is 20 degrees through 180, so half-way faces -z. Blending the
    // plain angles would pass through 0 and face +z.
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f) << "half-way is 180 degrees, not 0";
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
}

TEST(Animator, TrackOnTheAnimatorsOwnObjectUsesAnEmptyPath) {
    auto controller = ReachController();
    controller->clips[0].tracks[1].path = "";
    Rig rig(controller);
    rig.Frames(59);  // 1 s
    EXPECT_NEAR(rig.figure.GetTransform().GetLocalPosition().x, 1.0f, 1e-3f);
}

TEST(Animator, DestroyedChildIsSkippedAndAReplacementIsFound) {
    Rig rig(ReachController());
    rig.hand.Destroy();
    rig.Frames(1);
    GameObject& newHand = rig.scene.CreateGameObject("Hand", &rig.body.GetTransform());
    // With the frame run while no hand existed this makes 59, as in the test above. The clip's
    // clock kept going meanwhile, so the new object joins at x 1 instead of starting the clip
    // over.
    rig.Frames(58);  // 1 s
    EXPECT_NEAR(newHand.GetTransform().GetLocalPosition().x, 1.0f, 1e-3f);
}
