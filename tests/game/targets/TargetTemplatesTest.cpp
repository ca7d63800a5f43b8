// The shipped figures, obstacles, props and movers, loaded as stages load them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "game/level/LevelsContainer.h"
#include "game/level/Stage.h"
#include "game/targets/enemies/BoneController.h"
#include "game/targets/enemies/Equipment.h"
#include "game/targets/enemies/RagdollController.h"
#include "game/targets/enemies/RandomAnimation.h"
#include "game/targets/movers/AbstractObjectBehaviour.h"
#include "game/targets/movers/EnemyMovable.h"
#include "game/targets/movers/Move.h"
#include "game/targets/movers/Rotator.h"
#include "game/targets/obstacles/LightObstacle.h"
#include "game/targets/obstacles/Obstacle.h"
#include "game/targets/obstacles/ThrowObstacle.h"
#include "tests/game/targets/TargetsTestScene.h"

using namespace Engine;

namespace {

/// The shipped assets over the targets' small world, with a floor.
struct Shipped : TargetsTest::TargetsTestScene {
    // This initialiser runs after the base scene is built, whose runtime it needs, and before the
    // constructor body, which uses the registry.
    Resources& shipped =
        runtime.AddModule(std::make_unique<Resources>(runtime, LARKSPINDLE_ASSETS_DIR));

    Shipped() {
        // All the type sets are registered before any template is loaded, because the shipped
        // objects mix physics, rendering, animation and game components.
        RegisterPhysicsTypes(shipped.GetTypeRegistry());
        RegisterRenderTypes(shipped.GetTypeRegistry());
        RegisterAnimationTypes(shipped.GetTypeRegistry());
        Bowling::RegisterGameTypes(shipped.GetTypeRegistry());
        AddFloor();
    }
    // Instantiates the template first and moves it afterwards, so the position given here replaces
    // the template's own. The scene keeps the object, and callers only borrow the reference.
    GameObject& Place(const std::string& path, const Vector3& position) {
        GameObject& object = shipped.Instantiate(*shipped.LoadTemplate(path));
        object.GetTransform().SetPosition(position);
        return object;
    }
};

}  // namespace

TEST(TargetTemplates, EveryFigureStandsOnTheElevenBoneSkeletonAndFallsLikeABody) {
    for (const char* path : {"Figures/Enemy", "Figures/EnemyKnight", "Figures/EnemyGuard"}) {
        SCOPED_TRACE(path);
        // A new world for each figure keeps one fallen body from lying under the next and
        // upsetting the height limits.
        Shipped world;
        GameObject& figure = world.Place(path, {0, 0, 0});
        world.Frames(2);
        auto* enemy = figure.GetComponent<Bowling::Enemy>();
        ASSERT_NE(enemy, nullptr);
        const auto& bones = enemy->Bones();
        ASSERT_EQ(bones.size(), 11u);
        // A set drops repeats: eleven bones with two sharing a label would leave only ten entries.
        std::set<Bowling::BoneType> types;
        for (const auto& bone : bones) {
            types.insert(bone->boneType);
            EXPECT_TRUE(bone->MainRigidbody()->IsKinematic()) << "it stands on its animation";
        }
        EXPECT_EQ(types.size(), 11u) << "each bone labelled once";

        // The first star follows the iterator and the second follows the pointer stored in the
        // list.
        Bowling::Bone& shin = **std::find_if(bones.begin(), bones.end(), [](const auto& bone) {
            return bone->boneType == Bowling::BoneType::leftKnee;
        });
        // The hit lands slightly in front of the shin, on its positive z side, and pushes towards
        // negative z, as from a ball arriving from that side. A single blow to one lower limb has
        // to bring the whole body down.
        shin.Hit(shin.Position() + Vector3(0, 0, 0.1f), {0, 0, -18});
        world.Seconds(4.0f);
        float highest = 0.0f;
        for (const auto& bone : bones) {
            highest = std::max(highest, bone->Position().y);
            EXPECT_GT(bone->Position().y, -0.05f) << "no bone sinks through the floor";
        }
        EXPECT_LT(highest, 0.7f) << "it lies down";
        // The joints still hold the body together: no bone strays from the one it hangs on.
        for (Joint* joint : figure.GetComponentsInChildren<Joint>()) {
            // Measures from each joint's own object to the body it is connected to, so a joint
            // that stretches or gives way shows up as a growing distance.
            const float reach = glm::distance(joint->GetTransform().GetPosition(),
                                              joint->GetConnectedBody()->GetPosition());
            EXPECT_LT(reach, 0.65f) << joint->GetGameObject().GetName();
        }
    }
}

