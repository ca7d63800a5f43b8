/*
 * Checks copying a live object tree through Resources::Instantiate. The tests build a small tree
 * in a scene, copy it, and compare both: field values, references between the parts, names, active
 * and enabled states, and the pose of the new root. The last test makes a copy fail halfway and
 * checks both the message and that the scene holds as many objects as before.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace {

// Holds one field of each kind the copy has to handle: a plain value, a handle to a component, a
// handle to an object, and a list of handles.
struct Limb : Component {
    float weight = 0.0f;
    Handle<Limb> partner;
    Handle<GameObject> anchor;
    std::vector<Handle<Limb>> chain;
    int awakeCount = 0;
    static void DescribeFields(auto& fields) {
        fields.Field("weight", &Limb::weight);
        fields.Field("partner", &Limb::partner);
        fields.Field("anchor", &Limb::anchor);
        fields.Field("chain", &Limb::chain);
    }
    void Awake() override {
        ++awakeCount;
        awokeWithWeight = weight;
    }
    // Starts at -1 so that an Awake that never ran can be told from one that ran while weight was
    // still 0.
    float awokeWithWeight = -1.0f;
};

// The fixture does not register this type, and the failing copy below depends on that.
struct Secret : Component {};

class CloneTest : public ::testing::Test {
  protected:
    CloneTest() : resources(runtime.AddModule(std::make_unique<Resources>(runtime, "unused"))) {
        resources.GetTypeRegistry().RegisterComponent<Limb>("Limb");
        scene = &runtime.CreateScene("Test");
    }

    // Must stay above resources: members are initialised in the order of declaration, and the
    // initialiser of resources calls into runtime.
    Runtime runtime;
    Resources& resources;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(CloneTest, CopiesFieldsAndRepointsReferencesIntoTheCopy) {
    GameObject& outside = scene->CreateGameObject("Outside");
    GameObject& body = scene->CreateGameObject("Body");
    body.SetTag("Enemy");
    body.SetLayer(7);
    GameObject& arm = scene->CreateGameObject("Arm", &body.GetTransform());
    arm.GetTransform().SetLocalPosition({1, 2, 3});
    GameObject& hidden = scene->CreateGameObject("Hidden", &body.GetTransform());
    hidden.SetActive(false);
    Limb& bodyLimb = body.AddComponent<Limb>();
    Limb& armLimb = arm.AddComponent<Limb>();
    Limb& hiddenLimb = hidden.AddComponent<Limb>();
    bodyLimb.weight = 5.0f;
    bodyLimb.partner = &armLimb;
    bodyLimb.anchor = &outside;
    bodyLimb.chain = {&armLimb, &hiddenLimb};
    armLimb.weight = 2.0f;
    // The two limbs now refer to each other, so neither can be copied with its final references
    // before the other's copy exists.
    armLimb.partner = &bodyLimb;
    armLimb.SetEnabled(false);

    GameObject& copy = resources.Instantiate(body);

    EXPECT_EQ(copy.GetName(), "Body(Clone)");
    EXPECT_EQ(copy.GetTag(), "Enemy");
    EXPECT_EQ(copy.GetLayer(), 7);
    Limb* copyBody = copy.GetComponent<Limb>();
    ASSERT_NE(copyBody, nullptr);
    ASSERT_NE(copyBody, &bodyLimb);
    // Only the copied root gets the "(Clone)" suffix; children keep their names, which is why they
    // can be found by them.
    Transform* copyArm = copy.GetTransform().Find("Arm");
    ASSERT_NE(copyArm, nullptr);
    Limb* copyArmLimb = copyArm->GetGameObject().GetComponent<Limb>();
    EXPECT_FLOAT_EQ(copyBody->weight, 5.0f);
    EXPECT_FLOAT_EQ(copyBody->awokeWithWeight, 5.0f);  // fields were set before Awake
    EXPECT_EQ(copyBody->partner.Get(), copyArmLimb);
    EXPECT_EQ(copyArmLimb->partner.Get(), copyBody);
    EXPECT_EQ(copyBody->anchor.Get(), &outside);  // outside the copied tree: kept
    ASSERT_EQ(copyBody->chain.size(), 2u);
    EXPECT_EQ(copyBody->chain[0].Get(), copyArmLimb);
    // Compares the owning objects, which also shows that the list kept its order and that the
    // inactive child was copied.
    EXPECT_EQ(&copyBody->chain[1]->GetGameObject(),
              &copy.GetTransform().Find("Hidden")->GetGameObject());
    EXPECT_FALSE(copyArmLimb->IsEnabled());
    EXPECT_FALSE(copy.GetTransform().Find("Hidden")->GetGameObject().IsActiveSelf());
    EXPECT_EQ(copyArm->GetLocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(bodyLimb.partner.Get(), &armLimb);  // the original is untouched
}

TEST_F(CloneTest, RootKeepsTheOriginalsWorldPoseWithoutParentAndTakesGivenPose) {
    GameObject& holder = scene->CreateGameObject("Holder");
    holder.GetTransform().SetPosition({0, 0, 10});
    GameObject& original = scene->CreateGameObject("Thing", &holder.GetTransform());
    original.GetTransform().SetLocalPosition({1, 0, 0});

    // Without a parent the copy keeps the world position, (0, 0, 10) + (1, 0, 0) = (1, 0, 10), and
    // not the local (1, 0, 0).
    GameObject& free = resources.Instantiate(original);
    EXPECT_EQ(free.GetTransform().GetParent(), nullptr);
    EXPECT_EQ(free.GetTransform().GetPosition(), Vector3(1, 0, 10));

    // The given pose is in world space: taken as local to the holder at z = 10, the copy would end
    // at z = 15.
    GameObject& placed =
        resources.Instantiate(original, &holder.GetTransform(), Vector3(5, 5, 5), Math::Identity());
    EXPECT_EQ(placed.GetTransform().GetParent(), &holder.GetTransform());
    const Vector3 world = placed.GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 5.0f, 1e-4f);
    EXPECT_NEAR(world.z, 5.0f, 1e-4f);
}

TEST_F(CloneTest, UnregisteredComponentFailsTheCopyClearlyAndLeavesNothing) {
    GameObject& original = scene->CreateGameObject("Vault");
    // The unregistered component sits on a child, so the error arises below the root and must name
    // the child, not "Vault".
    scene->CreateGameObject("Inner", &original.GetTransform()).AddComponent<Secret>();
    const size_t before = scene->GetAllGameObjects().size();
    try {
        resources.Instantiate(original);
        ADD_FAILURE() << "no error";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("Inner"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Secret"), std::string::npos) << error.what();
    }
    // Counting after a whole frame lets work put off until the frame's end finish first.
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(scene->GetAllGameObjects().size(), before);
}
