/*
 * Sends objects round the pool: Pop hands out a waiting copy or makes a new one, and Push switches
 * it off and files it under its pool name, where a later Pop finds it. Delayed returns and timed
 * effects are checked by running frames of the test scene, which also holds the pool and the tween
 * manager behind the timers. Objects that may be destroyed on the way are watched through handles.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/presentation/pool/EffectHandler.h"
#include "game/presentation/pool/PoolManager.h"
#include "game/presentation/pool/PoolObject.h"
#include "tests/game/throwing/ThrowingTestScene.h"

using Bowling::EffectHandler;
using Bowling::PoolManager;
using Engine::Vector3;

namespace {

class PoolManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        // The handler lists only "Sparks", while "Dust" is a child of it, so an effect that starts
        // both must reach down into children. The PoolObject's Name is the key under which
        // Inactive finds returned copies.
        world.Write("Effects/Burst", R"({"template": {"name": "Burst", "components": [
            {"type": "PoolObject", "Name": "Burst"},
            {"type": "EffectHandler", "particleSystems": ["Sparks"]}],
            "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem"}],
              "children": [{"name": "Dust", "components": [{"type": "ParticleSystem"}]}]}]}})");
        // Without a PoolObject there is no name to file this one under.
        world.Write("Effects/Unmarked", R"({"template": {"name": "Unmarked",
            "components": [{"type": "MeshRenderer"}]}})");
        parent = &world.scene.CreateGameObject("Parent").GetTransform();
        // The parent stands off the origin so that world and local positions differ: an object
        // popped at x 1 under it has a local x of -4.
        parent->SetPosition({5.0f, 0.0f, 0.0f});
    }
    Engine::MeshRenderer* PopDot(const Vector3& at = Vector3(0.0f)) {
        return world.pool.Pop(dot, at, parent);
    }

    // Must stay above `dot`, whose initializer uses it; members are initialized in the order of
    // their declaration.
    ThrowingTest::ThrowingTestScene world;
    Engine::TemplateRef<Engine::MeshRenderer> dot = world.Ref<Engine::MeshRenderer>("Aim/Dot");
    Engine::Transform* parent = nullptr;
};

}  // namespace

TEST_F(PoolManagerTest, AnEmptyPoolMakesCopiesAndGivesBackTheEarliestReturnedFirst) {
    Engine::MeshRenderer* first = PopDot();
    Engine::MeshRenderer* second = PopDot();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "two copies";
    world.pool.Push(&first->GetGameObject());
    world.pool.Push(&second->GetGameObject());
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
    EXPECT_EQ(first->GetTransform().GetParent(), &world.pool.GetTransform());
    EXPECT_EQ(first->GetTransform().GetLocalPosition(), Vector3(0.0f));
    EXPECT_EQ(world.pool.Inactive("Dot").size(), 2u);
    // The pool works as a queue: `first` was pushed before `second`, so it comes out first. A
    // stack would give back `second`.
    EXPECT_EQ(PopDot({1.0f, 2.0f, 3.0f}), first);
    EXPECT_EQ(world.pool.Inactive("Dot").size(), 1u);
}

TEST_F(PoolManagerTest, APoppedObjectIsActiveWhereAskedUnderItsParentAtTheTemplatesScale) {
    Engine::MeshRenderer* used = PopDot();
    // A scale left over from use. The next Pop has to bring back the template's 2, or a reused
    // copy would look different from a new one.
    used->GetTransform().SetLocalScale(Vector3(7.0f));
    world.pool.Push(&used->GetGameObject());
    Engine::MeshRenderer* again = PopDot({1.0f, 2.0f, 3.0f});
    ASSERT_EQ(again, used);
    EXPECT_TRUE(again->GetGameObject().IsActiveSelf());
    EXPECT_EQ(again->GetTransform().GetParent(), parent);
    EXPECT_EQ(again->GetTransform().GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(again->GetTransform().GetLocalScale(), Vector3(2.0f)) << "the template's scale";
}

TEST_F(PoolManagerTest, ObjectsWithoutAPoolNameAreDestroyedAndAnEmptyTemplateGivesNothing) {
    auto unmarked = world.Ref<Engine::MeshRenderer>("Effects/Unmarked");
    // A handle turns empty once its object is destroyed, where a raw pointer would dangle and
    // could not be tested. The frame run after Push lets the destruction take place before the
    // check.
    Engine::Handle<Engine::MeshRenderer> copy = world.pool.Pop(unmarked, Vector3(0.0f), parent);
    ASSERT_TRUE(copy);
    world.pool.Push(&copy->GetGameObject());
    world.Frames(1);
    EXPECT_FALSE(copy) << "destroyed";
    Engine::GameObject& bare = world.scene.CreateGameObject("Bare");
    bare.AddComponent<Bowling::PoolObject>();  // a marker with an empty name
    Engine::Handle<Engine::GameObject> bareHandle(bare);
    // An empty pool name counts as none, so this object is destroyed like the unmarked one.
    world.pool.Push(&bare);
    world.Frames(1);
    EXPECT_FALSE(bareHandle);
    EXPECT_EQ(world.pool.Pop(Engine::TemplateRef<Engine::MeshRenderer>{}, Vector3(0.0f), parent),
              nullptr);
}

TEST_F(PoolManagerTest, AnEffectPlaysItsSystemsAndReturnsAfterItsTimeUnlessTheTimeIsZero) {
    auto burst = world.Ref<EffectHandler>("Effects/Burst");
    EffectHandler* kept = world.pool.Pop(burst, Vector3(0.0f), parent);
    EffectHandler* timed = world.pool.Pop(burst, Vector3(0.0f), parent);
    ASSERT_NE(kept, nullptr);
    // A time of 0 means no automatic return, so this copy stays out for the whole test while the
    // other one goes back.
    kept->PlayEffect(0.0f);
    timed->PlayEffect(0.5f);
    for (auto* system :
         kept->GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        EXPECT_TRUE(system->IsPlaying()) << "children included";
    }
    // The two runs bracket the half second: after 27 frames the effect is still out, after 33 it
    // is back.
    world.Frames(27);
    EXPECT_TRUE(timed->GetGameObject().IsActiveSelf());
    world.Frames(6);
    EXPECT_FALSE(timed->GetGameObject().IsActiveSelf()) << "back after 0.5 s";
    EXPECT_EQ(world.pool.Inactive("Burst").size(), 1u);
    world.Frames(120);
    EXPECT_TRUE(kept->GetGameObject().IsActiveSelf()) << "stays until somebody pushes it";
}

TEST_F(PoolManagerTest, ADestroyedManagerRunsNoPendingReturn) {
    Engine::MeshRenderer* shown = PopDot();
    world.pool.Push(&shown->GetGameObject(), 0.2f);
    Engine::Handle<Engine::MeshRenderer> handle(shown);
    // The manager goes before the 0.2 seconds are over. The object hangs under `parent` and not
    // under the pool, so it outlives the manager and stays as it was.
    world.pool.GetGameObject().Destroy();
    world.Frames(30);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(shown->GetGameObject().IsActiveSelf());
    EXPECT_EQ(shown->GetTransform().GetParent(), parent);
}

TEST_F(PoolManagerTest, ADelayedReturnIsATimerOfTheManagerThatOutlivesItsDeactivation) {
    Engine::MeshRenderer* shown = PopDot();
    world.pool.Push(&shown->GetGameObject(), 0.2f);
    auto& tweens = world.tweens;
    // The timer is registered under the pool's own address, which lets the test count it: one
    // while the return is pending, none once it has run.
    EXPECT_EQ(tweens.Count(Engine::TweenId(&world.pool)), 1);
    world.pool.GetGameObject().SetActive(false);  // a routine of the manager would stop here
    world.Frames(30);
    EXPECT_FALSE(shown->GetGameObject().IsActiveSelf()) << "given back all the same";
    EXPECT_EQ(world.pool.Inactive("Dot").size(), 1u);
    EXPECT_EQ(tweens.Count(Engine::TweenId(&world.pool)), 0);
}

TEST(PoolManagerInstance, TheLatestManagerCreatedIsTheInstance) {
    ThrowingTest::ThrowingTestScene world;
    EXPECT_EQ(PoolManager::Instance.Get(), &world.pool);
    // Adding the component is enough to replace the instance, even though the first manager still
    // exists.
    auto& later = world.scene.CreateGameObject("Second pool").AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::Instance.Get(), &later);
}