TEST(TargetTemplates, TheKnightLosesHelmetAndShieldTheSleeperLiesLimpAndTheDancerUsesItsVolume) {
    Shipped world;
    GameObject& knight = world.Place("Figures/EnemyKnight", {-4, 0, 0});
    GameObject& sleeper = world.Place("Figures/EnemySleeper", {0, 0.2f, 0});
    GameObject& dancer = world.Place("Figures/EnemyTrigger", {4, 0, 0});
    GameObject& crowd = world.Place("Figures/Enemy", {8, 0, 0});
    world.Frames(2);

    auto& ragdoll = *knight.GetComponent<Bowling::Ragdoll>();
    ASSERT_EQ(ragdoll.Equipments().size(), 2u);
    // One blow to a single bone has to shed both pieces, since neither piece is hit itself.
    ragdoll.Bones().front()->Hit(ragdoll.Bones().front()->Position(), {0, 0, -18});
    for (const auto& item : ragdoll.Equipments()) {
        EXPECT_TRUE(item->WasBreak());
        // Checks the hierarchy as well as the flag: an item still parented to the knight would go
        // on following him.
        EXPECT_FALSE(item->GetTransform().IsChildOf(knight.GetTransform())) << "it left the knight";
    }

    // Nothing has struck the sleeper. The two frames run after placing are enough for its bones to
    // be released by this setting.
    EXPECT_TRUE(sleeper.GetComponent<Bowling::Ragdoll>()->startRagdollOnStart);
    for (const auto& bone : sleeper.GetComponent<Bowling::Ragdoll>()->Bones()) {
        EXPECT_FALSE(bone->MainRigidbody()->IsKinematic());
    }

    auto& controller = *dancer.GetComponent<Bowling::RagdollController>();
    EXPECT_EQ(controller.Bones().size(), 11u);
    ASSERT_NE(controller.boxCollider.Get(), nullptr);
    // A trigger volume reports the ball without stopping it, so the ball can pass in among the
    // bones.
    EXPECT_TRUE(controller.boxCollider->IsTrigger());
    // This figure has no separate limbs to strike. Its bones belong to the controller, which
    // answers for the volume as a whole.
    EXPECT_EQ(dancer.GetComponentsInChildren<Bowling::Bone>().size(), 0u);

    const auto& triggers = crowd.GetComponent<Bowling::RandomAnimation>()->animationTriggers;
    EXPECT_GE(triggers.size(), 2u) << "at least two idle variants";
    // The triggers are plain strings, so nothing but this check ties them to the animator's
    // parameters. A misspelt name fails here and is printed.
    for (const std::string& trigger : triggers) {
        EXPECT_TRUE(crowd.GetComponent<Animator>()->HasParameter(trigger)) << trigger;
    }
}

