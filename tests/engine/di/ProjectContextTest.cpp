/*
 * Tests a ProjectContext added to a Runtime as a module, from installing bindings to shutdown. In
 * the first test a HeartbeatInstaller binds one Heartbeat, which counts the passes that
 * Runtime::RunFrame drives and writes its start and end to a shared Journal. The second test reads
 * the installer list from a ProjectContext asset in a temporary asset folder, where a name can
 * mean a registered class or another asset. Type and installer names are registered before
 * EnsureInstalled, which looks them up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/AssetFolder.h"

using namespace Engine;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

/// Ticks with every pass the context drives and says when it ends.
class Heartbeat : public IInitializable,
                  public ITickable,
                  public ILateTickable,
                  public IFixedTickable,
                  public IDisposable {
  public:
    explicit Heartbeat(Journal& journal) : journal_(journal) {}
    void Initialize() override { journal_.lines.push_back("init"); }
    void Tick() override { ++ticks; }
    void LateTick() override { ++lateTicks; }
    void FixedTick() override { ++fixedTicks; }
    void Dispose() override { journal_.lines.push_back("dispose"); }
    int ticks = 0;
    int lateTicks = 0;
    int fixedTicks = 0;

  private:
    // Dispose writes here while the runtime is being destroyed, so the journal has to outlive the
    // runtime.
    Journal& journal_;
};

struct HeartbeatInstaller : Installer {
    explicit HeartbeatInstaller(Journal& journal) : journal(journal) {}
    void InstallBindings(DiContainer& container) override {
        // Heartbeat's constructor takes a Journal&, which the container supplies from this
        // binding.
        container.Bind<Journal>().FromInstance(journal);
        // A single instance stands behind the class and its five interfaces, so the object the
        // test resolves is the same one whose counters the frame passes raise.
        container
            .BindInterfacesAndSelfTo<Heartbeat, IInitializable, ITickable, ILateTickable,
                                     IFixedTickable, IDisposable>()
            .AsSingle();
    }
    Journal& journal;
};

// Both loaded data and an installer: it binds itself, so the lives value read from its JSON can be
// resolved from the container.
struct Tuning : Asset, Installer {
    int lives = 0;
    static void DescribeFields(auto& fields) { fields.Field("lives", &Tuning::lives); }
    void InstallBindings(DiContainer& container) override {
        container.Bind<Tuning>().FromInstance(*this);
    }
};

struct Marker {};

struct MarkerInstaller : Installer {
    void InstallBindings(DiContainer& container) override { container.Bind<Marker>().AsSingle(); }
};

}  // namespace

TEST(ProjectContext, DrivesItsServicesWithTheFrameAndDisposesThemAtShutdown) {
    Journal journal;
    Heartbeat* heartbeat = nullptr;
    {
        // The inner block destroys the runtime before the last check, since "dispose" is only
        // written at shutdown. The journal stands outside the block to be readable afterwards;
        // heartbeat must not be used past it.
        Runtime runtime;
        auto& project = runtime.AddModule(std::make_unique<ProjectContext>(runtime));
        HeartbeatInstaller installer(journal);
        project.Install({&installer});
        heartbeat = &project.GetContainer().Resolve<Heartbeat>();
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"init"}));  // made without a request

        runtime.RunFrame(0.02);  // Start comes first, then one physics tick and one frame
        runtime.RunFrame(0.04);  // two physics ticks
        EXPECT_EQ(heartbeat->ticks, 2);
        EXPECT_EQ(heartbeat->lateTicks, 2);
        // Fixed ticks follow the time passed, not the number of frames: 1 for the 0.02 s frame
        // plus 2 for the 0.04 s frame.
        EXPECT_EQ(heartbeat->fixedTicks, 3);
        // Even an empty list is refused, because the context has already been installed.
        EXPECT_THROW(project.Install(std::vector<Installer*>{}), DiError);
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"init", "dispose"}));
}

TEST(ProjectContext, InstallsFromTheProjectFileByClassOrAssetName) {
    TestSupport::AssetFolder folder;
    folder.Write("ProjectContext",
                 R"js({"type": "ProjectContext", "installers": ["MarkerInstaller", "Tuning"]})js");
    folder.Write("Tuning", R"js({"type": "Tuning", "lives": 3})js");
    // Loads as a bare Asset that is no Installer, for the failure case below.
    folder.Write("NotAnInstaller", R"js({"type": "Plain"})js");
    Runtime runtime;
    auto& resources = runtime.AddModule(std::make_unique<Resources>(runtime, folder.Root()));
    resources.GetTypeRegistry().RegisterAsset<Tuning>("Tuning");
    resources.GetTypeRegistry().RegisterAsset<Asset>("Plain");
    auto& project = runtime.AddModule(std::make_unique<ProjectContext>(runtime));
    project.GetInstallers().Register<MarkerInstaller>("MarkerInstaller");

    project.EnsureInstalled();
    // A repeated call returns quietly, unlike a second Install, which throws DiError.
    project.EnsureInstalled();  // once only

    EXPECT_TRUE(project.GetContainer().HasBinding<Marker>());
    EXPECT_EQ(project.GetContainer().Resolve<Tuning>().lives, 3);
    DiContainer scratch(runtime, nullptr);
    // The first name finds an asset of the wrong kind and the second finds nothing; both must
    // raise a DiError that quotes the name.
    for (const std::string name : {"NotAnInstaller", "Nothing"}) {
        SCOPED_TRACE(name);
        try {
            project.RunInstaller(scratch, name);
            ADD_FAILURE() << "no error";
        } catch (const DiError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}
