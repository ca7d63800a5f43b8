/*
 * Checks how JSON files become object trees and shared assets. Each test writes files into its own
 * temporary folder, loads them through Resources and inspects the resulting objects, or the error
 * when a file is broken. Small component and asset types are registered under the names the files
 * use; one of them logs its wake-up calls, so the tests can check order as well as values. Later
 * tests cover caching, cycles between assets, paths that lead out of the folder, and what remains
 * after a failed instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/AssetFolder.h"

using namespace Engine;

namespace {

// Probes are created by the engine from a file, so the log cannot be handed to them and is reached
// through this pointer. Probe uses it unchecked: one may wake only while a fixture is alive.
std::vector<std::string>* wakeLog = nullptr;

// An asset that can refer to another of its own type, which makes chains and cycles of files
// possible.
struct BallSettings : Asset {
    float speed = 0.0f;
    std::shared_ptr<BallSettings> fallback;
    static void DescribeFields(auto& fields) {
        fields.Field("speed", &BallSettings::speed);
        fields.Field("fallback", &BallSettings::fallback);
    }
};

// Has no fields; it serves as a registered asset type that a BallSettings file does not match.
struct Palette : Asset {};

struct Pin : Component {
    float mass = 1.0f;
    Handle<GameObject> head;
    static void DescribeFields(auto& fields) {
        fields.Field("mass", &Pin::mass);
        fields.Field("head", &Pin::head);
    }
};

// All four fields are written as texts in a file but are looked up differently: target and pins
// are object paths inside the tree, while settings and spare are resource paths of other files.
struct Rack : Component {
    Handle<Pin> target;
    std::vector<Handle<Pin>> pins;
    std::shared_ptr<BallSettings> settings;
    TemplateRef<Pin> spare;
    static void DescribeFields(auto& fields) {
        fields.Field("target", &Rack::target);
        fields.Field("pins", &Rack::pins);
        fields.Field("settings", &Rack::settings);
        fields.Field("spare", &Rack::spare);
    }
};

// Records, when woken, what it could see of its fields and its neighbour.
struct Probe : Component {
    int value = 0;
    Handle<Probe> peer;
    static void DescribeFields(auto& fields) {
        fields.Field("value", &Probe::value);
        fields.Field("peer", &Probe::peer);
    }
    void Awake() override {
        // A missing peer is logged as -1, which cannot be mistaken for a peer whose value is still
        // the default 0.
        wakeLog->push_back("Awake " + GetGameObject().GetName() +
                           " value=" + std::to_string(value) +
                           " peer=" + std::to_string(peer ? peer->value : -1));
    }
    void OnEnable() override { wakeLog->push_back("OnEnable " + GetGameObject().GetName()); }
};

// Describes only its own field; the position still comes from the node's ordinary "position"
// member.
struct PanelTransform : Transform {
    Vector2 size{0.0f};
    static void DescribeFields(auto& fields) { fields.Field("size", &PanelTransform::size); }
};

class TemplateTest : public ::testing::Test {
  protected:
    TemplateTest()
        : resources(runtime.AddModule(std::make_unique<Resources>(runtime, folder.Root()))) {
        // The registered names are what "type" has to say in the files, in the same spelling.
        TypeRegistry& types = resources.GetTypeRegistry();
        types.RegisterAsset<BallSettings>("BallSettings");
        types.RegisterAsset<Palette>("Palette");
        types.RegisterComponent<Pin>("Pin");
        types.RegisterComponent<Rack>("Rack");
        types.RegisterComponent<Probe>("Probe");
        types.RegisterTransform<PanelTransform>("PanelTransform");
        runtime.CreateScene("Test");
        wakeLog = &log;
    }
    // This body runs before the members are destroyed, so the runtime is torn down with wakeLog
    // already null. A Probe callback that logged during teardown would need the pointer for
    // longer.
    ~TemplateTest() override { wakeLog = nullptr; }

    std::vector<std::string> log;
    // Declared before runtime and resources: its path is needed to construct Resources, and being
    // destroyed in reverse order, the folder outlives both.
    TestSupport::AssetFolder folder;
    Runtime runtime;
    Resources& resources;
};

// Carries a tag, a layer, a mass other than the default 1.0 and a reference two levels down, so a
// test can tell values read from the file from defaults.
constexpr const char* PinTemplate = R"js({"template": {
    "name": "Pin", "tag": "Skittle", "layer": 3,
    "components": [{"type": "Pin", "mass": 1.5, "head": "Body/Head"}],
    "children": [{"name": "Body", "position": [0, 1, 0], "children": [{"name": "Head"}]}]}})js";

}  // namespace

TEST_F(TemplateTest, NestedTemplatesAndReferencesResolveInsideTheirOwnFile) {
    folder.Write("Pins/Pin", PinTemplate);
    folder.Write("Settings/Ball", R"js({"type": "BallSettings", "speed": 12})js");
    // The same file is placed twice under different names. Each placing node gives its own name
    // and position, and the second also a rotation, on top of what Pins/Pin says. The rack's paths
    // start at the stage's root and therefore pass through "Pins".
    folder.Write("Stages/Stage", R"js({"template": {"name": "Stage", "components": [
        {"type": "Rack", "target": "Pins/Pin (2)", "pins": ["Pins/Pin (1)", "Pins/Pin (2)"],
         "settings": "Settings/Ball", "spare": "Pins/Pin"}],
        "children": [{"name": "Pins", "children": [
            {"instance": "Pins/Pin", "name": "Pin (1)", "position": [1, 0, 0]},
            {"instance": "Pins/Pin", "name": "Pin (2)", "position": [2, 0, 5], "rotation": [0, 90, 0]}]}]}})js");

    GameObject& stage = resources.Instantiate(*resources.LoadTemplate("Stages/Stage"));

    EXPECT_EQ(stage.GetName(), "Stage(Clone)");
    Rack* rack = stage.GetComponent<Rack>();
    ASSERT_NE(rack, nullptr);
    Transform* second = stage.GetTransform().Find("Pins/Pin (2)");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(rack->target.Get(), second->GetGameObject().GetComponent<Pin>());
    ASSERT_EQ(rack->pins.size(), 2u);
    EXPECT_EQ(rack->pins[0]->GetGameObject().GetName(), "Pin (1)");
    // Two fields naming the same path must yield the same component, not two separate pins.
    EXPECT_EQ(rack->pins[1].Get(), rack->target.Get());
    // The nested file's own path "Body/Head" starts at the nested root, not at the stage.
    EXPECT_EQ(rack->target->head.Get(), &second->Find("Body/Head")->GetGameObject());
    EXPECT_FLOAT_EQ(rack->target->mass, 1.5f);
    // Tag and layer are not given where the pin is placed, so they come from the nested file.
    EXPECT_EQ(second->GetGameObject().GetTag(), "Skittle");
    EXPECT_EQ(second->GetGameObject().GetLayer(), 3);
    const Vector3 position = second->GetLocalPosition();
    EXPECT_FLOAT_EQ(position.z, 5.0f);
    EXPECT_NEAR(second->GetLocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(second->Find("Body")->GetLocalPosition().y, 1.0f);
    ASSERT_TRUE(rack->settings);
    EXPECT_FLOAT_EQ(rack->settings->speed, 12.0f);
    // Compares pointers: the field and a direct load must share one cached object.
    EXPECT_EQ(rack->settings, resources.Load<BallSettings>("Settings/Ball"));
    // The spare names a template and holds it ready for use; no pin is created in the stage for
    // it.
    EXPECT_EQ(rack->spare.asset, resources.LoadTemplate("Pins/Pin"));
}

TEST_F(TemplateTest, ComponentsWakeAfterEveryFieldIsSetInTreeOrder) {
    // References are paths from the template's root, wherever the component sits. B's "."
    // therefore means A, logged as peer=1, and C's "B" means its sibling, logged as peer=2.
    folder.Write("Probes", R"js({"template": {"name": "A",
        "components": [{"type": "Probe", "value": 1, "peer": "C"}],
        "children": [{"name": "B", "components": [{"type": "Probe", "value": 2, "peer": "."}]},
                     {"name": "C", "components": [{"type": "Probe", "value": 3, "peer": "B"}]}]}})js");

    resources.Instantiate(*resources.LoadTemplate("Probes"));

    // A's peer is C, which is created after A: its value is already set when A wakes.
    const std::vector<std::string> expected{"Awake A(Clone) value=1 peer=3", "OnEnable A(Clone)",
                                            "Awake B value=2 peer=1",        "OnEnable B",
                                            "Awake C value=3 peer=2",        "OnEnable C"};
    // The comparison also fixes the pairing: each object gets Awake and then OnEnable before the
    // next object wakes.
    EXPECT_EQ(log, expected);
}

TEST_F(TemplateTest, InactiveNodesAndDisabledComponentsDoNotWake) {
    folder.Write("Hidden", R"js({"template": {"name": "Root", "children": [
        {"name": "Off", "active": false, "components": [{"type": "Probe"}]},
        {"name": "On", "components": [{"type": "Probe", "enabled": false}]}]}})js");

    GameObject& root = resources.Instantiate(*resources.LoadTemplate("Hidden"));
    // A disabled component on an active object still gets Awake, and only OnEnable is withheld.
    // The component on the inactive object gets neither call so far.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake On value=0 peer=-1"}));

    log.clear();
    // Activating the object makes up for both calls, in the usual order.
    root.GetTransform().Find("Off")->GetGameObject().SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake Off value=0 peer=-1", "OnEnable Off"}));
}

TEST_F(TemplateTest, PoseArgumentsPlaceTheRootInTheWorld) {
    folder.Write("Pins/Pin", PinTemplate);
    GameObject& holder = runtime.GetActiveScene()->CreateGameObject("Holder");
    // The holder is moved and turned, so a pose wrongly taken as local to it would miss both the
    // position and the direction checked below.
    holder.GetTransform().SetPosition({10, 0, 0});
    holder.GetTransform().SetEulerAngles({0, 90, 0});

    GameObject& pin =
        resources.Instantiate(*resources.LoadTemplate("Pins/Pin"), &holder.GetTransform(),
                              Vector3(1, 2, 3), Math::Identity());

    EXPECT_EQ(pin.GetTransform().GetParent(), &holder.GetTransform());
    const Vector3 world = pin.GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_NEAR(world.z, 3.0f, 1e-4f);
    EXPECT_NEAR(Math::Angle(pin.GetTransform().Forward(), Math::Forward()), 0.0f, 1e-2f);
}

TEST_F(TemplateTest, TransformMemberSwapsInARegisteredSubclassWithItsFields) {
    folder.Write("Panel", R"js({"template": {"name": "Panel", "position": [4, 0, 0],
        "transform": {"type": "PanelTransform", "size": [200, 80]},
        "children": [{"name": "Label", "transform": {"type": "PanelTransform", "size": [10, 10]}}]}})js");

    GameObject& panel = resources.Instantiate(*resources.LoadTemplate("Panel"));

    // GetTransform returns the base type; the cast succeeds only if the object really holds the
    // registered subclass.
    auto* transform = dynamic_cast<PanelTransform*>(&panel.GetTransform());
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->size, Vector2(200, 80));
    // The position stands outside the "transform" member, so it has to reach the transform that
    // was swapped in.
    EXPECT_FLOAT_EQ(transform->GetLocalPosition().x, 4.0f);
    ASSERT_EQ(transform->GetChildCount(), 1);
    EXPECT_NE(dynamic_cast<PanelTransform*>(transform->GetChild(0)), nullptr);
    // The child must be attached to the transform now in use, and that transform must still know
    // its object.
    EXPECT_EQ(&transform->GetChild(0)->GetParent()->GetGameObject(), &panel);
}

TEST_F(TemplateTest, TypedHelperReturnsTheRootComponent) {
    folder.Write("Pins/Pin", PinTemplate);
    folder.Write("Plain", R"js({"template": {"name": "Plain"}})js");

    Pin& pin = resources.InstantiateAs<Pin>("Pins/Pin");
    EXPECT_FLOAT_EQ(pin.mass, 1.5f);
    TemplateRef<Pin> reference{"Pins/Pin", resources.LoadTemplate("Pins/Pin")};
    // Instantiating through a typed reference also returns the root's Pin, and each call creates a
    // new one.
    EXPECT_NE(&resources.Instantiate(reference), &pin);
    // A root without the requested component is an error, not a null result.
    EXPECT_THROW(resources.InstantiateAs<Pin>("Plain"), ResourceError);
}

TEST_F(TemplateTest, TemplatesAreParsedOnceAndShared) {
    folder.Write("Pins/Pin", PinTemplate);
    auto first = resources.LoadTemplate("Pins/Pin");
    // Were the file read again, the next load would throw on this text; getting the same pointer
    // shows that it came from the cache.
    folder.Write("Pins/Pin", "not json any more");
    EXPECT_EQ(resources.LoadTemplate("Pins/Pin"), first);
}

namespace {

struct BrokenCase {
    const char* label;
    const char* file;  // written as "Broken"; "-" writes nothing
    // Every one of these must occur somewhere in the error message; the rest of the wording is
    // free.
    std::vector<std::string> mentions;
};

}  // namespace

TEST_F(TemplateTest, BrokenFilesFailNamingTheFileAndTheName) {
    folder.Write("Pins/Pin", PinTemplate);
    // Each row has one mistake, and the expected words name the file plus the offending member,
    // type or path. When a nested file is missing, both the placing file and the missing one must
    // be named. In "reference lacks component" the path "." does lead to an object, the root, but
    // that one carries a Rack and no Pin. A template that places itself has to be detected, as
    // building it would never end.
    const std::vector<BrokenCase> cases{
        {"misspelt field",
         R"js({"template": {"name": "A", "components": [{"type": "Pin", "mas": 2}]}})js",
         {"Broken.json", "Pin", "mas"}},
        {"unknown component",
         R"js({"template": {"name": "A", "components": [{"type": "Rigid"}]}})js",
         {"Broken.json", "Rigid"}},
        {"unknown member",
         R"js({"template": {"name": "A", "postion": [0, 0, 0]}})js",
         {"Broken.json", "postion"}},
        {"unknown transform",
         R"js({"template": {"name": "A", "transform": {"type": "Pin"}}})js",
         {"Broken.json", "Pin"}},
        {"missing name", R"js({"template": {"children": []}})js", {"Broken.json", "name"}},
        {"malformed", R"js({"template": {"name": "A",)js", {"Broken.json", "malformed"}},
        {"missing file", "-", {"Broken.json", "not found"}},
        {"missing nested",
         R"js({"template": {"name": "A", "children": [{"instance": "Pins/Gone"}]}})js",
         {"Broken.json", "Pins/Gone.json"}},
        {"nested misspelt field",
         R"js({"template": {"name": "A", "children": [{"instance": "Pins/Pin", "nmae": "x"}]}})js",
         {"Broken.json", "nmae"}},
        {"places itself",
         R"js({"template": {"name": "A", "children": [{"instance": "Broken"}]}})js",
         {"Broken.json", "itself"}},
        {"bad reference",
         R"js({"template": {"name": "A", "components": [{"type": "Rack", "target": "Nope"}]}})js",
         {"Broken.json", "Rack", "target", "Nope"}},
        {"reference lacks component",
         R"js({"template": {"name": "A", "components": [{"type": "Rack", "target": "."}]}})js",
         {"Broken.json", "target"}},
        {"wrong value type",
         R"js({"template": {"name": "A", "components": [{"type": "Pin", "mass": "heavy"}]}})js",
         {"Broken.json", "mass", "number"}},
        {"missing asset",
         R"js({"template": {"name": "A", "components": [{"type": "Rack", "settings": "Settings/None"}]}})js",
         {"Broken.json", "settings", "Settings/None.json"}},
    };
    for (const BrokenCase& item : cases) {
        SCOPED_TRACE(item.label);
        // All rows use the same path, and templates are cached by path, so the result of one row
        // could otherwise be handed to the next.
        resources.ClearCache();
        // Without this the row that writes nothing would find the file of the row before it.
        std::filesystem::remove(folder.Root() / "Broken.json");
        if (std::string(item.file) != "-") folder.Write("Broken", item.file);
        try {
            // Loading and building share one try block because a mistake may show at either step,
            // and the test accepts both.
            resources.Instantiate(*resources.LoadTemplate("Broken"));
            ADD_FAILURE() << "no error";
        } catch (const ResourceError& error) {
            for (const std::string& word : item.mentions) {
                EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
            }
        }
    }
}

TEST_F(TemplateTest, AFailedInstanceLeavesNothingBehind) {
    // B comes before C and carries a valid Probe, so the failure at C strikes when part of the
    // tree may already exist.
    folder.Write("Half", R"js({"template": {"name": "A", "children": [
        {"name": "B", "components": [{"type": "Probe"}]},
        {"name": "C", "components": [{"type": "Rack", "target": "Missing"}]}]}})js");
    // This load must succeed: an object path that leads nowhere is an error of building the tree,
    // not of reading the file.
    auto source = resources.LoadTemplate("Half");
    EXPECT_THROW(resources.Instantiate(*source), ResourceError);
    // The scene is inspected after a full frame, so that removals put off until then are done.
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(runtime.GetActiveScene()->GetAllGameObjects().empty());
    EXPECT_TRUE(log.empty());  // nothing of the broken tree ever woke
}

TEST_F(TemplateTest, PathsCannotLeaveTheAssetsFolder) {
    // One path steps up at once, one is absolute, and "Stages/../../x" goes down before it climbs
    // out, so looking at the first part alone would not be enough. Exists must answer false for
    // them where LoadTemplate throws.
    for (const std::string path : {"../outside", "/etc/passwd", "Stages/../../x", "a\\b", ""}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(resources.LoadTemplate(path), ResourceError);
        EXPECT_FALSE(resources.Exists(path));
    }
}

TEST_F(TemplateTest, AssetsAreCachedAndReferToOtherAssets) {
    // Ball falls back to Slow and Slow to Ball. A loader that remembered an asset only after
    // resolving its references would go round this pair without end.
    folder.Write("Settings/Ball",
                 R"js({"type": "BallSettings", "speed": 3, "fallback": "Settings/Slow"})js");
    folder.Write("Settings/Slow",
                 R"js({"type": "BallSettings", "speed": 1, "fallback": "Settings/Ball"})js");

    auto ball = resources.Load<BallSettings>("Settings/Ball");
    EXPECT_FLOAT_EQ(ball->speed, 3.0f);
    ASSERT_TRUE(ball->fallback);
    EXPECT_FLOAT_EQ(ball->fallback->speed, 1.0f);
    EXPECT_EQ(ball->fallback->fallback, ball);  // a cycle of references loads each file once
    EXPECT_EQ(ball->GetResourcePath(), "Settings/Ball");
    EXPECT_EQ(resources.Load<BallSettings>("Settings/Ball"), ball);
    ball->fallback->fallback.reset();  // break the cycle for the leak checkers
}

TEST_F(TemplateTest, BrokenAssetsFailNamingTheFileAndTheName) {
    // The first name differs from the registered "BallSettings" only in the case of one letter, so
    // names are matched exactly. "Pin" is registered, but as a component, which does not make it
    // loadable as an asset.
    const std::vector<BrokenCase> cases{
        {"unknown type", R"js({"type": "Ballsettings"})js", {"Broken.json", "Ballsettings"}},
        {"unknown field",
         R"js({"type": "BallSettings", "sped": 2})js",
         {"Broken.json", "BallSettings", "sped"}},
        {"no type", R"js({"speed": 2})js", {"Broken.json", "type"}},
        {"component type", R"js({"type": "Pin"})js", {"Broken.json", "Pin"}},
        {"malformed", R"js({"type": )js", {"Broken.json", "malformed"}},
    };
    for (const BrokenCase& item : cases) {
        SCOPED_TRACE(item.label);
        // Unlike in the template test, the cache is not cleared between rows. Each row overwrites
        // the same path, so the rows also rely on a failed load leaving no entry behind.
        folder.Write("Broken", item.file);
        try {
            resources.LoadAsset("Broken");
            ADD_FAILURE() << "no error";
        } catch (const ResourceError& error) {
            for (const std::string& word : item.mentions) {
                EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
            }
        }
    }
    folder.Write("Settings/Ball", R"js({"type": "BallSettings"})js");
    // The file itself is valid; asking for it as another asset type must throw rather than return
    // null.
    EXPECT_THROW(resources.Load<Palette>("Settings/Ball"), ResourceError);
}