TEST(TargetTemplates, ObstaclesAndPropsAreTheirKindAndMoversCarryWhatTheyName) {
    Shipped world;
    EXPECT_NE(world.Place("Obstacles/Wall", {0, 0, 0}).GetComponent<Bowling::Obstacle>(), nullptr);
    for (const char* crate : {"Obstacles/Crate", "Obstacles/SmallCrate"}) {
        auto* light = world.Place(crate, {4, 0, 0}).GetComponent<Bowling::LightObstacle>();
        ASSERT_NE(light, nullptr) << crate;
        EXPECT_NE(light->mainCollider.Get(), nullptr);
        // The crates must start kinematic so that they stay put until they are struck.
        EXPECT_TRUE(light->mainRigidbody->IsKinematic());
    }
    auto* cart = world.Place("Props/FlowerCart", {-4, 0, 0}).GetComponent<Bowling::ThrowObstacle>();
    ASSERT_NE(cart, nullptr);
    // With an empty list the cart would have no decorations to shed when hit.
    EXPECT_FALSE(cart->needToHideObjects.empty());

    struct Case {
        const char* path;
        bool carriesFigure;
    };
    for (const Case c : {Case{"Movers/CircleGuard", true}, Case{"Movers/PacingGuard", true},
                         Case{"Movers/SlidingWall", false}}) {
        SCOPED_TRACE(c.path);
        GameObject& mover = world.Place(c.path, {0, 0, 10});
        auto& move = *mover.GetComponent<Bowling::Move>();
        ASSERT_NE(move._movable.Get(), nullptr);
        ASSERT_NE(move._objectBehaviour.Get(), nullptr);
        // The cast gives null for any other kind of movable, so this fails both when a guard lacks
        // the figure's kind and when the sliding wall has it.
        EXPECT_EQ(dynamic_cast<Bowling::EnemyMovable*>(move._movable.Get()) != nullptr,
                  c.carriesFigure);
        if (c.carriesFigure) {
            EXPECT_NE(move._movable->GetComponent<Bowling::Rotator>(), nullptr);
        }
        // Follows the carried object and not the mover's root, because the root may stay still
        // while its load travels. The distance is a straight line between the two positions, so on
        // a circular path it is the chord and not the length walked.
        const Vector3 before = move._movable->GetTransform().GetPosition();
        world.Seconds(1.0f);
        EXPECT_GT(glm::distance(move._movable->GetTransform().GetPosition(), before), 0.5f);
    }
}

TEST(TargetTemplates, FromTheThirdLevelOnEveryHandMadeLevelMeetsMoreThanPins) {
    Shipped world;
    auto catalogue = world.shipped.Load<Bowling::LevelsContainer>("Settings/LevelsContainer");
    // Builds the stage, inspects it and removes it again, so each call costs a full instantiation
    // and leaves the world as it was for the next stage.
    const auto holdsMoreThanPins = [&](const std::string& path) {
        Bowling::Stage& stage = world.shipped.InstantiateAs<Bowling::Stage>(path);
        GameObject& root = stage.GetGameObject();
        // Any figure settles it. Otherwise the things that can be hit are compared with the pins:
        // ten of each means pins alone, while twelve against ten means there are obstacles or
        // props too. A stage with nothing to hit does not count.
        const bool more = !root.GetComponentsInChildren<Bowling::Enemy>().empty() ||
                          !root.GetComponentsInChildren<Bowling::RagdollController>().empty() ||
                          (!root.GetComponentsInChildren<Bowling::IHittable>().empty() &&
                           root.GetComponentsInChildren<Bowling::IHittable>().size() !=
                               stage.Skittles().size());
        // The answer is already stored, since the stage must not be read after this. The frame
        // that follows lets the removal finish before another stage is built.
        root.Destroy();
        world.Frames(1);
        return more;
    };
    int withMore = 0;
    // Each true adds one, so the sum is the number of stages that hold more than pins.
    for (const std::string& path : catalogue->allStagesPath) withMore += holdsMoreThanPins(path);
    EXPECT_GE(withMore, 8) << "the random draw includes the new stages";
    // Levels are counted from zero here, so index 2 is the third level, and the failure message
    // adds one to match.
    for (int level = 2; level < catalogue->PregeneratedLevelsCount(); ++level) {
        bool any = false;
        for (const std::string& path : catalogue->GetLevel(level).Stages()) {
            // Once one stage qualifies, the short circuit skips building the level's remaining
            // stages.
            any = any || holdsMoreThanPins(path);
        }
        EXPECT_TRUE(any) << "level " << level + 1;
    }
}
