/*
 * Checks that the animations of a figure share one trigger drawn at random from its list, and that
 * an empty list changes nothing. The names are read straight after construction, with no frame
 * run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/targets/enemies/EnemyAnimation.h"
#include "game/targets/enemies/RandomAnimation.h"
#include "tests/game/targets/TargetsTestScene.h"

using namespace Engine;

// A crowd of one figure template: each picks one trigger for every animation it holds, and
// across many figures every trigger of the list is picked.
TEST(RandomAnimation, EachFigurePicksOneTriggerOfItsListForAllItsAnimations) {
    TargetsTest::TargetsTestScene world;
    const std::vector<std::string> triggers{"Idle", "Wave", "Dance"};
    std::map<std::string, int> picked;
    // If the picks are even, the chance that 30 figures miss one of three triggers is about 3 ×
    // (2/3)^30, roughly 1 in 64,000.
    for (int i = 0; i < 30; ++i) {
        GameObject& root = world.scene.CreateGameObject("Figure");
        root.BeginConstruction();
        root.AddComponent<Bowling::RandomAnimation>().animationTriggers = triggers;
        auto& own = root.AddComponent<Bowling::EnemyAnimation>();
        auto& nested = world.scene.CreateGameObject("Body", &root.GetTransform())
                           .AddComponent<Bowling::EnemyAnimation>();
        root.FinishConstruction();
        EXPECT_EQ(own.triggerName, nested.triggerName);
        ++picked[own.triggerName];
    }
    // Has to come before the loop: picked[trigger] inserts a missing key with 0, which would make
    // the sizes agree.
    EXPECT_EQ(picked.size(), triggers.size());
    for (const std::string& trigger : triggers) EXPECT_GT(picked[trigger], 0) << trigger;
}

TEST(RandomAnimation, AnEmptyListLeavesTheDesignersTrigger) {
    TargetsTest::TargetsTestScene world;
    GameObject& root = world.scene.CreateGameObject("Figure");
    root.BeginConstruction();
    root.AddComponent<Bowling::RandomAnimation>();
    auto& animation = root.AddComponent<Bowling::EnemyAnimation>();
    animation.triggerName = "Idle";
    root.FinishConstruction();
    EXPECT_EQ(animation.triggerName, "Idle");
}
