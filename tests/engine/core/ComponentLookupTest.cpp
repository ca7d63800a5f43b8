/*
 * Pins down what a component lookup by type may answer while components are added, marked for
 * destruction and torn down. The tests ask the same question again after each change, so an answer
 * remembered from an earlier call must not outlive the state it was true for. Base classes and a
 * second, non-component interface are looked up as well as exact types.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

struct Plain : Component {};
struct Special : Plain {};
struct Named {
    virtual ~Named() = default;
    virtual const char* Name() const = 0;
};
// The interface comes second, so a pointer to it differs from the component's own address.
struct Labelled : Component, Named {
    const char* Name() const override { return "label"; }
};

}  // namespace

TEST(ComponentLookup, AnswersFollowComponentsAsTheyComeAndGo) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& object = scene.CreateGameObject("Object");

    EXPECT_EQ(object.GetComponent<Plain>(), nullptr);  // asked before it exists
    Special& special = object.AddComponent<Special>();
    EXPECT_EQ(object.GetComponent<Plain>(), &special) << "a derived component answers for its base";
    EXPECT_EQ(object.GetComponent<Special>(), &special);

    Plain& plain = object.AddComponent<Plain>();
    EXPECT_EQ(object.GetComponent<Plain>(), &special) << "the first one still comes first";
    // Destroy only marks the component, yet lookups skip it at once, before the frame that removes
    // it.
    special.Destroy();
    EXPECT_EQ(object.GetComponent<Plain>(), &plain) << "one marked for destruction is passed over";
    EXPECT_EQ(object.GetComponent<Special>(), nullptr);
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(object.GetComponent<Plain>(), &plain);

    // This null answer must not stick: the next lookup has to find the component added in between.
    EXPECT_EQ(object.GetComponent<Named>(), nullptr);
    Labelled& labelled = object.AddComponent<Labelled>();
    Named* named = object.GetComponent<Named>();
    ASSERT_EQ(named, static_cast<Named*>(&labelled));
    EXPECT_STREQ(named->Name(), "label");
    EXPECT_EQ(object.GetComponent<Named>(), named) << "asked again, the same adjusted pointer";
}

TEST(ComponentLookup, ObjectsBeingDestroyedNoLongerFindComponentsAlreadyTornDown) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& object = scene.CreateGameObject("Object");
    struct Watcher : Component {
        // Starts as true, so a false can only come from OnDestroy having run and found nothing.
        bool sawPlain = true;
        void OnDestroy() override { sawPlain = GetComponent<Plain>() != nullptr; }
    };
    object.AddComponent<Plain>();
    Watcher& watcher = object.AddComponent<Watcher>();
    EXPECT_NE(object.GetComponent<Plain>(), nullptr);  // remembered before the teardown
    bool sawPlain = true;
    struct Reporter : Component {
        bool* out = nullptr;
        const Watcher* watcher = nullptr;
        // Copies the result out to the test's local, since the components are gone once the frame
        // ends. This needs Reporter to be added last: teardown follows the order of adding, so the
        // watcher has already looked by then.
        void OnDestroy() override { *out = watcher->sawPlain; }
    };
    Reporter& reporter = object.AddComponent<Reporter>();
    reporter.out = &sawPlain;
    reporter.watcher = &watcher;
    object.Destroy();
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(sawPlain) << "the plain component went first, so the watcher no longer finds it";
}
