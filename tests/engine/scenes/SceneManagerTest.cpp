/*
 * Loads scenes from JSON files in an asset folder, and from code, and checks what SceneManager
 * builds, in which order and at what moment. A load reads the file, creates the objects, runs the
 * installers of the scene's context, injects the components and then wakes them; the shared
 * Journal records that order. The project container supplies bindings that the scene containers
 * can also see. Outside a frame a plain load or unload happens at once, during a frame it waits
 * for the frame's end, and an asynchronous load takes later frames to finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "tests/engine/resources/AssetFolder.h"

using namespace Engine;

namespace {

constexpr double Frame = 1.0 / 60.0;

// One log for services and components alike, so the order of its lines shows how their life cycles
// interleave.
struct Journal {
    std::vector<std::string> lines;
    void Write(std::string line) { lines.push_back(std::move(line)); }
};

/// A scene service: logs its life and counts its ticks.
class Referee : public IInitializable, public ITickable, public IDisposable {
  public:
    explicit Referee(Journal& journal) : journal_(journal) { journal_.Write("make referee"); }
    void Initialize() override { journal_.Write("init referee"); }
    void Tick() override { ++ticks; }
    void Dispose() override { journal_.Write("dispose referee"); }
    int ticks = 0;

  private:
    Journal& journal_;
};

/// A scene component that needs the referee and a neighbour set by the file.
struct Player : Component {
    Referee* referee = nullptr;
    Journal* journal = nullptr;
    Handle<GameObject> camera;
    // Ties the file's field names to members. The file gives the camera as an object path, which
    // is turned into a handle; a name not listed here, such as "camra", makes the load fail.
    static void DescribeFields(auto& fields) { fields.Field("camera", &Player::camera); }
    // Receives its arguments from the scene's container: the referee from ArenaInstaller, the
    // journal from the project. Awake uses the journal without a null check, so injection has to
    // come first.
    void Construct(Referee& r, Journal& j) {
        referee = &r;
        journal = &j;
    }
    void Awake() override {
        journal->Write(std::string("awake player, injected=") + (referee ? "yes" : "no") +
                       " camera=" + (camera ? camera->GetName() : "none"));
    }
};

struct Keeper : Component {};

/// Placed in a scene: adds a binding of its own.
struct KeeperInstaller : MonoInstaller {
    // Keeper is looked up among the scene's objects and not constructed. The search has to include
    // inactive ones, since the Arena file puts the keeper on an inactive object.
    void InstallBindings(DiContainer& container) override {
        container.Bind<Keeper>().FromComponentInHierarchy().AsSingle();
    }
};

/// Starts loading another scene while its own scene is set up, as start-up chains do.
struct Forwarder {
    // The call comes while the container of Splash is still being set up, so the load must be held
    // back until that is over; otherwise Splash would be torn down under its own installer.
    explicit Forwarder(SceneManager& scenes) { scenes.LoadScene("Menu"); }
};

struct ArenaInstaller : Installer {
    void InstallBindings(DiContainer& container) override {
        // Binds one Referee under its own type and three interfaces. As they share a single
        // instance, the ticks read through Resolve<Referee>() are those of the object that the
        // engine ticks.
        container.BindInterfacesAndSelfTo<Referee, IInitializable, ITickable, IDisposable>()
            .AsSingle()
            .NonLazy();
    }
};

struct ForwardInstaller : Installer {
    void InstallBindings(DiContainer& container) override {
        // No component asks for a Forwarder, so without NonLazy it would not be constructed and
        // Splash would never move on to Menu.
        container.Bind<Forwarder>().AsSingle().NonLazy();
    }
};

/// A designer asset that is also an installer (settings bound from the project file).
struct TuningInstaller : Asset, Installer {
    int difficulty = 0;
    static void DescribeFields(auto& fields) {
        fields.Field("difficulty", &TuningInstaller::difficulty);
    }
    void InstallBindings(DiContainer& container) override {
        container.Bind<TuningInstaller>().FromInstance(*this);
    }
};

class SceneManagerTest : public ::testing::Test {
  protected:
    SceneManagerTest()
        : resources(runtime.AddModule(std::make_unique<Resources>(runtime, folder.Root()))),
          project(runtime.AddModule(std::make_unique<ProjectContext>(runtime))),
          scenes(runtime.AddModule(std::make_unique<SceneManager>(runtime))) {
        // The files refer to types by these names, so they have to be registered before the first
        // load.
        TypeRegistry& types = resources.GetTypeRegistry();
        types.RegisterComponent<Player>("Player");
        types.RegisterComponent<Keeper>("Keeper");
        types.RegisterComponent<KeeperInstaller>("KeeperInstaller");
        types.RegisterAsset<TuningInstaller>("TuningInstaller");
        // This installer needs a reference to the fixture's journal, so it is added with a
        // factory. The two below need no arguments and are registered by type alone.
        // "Settings/Tuning" in the project file is no registered name but the path of an asset
        // that is itself an installer.
        project.GetInstallers().Add("JournalInstaller", [this] {
            struct JournalInstaller : Installer {
                explicit JournalInstaller(Journal& j) : journal(j) {}
                void InstallBindings(DiContainer& container) override {
                    container.Bind<Journal>().FromInstance(journal);
                }
                Journal& journal;
            };
            return std::make_unique<JournalInstaller>(journal);
        });
        project.GetInstallers().Register<ArenaInstaller>("ArenaInstaller");
        project.GetInstallers().Register<ForwardInstaller>("ForwardInstaller");
        folder.Write(
            "ProjectContext",
            R"js({"type": "ProjectContext", "installers": ["JournalInstaller", "Settings/Tuning"]})js");
        folder.Write("Settings/Tuning", R"js({"type": "TuningInstaller", "difficulty": 7})js");
        // The position in this list is the build index: Splash 0, Menu 1, Arena 2.
        folder.Write("Scenes/BuildSettings",
                     R"js({"type": "BuildSettings", "scenes": ["Splash", "Menu", "Arena"]})js");
        folder.Write("Scenes/Menu", R"js({"scene": {"objects": [{"name": "Title"}]}})js");
        folder.Write(
            "Scenes/Splash",
            R"js({"scene": {"installers": ["ForwardInstaller"], "objects": [{"name": "Logo"}]}})js");
        // The player refers to a camera that comes later in the file, so references can be
        // resolved only once the objects exist. Goal is inactive, yet its KeeperInstaller must
        // still run.
        folder.Write("Scenes/Arena", R"js({"scene": {"installers": ["ArenaInstaller"], "objects": [
            {"name": "Player", "components": [{"type": "Player", "camera": "Camera Rig/Camera"}]},
            {"name": "Camera Rig", "children": [{"name": "Camera"}]},
            {"name": "Goal", "active": false, "components": [{"type": "Keeper"}, {"type": "KeeperInstaller"}]}]}})js");
    }

    // The persistent scene is not among these: after Music has moved there, the list still reads
    // just "Menu".
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (Scene* scene : runtime.GetScenes()) names.push_back(scene->GetName());
        return names;
    }

    Journal journal;  // outlives the runtime: services write to it while they end
    TestSupport::AssetFolder folder;
    Runtime runtime;
    Resources& resources;
    ProjectContext& project;
    SceneManager& scenes;
};

DiContainer& ContainerOf(Scene& scene) {
    return scene.FindObjectOfType<SceneContext>()->GetContainer();
}

}  // namespace

TEST_F(SceneManagerTest, SceneFileBuildsObjectsAndInstallsItsContextBeforeAnythingWakes) {
    scenes.LoadScene("Arena");

    Scene* arena = scenes.GetActiveScene();
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->GetName(), "Arena");
    EXPECT_EQ(arena->GetBuildIndex(), 2);
    // The referee is made before the player wakes, because the player needs it injected, but it is
    // initialized after the player's Awake.
    const std::vector<std::string> expected{
        "make referee", "awake player, injected=yes camera=Camera", "init referee"};
    EXPECT_EQ(journal.lines, expected);
    DiContainer& container = ContainerOf(*arena);
    // The inactive Goal's installer ran and its scene search found the inactive keeper.
    EXPECT_EQ(&container.Resolve<Keeper>(), arena->Find("Goal")->GetComponent<Keeper>());
    // The scene context sees the project's bindings, from the installer class and the asset.
    EXPECT_EQ(container.Resolve<TuningInstaller>().difficulty, 7);
    EXPECT_EQ(&container.Resolve<Journal>(), &journal);
    // Bindings go one way: the scene sees those of the project, while the scene's own stay out of
    // the project container.
    EXPECT_FALSE(project.GetContainer().HasBinding<Referee>());

    runtime.RunFrame(Frame);
    runtime.RunFrame(Frame);
    EXPECT_GE(container.Resolve<Referee>().ticks, 1);
}

TEST_F(SceneManagerTest, SingleLoadUnloadsOtherScenesButKeepsPersistentObjects) {
    scenes.LoadScene("Arena");
    scenes.LoadScene("Menu", LoadSceneMode::Additive);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Arena", "Menu"}));
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Arena");
    GameObject& keep = scenes.GetActiveScene()->CreateGameObject("Music");
    runtime.DontDestroyOnLoad(keep);
    Handle<GameObject> lost = scenes.GetActiveScene()->Find("Player");
    ASSERT_TRUE(lost);
    journal.lines.clear();

    // Splash replaces both Arena and Menu, then its Forwarder has Menu loaded in its place. One
    // new Menu is left, the handle to the old player is empty, and Arena's referee has been
    // disposed of once.
    scenes.LoadScene(0);  // Splash forwards to Menu as soon as its set-up is over

    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Menu");
    EXPECT_FALSE(lost);
    EXPECT_EQ(runtime.GetPersistentScene().Find("Music"), &keep);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose referee"}));
}

TEST_F(SceneManagerTest, ReloadByBuildIndexBuildsAFreshScene) {
    scenes.LoadScene("Arena");
    // A handle turns empty when its object is destroyed. Comparing addresses would prove less, as
    // the new player may be given the old one's memory.
    Handle<GameObject> first = scenes.GetActiveScene()->Find("Player");
    scenes.LoadScene(scenes.GetActiveScene()->GetBuildIndex());
    GameObject* second = scenes.GetActiveScene()->Find("Player");
    EXPECT_FALSE(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Arena"}));
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNineTenthsUntilAllowedAndActivatesInALaterFrame) {
    scenes.LoadScene("Menu");
    auto operation = scenes.LoadSceneAsync("Arena");
    int completions = 0;
    operation->Completed.Add([&](SceneLoadOperation& done) {
        ++completions;
        EXPECT_EQ(&done, operation.get());
    });
    // Set before the first frame runs, so the load cannot go through early. It climbs from 0 to
    // 0.9 and stays there, with Menu still active, however many frames pass.
    operation->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(operation->Progress(), 0.0f);
    EXPECT_EQ(scenes.LoadProgress(), 0.0f);

    for (int frame = 0; frame < 5; ++frame) runtime.RunFrame(Frame);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_EQ(scenes.LoadProgress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Menu");

    operation->allowSceneActivation = true;
    EXPECT_FALSE(operation->IsDone());  // never inside the call that allows it
    runtime.RunFrame(Frame);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->HasFailed());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "Arena");
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Arena"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scenes.LoadProgress(), std::nullopt) << "no load is under way any more";
    runtime.RunFrame(Frame);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, AsyncLoadAllowedFromTheStartStillWaitsForLaterFrames) {
    auto operation = scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(scenes.FindScene("Menu"), nullptr);
    // Even with activation allowed from the start, one frame is not enough: the scene appears in
    // the second.
    runtime.RunFrame(Frame);
    EXPECT_FALSE(operation->IsDone());
    runtime.RunFrame(Frame);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_NE(scenes.FindScene("Menu"), nullptr);
}

TEST_F(SceneManagerTest, LoadsAskedForDuringAFrameHappenAtItsEnd) {
    struct Restarter : Component {
        SceneManager* scenes = nullptr;
        std::vector<std::string>* seen = nullptr;
        void Update() override {
            // Replacing the scene right here would destroy this component in the middle of its own
            // Update, so the load is kept until the frame ends.
            scenes->LoadScene("Arena");
            seen->push_back(GetScene().GetName());  // still running in the old scene
        }
    };
    scenes.LoadScene("Menu");
    std::vector<std::string> seen;
    Restarter& restarter =
        scenes.GetActiveScene()->CreateGameObject("Restart").AddComponent<Restarter>();
    restarter.scenes = &scenes;
    restarter.seen = &seen;
    runtime.RunFrame(Frame);
    EXPECT_EQ(seen, (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Arena"}));
}

TEST_F(SceneManagerTest, SceneUnloadedFromItsOwnFrameTickGoesAtTheFrameEnd) {
    struct Closer : Component {
        SceneManager* scenes = nullptr;
        std::vector<std::string>* seen = nullptr;
        void Update() override {
            scenes->UnloadScene(GetScene());
            scenes->UnloadScene(GetScene());  // asked twice: still unloaded once
            seen->push_back("Update");
        }
        // Still called in the frame that asked for the unload, because the scene stays whole until
        // that frame is over.
        void LateUpdate() override { seen->push_back("LateUpdate"); }
    };
    scenes.LoadScene("Menu");
    scenes.LoadScene("Arena", LoadSceneMode::Additive);
    std::vector<std::string> seen;
    Closer& closer = scenes.FindScene("Menu")->CreateGameObject("Close").AddComponent<Closer>();
    closer.scenes = &scenes;
    closer.seen = &seen;
    runtime.RunFrame(Frame);
    EXPECT_EQ(seen, (std::vector<std::string>{"Update", "LateUpdate"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Arena"}));
    // Menu was the active scene; once it is gone, the remaining Arena takes over.
    EXPECT_EQ(scenes.GetActiveScene(), scenes.FindScene("Arena"));

    scenes.UnloadScene(*scenes.FindScene("Arena"));  // between frames: at once
    EXPECT_TRUE(SceneNames().empty());
}

TEST_F(SceneManagerTest, CodeBuiltScenesLoadWhenThereIsNoFile) {
    scenes.AddCodeScene("Demo", [](Scene& scene) { scene.CreateGameObject("Built"); });
    EXPECT_TRUE(scenes.CanLoad("Demo"));
    scenes.LoadScene("Demo");
    EXPECT_NE(scenes.GetActiveScene()->Find("Built"), nullptr);
    // The name is not in the build settings, so there is no index to report.
    EXPECT_EQ(scenes.GetActiveScene()->GetBuildIndex(), -1);
}

TEST_F(SceneManagerTest, BrokenScenesFailNamingTheFileAndNothingStaysLoaded) {
    folder.Write("Scenes/Typo", R"js({"scene": {"objcts": []}})js");
    folder.Write(
        "Scenes/BadField",
        R"js({"scene": {"objects": [{"name": "P", "components": [{"type": "Player", "camra": "X"}]}]}})js");
    folder.Write(
        "Scenes/BadRef",
        R"js({"scene": {"objects": [{"name": "P", "components": [{"type": "Player", "camera": "Nowhere"}]}]}})js");
    folder.Write("Scenes/BadInstaller", R"js({"scene": {"installers": ["NoSuchInstaller"]}})js");
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Typo", {"Scenes/Typo.json", "objcts"}},
        {"BadField", {"Scenes/BadField.json", "camra"}},
        {"BadRef", {"Scenes/BadRef.json", "Nowhere"}},
        {"BadInstaller", {"NoSuchInstaller"}},
        {"Missing", {"Scenes/Missing.json"}},
    };
    for (const auto& [name, mentions] : cases) {
        SCOPED_TRACE(name);
        try {
            scenes.LoadScene(name);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            for (const std::string& word : mentions) {
                EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
            }
        }
        // BadRef fails after its objects have been created, so a failed load also has to remove
        // what it had built so far.
        EXPECT_TRUE(runtime.GetScenes().empty());
    }
    EXPECT_THROW(scenes.LoadScene(3), ResourceError);
    // A missing file is reported by the call itself. A bad reference comes to light only while the
    // scene is being built, so BadRef below gets an operation that fails some frames later and
    // keeps the error text.
    EXPECT_THROW(scenes.LoadSceneAsync("Missing"), ResourceError);

    auto failing = scenes.LoadSceneAsync("BadRef");
    runtime.RunFrame(Frame);
    runtime.RunFrame(Frame);
    EXPECT_TRUE(failing->IsDone());
    EXPECT_TRUE(failing->HasFailed());
    // A failed operation counts as done without reaching 1.0, so IsDone() alone does not tell
    // success; HasFailed() does.
    EXPECT_LT(failing->Progress(), 1.0f);
    EXPECT_NE(failing->GetError().find("Nowhere"), std::string::npos);
}
