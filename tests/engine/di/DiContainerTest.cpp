/*
 * Tests the dependency container: bindings say where a type comes from, Resolve builds or finds
 * the object, and constructor parameters are resolved in the same way. Small services write to a
 * shared journal, so the tests can compare the order of creation, start, tick, disposal and
 * release. A second fixture adds a scene and a resource folder, for objects that come from the
 * hierarchy, templates or assets. Bindings are set up first, then FinishInstall makes the eager
 * objects, and ticking and disposal follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/ComponentPool.h"
#include "engine/di/DiContainer.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/AssetFolder.h"

using namespace Engine;

namespace {

/// What the services below did, in order; bound as an instance so they can write to it.
struct Journal {
    std::vector<std::string> lines;
    void Write(std::string line) { lines.push_back(std::move(line)); }
};

struct IWeapon {
    virtual ~IWeapon() = default;
    virtual std::string Name() const = 0;
};

struct Sword : IWeapon {
    std::string Name() const override { return "sword"; }
};

struct Bow : IWeapon {
    std::string Name() const override { return "bow"; }
};

// Takes its weapon by reference, which makes it a required dependency: resolving fails when no
// weapon is bound.
struct Knight {
    explicit Knight(IWeapon& weapon) : weapon(weapon) {}
    IWeapon& weapon;
};

struct Counter {};

// Mixes plain values with a service. The two strings are separated by an int, so matching extra
// arguments by type and by position give different results.
struct Adapter {
    Adapter(std::string ios, int retries, std::string android, Counter& counter)
        : ios(std::move(ios)), retries(retries), android(std::move(android)), counter(&counter) {}
    std::string ios;
    int retries;
    std::string android;
    Counter* counter;
};

// A pointer parameter is optional and a vector collects whatever is bound, so this type can be
// built from an empty container.
struct Lenient {
    Lenient(IWeapon* optional, std::vector<IWeapon*> all)
        : optional(optional), all(std::move(all)) {}
    IWeapon* optional;
    std::vector<IWeapon*> all;
};

/// Logs its life: made, started, ticked and ended.
class Service : public IInitializable, public ITickable, public IDisposable {
  public:
    // Logging in the constructor shows when the container really makes the object, which may be
    // long after it was bound.
    Service(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {
        journal_.Write("make " + name_);
    }
    void Initialize() override { journal_.Write("init " + name_); }
    void Tick() override { journal_.Write("tick " + name_); }
    void Dispose() override { journal_.Write("dispose " + name_); }

  private:
    Journal& journal_;
    std::string name_;
};

// Inherits all three life-cycle interfaces, but the container is told about them only by a binding
// that names them.
struct Quiet : Service {
    explicit Quiet(Journal& journal) : Service(journal, "quiet") {}
};
struct First : Service {
    explicit First(Journal& journal) : Service(journal, "first") {}
};
struct Second : Service {
    // The unnamed parameter exists for ordering: First has to be finished before Second's
    // constructor body can run.
    Second(Journal& journal, First&) : Service(journal, "second") {}
};

// Declared ahead so that Egg can name it; the two need each other, and neither can be built first.
struct Chicken;
struct Egg {
    explicit Egg(Chicken&) {}
};
struct Chicken {
    explicit Chicken(Egg&) {}
};

class DiContainerTest : public ::testing::Test {
  protected:
    // The runtime must exist before the container, because creating the scene uses it; the members
    // are declared in that order.
    DiContainerTest() : container(runtime, &runtime.CreateScene("Test")) {
        container.Bind<Journal>().FromInstance(journal);
    }

    Journal journal;  // outlives the container, whose services write to it until they end
    Runtime runtime;
    DiContainer container;
};

}  // namespace

TEST_F(DiContainerTest, SingleSharesOneObjectTransientMakesOnePerRequest) {
    container.Bind<Counter>().AsSingle();
    container.Bind<Sword>().AsTransient();
    // One Bow serves both its own type and the interface, and it is the only IWeapon here: Sword
    // is bound under its own name alone. That is why Knight's request is not ambiguous.
    container.BindInterfacesAndSelfTo<Bow, IWeapon>().AsSingle();
    container.Bind<Knight>();

    EXPECT_EQ(&container.Resolve<Counter>(), &container.Resolve<Counter>());
    EXPECT_NE(&container.Resolve<Sword>(), &container.Resolve<Sword>());
    // The cast gives both sides the same pointer type before their addresses are compared.
    EXPECT_EQ(static_cast<IWeapon*>(&container.Resolve<Bow>()), &container.Resolve<IWeapon>());
    EXPECT_EQ(container.Resolve<Knight>().weapon.Name(), "bow");
}

TEST(DiContainer, ConstructorsGetTheirParametersFromBindings) {
    Runtime runtime;
    DiContainer container(runtime, nullptr);
    container.Bind<IWeapon>().To<Sword>().AsSingle();
    container.Bind<Knight>().AsSingle();
    EXPECT_EQ(&container.Resolve<Knight>().weapon, &container.Resolve<IWeapon>());

    // The second weapon is bound after Knight was resolved, so the check above still saw a single
    // candidate.
    container.BindInterfacesTo<Bow, IWeapon>().AsSingle();
    container.Bind<Lenient>().AsTransient();
    DiContainer empty(runtime, nullptr);
    empty.Bind<Lenient>();
    // Nothing is bound for IWeapon in this container, and for a pointer that means null, where a
    // reference would raise an error.
    EXPECT_EQ(empty.Resolve<Lenient>().optional, nullptr);
    EXPECT_TRUE(empty.Resolve<Lenient>().all.empty());
    // Two weapons: a single request is ambiguous, a list gets both in binding order.
    EXPECT_THROW(container.Resolve<IWeapon>(), DiError);
    const std::vector<IWeapon*> all = container.ResolveAll<IWeapon>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "sword");
    EXPECT_EQ(all[1]->Name(), "bow");
}

TEST(DiContainer, ExtraArgumentsReachParametersOfTheirTypeInOrder) {
    Runtime runtime;
    DiContainer container(runtime, nullptr);
    container.Bind<Counter>().AsSingle();
    // The strings fill the string parameters in the order given, stepping over the int between
    // them, and 3 goes to retries. The Counter is not passed, so it comes from its binding.
    container.Bind<Adapter>().AsSingle().WithArguments("a1f4e07b", "e26c1fa0", 3);

    Adapter& adapter = container.Resolve<Adapter>();
    EXPECT_EQ(adapter.ios, "a1f4e07b");
    EXPECT_EQ(adapter.android, "e26c1fa0");
    EXPECT_EQ(adapter.retries, 3);
    EXPECT_EQ(adapter.counter, &container.Resolve<Counter>());
}

TEST(DiContainer, ArgumentMistakesAreReportedWithTheTypeNames) {
    struct Case {
        // Printed as a trace, so a failure inside the loop tells which case it belongs to.
        const char* label;
        std::function<void(DiContainer&)> bind;
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases{
        {"missing value",
         [](DiContainer& c) {
             // One string is given for two string parameters, so the error has to name the string
             // type, spelled basic_string, and the class that wanted it.
             c.Bind<Counter>();
             c.Bind<Adapter>().WithArguments("only one", 1);
         },
         {"basic_string", "Adapter"}},
        {"unused value",
         [](DiContainer& c) {
             // Every parameter is filled and the float is left over; a spare argument is reported,
             // not ignored.
             c.Bind<Counter>();
             c.Bind<Adapter>().WithArguments("a", "b", 1, 2.5f);
         },
         {"float", "Adapter"}},
        {"missing service",
         [](DiContainer& c) { c.Bind<Adapter>().WithArguments("a", "b", 1); },
         {"Counter", "Adapter"}},
        {"abstract without source",
         [](DiContainer& c) {
             // Bound to itself without a concrete type, the interface cannot be constructed; the
             // failure shows when Knight asks for it.
             c.Bind<IWeapon>();
             c.Bind<Knight>();
         },
         {"IWeapon"}},
        {"circular",
         [](DiContainer& c) {
             // Egg needs Chicken and Chicken needs Egg. The container must notice that Egg is
             // already being made, or the two would call each other without end.
             c.Bind<Egg>().AsSingle();
             c.Bind<Chicken>().AsSingle();
         },
         {"circular", "Egg"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.label);
        Runtime runtime;
        DiContainer container(runtime, nullptr);
        item.bind(container);
        try {
            // Picks the type to resolve by what the case has bound: Adapter for the first three,
            // Knight for the abstract one, Egg for the circle.
            if (container.HasBinding<Adapter>()) {
                container.Resolve<Adapter>();
            } else if (container.HasBinding<Knight>()) {
                container.Resolve<Knight>();
            } else {
                container.Resolve<Egg>();
            }
            // Reached only when Resolve returned normally, which is a failure in each of these
            // cases.
            ADD_FAILURE() << "no error";
        } catch (const DiError& error) {
            for (const std::string& word : item.mentions) {
                EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
            }
        }
    }
}

TEST_F(DiContainerTest, EagerObjectsAreMadeAfterInstallationInBindingOrderThenInitialised) {
    container.Bind<Second>().AsSingle().NonLazy();
    container.Bind<Quiet>().AsSingle();  // lazy and bound to no interface: nobody asks, never made
    container.Bind<First>().AsSingle().NonLazy();
    EXPECT_TRUE(journal.lines.empty());

    // No start calls are logged, since neither type is bound to IInitializable in this container.
    container.FinishInstall();

    // Second needs First, so First is made while Second is; starts follow binding order.
    const std::vector<std::string> expected{"make first", "make second"};
    EXPECT_EQ(journal.lines, expected);
    journal.lines.clear();

    DiContainer driven(runtime, nullptr);
    driven.Bind<Journal>().FromInstance(journal);
    // Second is bound first and so initialised first, although First, its dependency, was made
    // before it. Creation order and start order are separate rules.
    driven.BindInterfacesTo<Second, IInitializable>().AsSingle().NonLazy();
    driven.BindInterfacesAndSelfTo<First, IInitializable, IDisposable>().AsSingle();
    driven.FinishInstall();
    const std::vector<std::string> started{"make first", "make second", "init second",
                                           "init first"};
    EXPECT_EQ(journal.lines, started);
}

TEST_F(DiContainerTest, TicksAndDisposalFollowTheBoundInterfaces) {
    container.BindInterfacesAndSelfTo<First, ITickable, IDisposable>().AsSingle();
    container.BindInterfacesTo<Second, ITickable, IDisposable>().AsSingle();
    container.Bind<Quiet>().AsSingle();  // implements them but is not bound to them
    container.FinishInstall();
    // Quiet is made on request, so it does exist when the ticks run; it stays out of them because
    // its binding names no interface.
    container.Resolve<Quiet>();
    journal.lines.clear();

    container.Tick();
    container.Dispose();
    container.Dispose();  // once only
    container.Tick();     // nothing ticks after the end

    // Ticks run forwards and disposal backwards. The second Dispose and the late Tick add no
    // lines.
    const std::vector<std::string> expected{"tick first", "tick second", "dispose second",
                                            "dispose first"};
    EXPECT_EQ(journal.lines, expected);
}

TEST_F(DiContainerTest, DisposeRunsInReverseCreationOrderNotBindingOrder) {
    container.BindInterfacesTo<Second, IDisposable>().AsSingle();
    container.BindInterfacesAndSelfTo<First, IDisposable>().AsSingle();
    container.FinishInstall();  // Second is made first and makes First on the way
    journal.lines.clear();
    container.Dispose();
    // Reversing the binding order would give first, then second. Reversing creation ends a service
    // before the ones it was built from, so it can still use them while it ends.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose second", "dispose first"}));
}

TEST_F(DiContainerTest, ChildResolvesFromItsParentAndItsOwnBindingsWin) {
    container.Bind<IWeapon>().To<Sword>().AsSingle();
    container.Bind<Counter>().AsSingle();
    // Declared after the parent, the child also ends before it, so the parent's objects stay alive
    // for as long as the child may use them.
    DiContainer child(runtime, runtime.GetActiveScene(), &container);
    child.Bind<Knight>().AsSingle();

    EXPECT_EQ(&child.Resolve<Counter>(), &container.Resolve<Counter>());
    EXPECT_EQ(child.Resolve<Knight>().weapon.Name(), "sword");
    // Lookups go from child to parent and not back: what the child binds stays unknown to the
    // parent.
    EXPECT_FALSE(container.HasBinding<Knight>());
    EXPECT_THROW(container.Resolve<Knight>(), DiError);

    DiContainer other(runtime, nullptr, &container);
    other.Bind<IWeapon>().To<Bow>().AsSingle();
    other.Bind<Knight>().AsSingle();
    // The nearer binding hides the parent's Sword and does not compete with it, so there is no
    // ambiguity.
    EXPECT_EQ(other.Resolve<Knight>().weapon.Name(), "bow");
}

TEST_F(DiContainerTest, ConditionalBindingsServeOnlyTheirInjectee) {
    container.Bind<IWeapon>().To<Sword>().AsSingle();
    container.Bind<IWeapon>().To<Bow>().AsSingle().WhenInjectedInto<Knight>();
    container.Bind<Knight>();
    // For Knight the conditional Bow wins over the general Sword. For a direct request the
    // condition does not hold, so Bow is no candidate and Sword is the single match.
    EXPECT_EQ(container.Resolve<Knight>().weapon.Name(), "bow");
    EXPECT_EQ(container.Resolve<IWeapon>().Name(), "sword");
}

namespace {

struct Marker : Component {};

struct Wielder : Component {
    IWeapon* weapon = nullptr;
    Counter* counter = nullptr;
    bool injectedBeforeAwake = false;
    // Called by the container with resolved services. Components are created by the engine, so
    // they receive their dependencies here and not through a constructor.
    void Construct(IWeapon& w, Counter& c) {
        weapon = &w;
        counter = &c;
    }
    // Records whether Construct had already run, which a test could not tell afterwards from the
    // pointer alone.
    void Awake() override { injectedBeforeAwake = weapon != nullptr; }
};

struct Settings : Asset {
    int level = 0;
    // Ties the JSON key to the member, so that a file with "level": 4 fills it.
    static void DescribeFields(auto& fields) { fields.Field("level", &Settings::level); }
};

class DiSceneTest : public ::testing::Test {
  protected:
    DiSceneTest()
        : resources(runtime.AddModule(std::make_unique<Resources>(runtime, folder.Root()))),
          scene(runtime.CreateScene("Level")),
          container(runtime, &scene) {
        // Templates name components by these strings, so the types must be registered before a
        // file mentioning them is loaded.
        resources.GetTypeRegistry().RegisterComponent<Wielder>("Wielder");
        resources.GetTypeRegistry().RegisterComponent<Marker>("Marker");
        resources.GetTypeRegistry().RegisterAsset<Settings>("Settings");
        container.Bind<IWeapon>().To<Sword>().AsSingle();
        container.Bind<Counter>().AsSingle();
    }

    // Declared first and so removed last: the runtime and its resource module read from this
    // folder while they live.
    TestSupport::AssetFolder folder;
    Runtime runtime;
    Resources& resources;
    Scene& scene;
    DiContainer container;
};

}  // namespace

TEST_F(DiSceneTest, SceneSearchFindsInactiveComponentsAndFailsWhenAsked) {
    GameObject& parent = scene.CreateGameObject("Parent");
    parent.SetActive(false);
    Marker& hidden =
        scene.CreateGameObject("Hidden", &parent.GetTransform()).AddComponent<Marker>();
    // The marker itself is active but its parent is not; the hierarchy search must include such
    // objects.
    container.Bind<Marker>().FromComponentInHierarchy().AsSingle();
    container.Bind<Wielder>().FromComponentInHierarchy().AsSingle();  // none in the scene

    EXPECT_EQ(&container.Resolve<Marker>(), &hidden);
    try {
        container.Resolve<Wielder>();
        ADD_FAILURE() << "no error";
    } catch (const DiError& error) {
        // The message has to name both the missing type and the scene that was searched.
        EXPECT_NE(std::string(error.what()).find("Wielder"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Level"), std::string::npos) << error.what();
    }
}

TEST_F(DiSceneTest, InjectCallsConstructOnEveryRegisteredComponentInTheTree) {
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& off = scene.CreateGameObject("Off", &root.GetTransform());
    off.SetActive(false);
    Wielder& top = root.AddComponent<Wielder>();
    Wielder& inactive = off.AddComponent<Wielder>();

    container.Inject(root);

    // Awake has already run on this component, because it was added without the container, so the
    // test checks just the pointers and not injectedBeforeAwake.
    EXPECT_EQ(top.weapon, &container.Resolve<IWeapon>());
    EXPECT_EQ(inactive.counter, &container.Resolve<Counter>());
}

TEST_F(DiSceneTest, TemplateAndAssetSourcesLoadThroughResources) {
    folder.Write("Armory", R"({"template": {"name": "Armory", "children": [
        {"name": "Rack", "components": [{"type": "Wielder"}]}]}})");
    folder.Write("Settings/Game", R"({"type": "Settings", "level": 4})");
    container.Bind<Wielder>().FromComponentInNewPrefabResource("Armory").AsSingle();
    container.Bind<Settings>().FromResource("Settings/Game").AsSingle();
    container.Bind<Marker>().FromNewComponentOnNewGameObject().AsSingle();

    Wielder& wielder = container.Resolve<Wielder>();
    // Holds only if the template's components are injected before the new object wakes.
    EXPECT_TRUE(wielder.injectedBeforeAwake);
    // The component sits on a child of the template's root, so the search covers the whole new
    // tree.
    EXPECT_EQ(wielder.GetGameObject().GetName(), "Rack");
    EXPECT_EQ(&wielder.GetScene(), &scene);
    EXPECT_EQ(&container.Resolve<Wielder>(), &wielder);
    EXPECT_EQ(container.Resolve<Settings>().level, 4);
    // The container hands out the very object Resources returns for that path, not a copy of its
    // own.
    EXPECT_EQ(&container.Resolve<Settings>(), resources.Load<Settings>("Settings/Game").get());
    Marker& marker = container.Resolve<Marker>();
    // The new game object takes its name from the component type.
    EXPECT_EQ(marker.GetGameObject().GetName(), "Marker");
    EXPECT_TRUE(marker.IsActiveAndEnabled());

    DiContainer wrong(runtime, &scene);
    // The file holds a Settings, so it cannot supply a Wielder; the mismatch surfaces as a DiError
    // on resolving.
    wrong.Bind<Wielder>().FromResource("Settings/Game");
    EXPECT_THROW(wrong.Resolve<Wielder>(), DiError);
}

TEST_F(DiSceneTest, PoolsRecycleInjectedItemsOldestFirst) {
    folder.Write("Coin", R"({"template": {"name": "Coin", "components": [{"type": "Wielder"}]}})");
    // The arguments are the template's path, the number of items made in advance and the name of
    // the object that groups them.
    container.Bind<ComponentPool<Wielder>>().AsSingle().WithArguments("Coin", 2, "ObjectPool");

    auto& pool = container.Resolve<ComponentPool<Wielder>>();
    EXPECT_EQ(pool.CountIdle(), 2);
    GameObject* group = scene.Find("ObjectPool");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetTransform().GetChildCount(), 2);
    // Idle items wait switched off under the group.
    EXPECT_FALSE(group->GetTransform().GetChild(0)->GetGameObject().IsActiveSelf());

    Wielder& a = pool.Spawn();
    Wielder& b = pool.Spawn();
    Wielder& c = pool.Spawn();  // none idle: a third is made
    EXPECT_TRUE(c.GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(c.weapon, &container.Resolve<IWeapon>());
    EXPECT_EQ(pool.CountAll(), 3);
    pool.Despawn(b);
    pool.Despawn(a);
    // Were the second return accepted, the same item would be queued twice and handed to two
    // users; the idle count stays at 2.
    pool.Despawn(a);  // already idle
    EXPECT_EQ(pool.CountIdle(), 2);
    EXPECT_FALSE(a.GetGameObject().IsActiveSelf());
    // Items come back in the order they were returned, b before a, and no new one is made while
    // any is idle.
    EXPECT_EQ(&pool.Spawn(), &b);
    EXPECT_EQ(&pool.Spawn(), &a);
    EXPECT_EQ(pool.CountAll(), 3);
}

TEST_F(DiSceneTest, FactoryBindingsAndAddedComponentsAreInjected) {
    struct Gauge {
        int reading;
    };
    int made = 0;
    container.Bind<Gauge>().FromMethod(
        [&made](DiContainer&) { return std::make_shared<Gauge>(Gauge{++made}); });
    EXPECT_EQ(container.Resolve<Gauge>().reading, 1);
    EXPECT_EQ(container.Resolve<Gauge>().reading, 2);  // transient: the factory runs per request

    GameObject& holder = scene.CreateGameObject("Holder");
    // The holder is active, so Awake runs as part of adding the component; the container has to
    // inject before that point.
    Wielder& added = container.InstantiateComponent<Wielder>(holder);
    EXPECT_TRUE(added.injectedBeforeAwake);
    EXPECT_TRUE(added.IsActiveAndEnabled());
}

namespace {
struct Reporter {
    explicit Reporter(Log& log) : log(log) {}
    Log& log;
};
}  // namespace

TEST(DiContainer, ServicesGetTheRuntimesLog) {
    Runtime runtime;
    DiContainer container(runtime, nullptr);
    container.Bind<Reporter>().AsSingle();
    // Nothing here binds Log: the container supplies the runtime's own without being told.
    EXPECT_EQ(&container.Resolve<Reporter>().log, &runtime.GetLog());
}

namespace {
/// Writes its end to the journal, so a test sees the order objects are released in.
struct Mortal {
    Mortal(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    // Runs when the container lets go of the object, which makes the release order visible in the
    // journal.
    ~Mortal() { journal.Write("end " + name); }
    Journal& journal;
    std::string name;
};
struct Elder : Mortal {
    explicit Elder(Journal& journal) : Mortal(journal, "elder") {}
};
struct Heir : Mortal {
    Heir(Journal& journal, Elder& elder) : Mortal(journal, "heir"), elder(elder) {}
    // Reads the elder's name on purpose: this is valid only while the elder still exists. The base
    // destructor runs after this body, so "heir still sees elder" comes before "end heir".
    ~Heir() { journal.Write("heir still sees " + elder.name); }
    Elder& elder;
};
}  // namespace

TEST(DiContainer, ObjectsEndInReverseCreationOrderWhateverTheBindingOrder) {
    Journal journal;
    Runtime runtime;
    {
        // The inner block ends the container before the check. The journal is declared outside and
        // bound as an existing instance, so it survives to be read.
        DiContainer container(runtime, nullptr);
        container.Bind<Journal>().FromInstance(journal);
        container.Bind<Elder>().AsSingle();
        // Elder is made on the way, as Heir's parameter, so it is finished first and released
        // last.
        container.Bind<Heir>().AsSingle().NonLazy();
        container.FinishInstall();
    }
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"heir still sees elder", "end heir", "end elder"}));
}
