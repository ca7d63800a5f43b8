#pragma once
// The showcase scene over the shipped assets in a real window, as the launcher puts it together,
// with a clock that stands still until a test moves it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameServices.h"
#include "app/settings/ApplicationSettingsAsset.h"
#include "app/settings/PhysicsSettingsAsset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/WebClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/random/Random.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/scenes/SceneManager.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/AddUiModules.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Window.h"
#include "engine/window/WindowModule.h"
#include "library/quests/time/IUtcClock.h"
#include "platform/desktop/SdlWindow.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/library/quests/support/QuestTestKit.h"
#include "tests/engine/support/DesktopVideoOpener.h"
#include "tests/engine/support/DesktopWebClient.h"

namespace ShowcaseTests {

/// Binds the test's clock in the project context, where a host's own clock would be.
class ClockInstaller final : public Engine::Installer {
  public:
    explicit ClockInstaller(QuestTests::ManualClock& clock) : clock_(clock) {}
    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<TorvaneCommon::Quest::IUtcClock>().FromInstance(clock_).AsSingle();
    }

  private:
    QuestTests::ManualClock& clock_;
};

/// The project's installers as the launcher runs them (the assets' project file), then the
/// test's clock.
class LauncherProjectInstaller final : public Engine::Installer {
  public:
    LauncherProjectInstaller(Engine::ProjectContext& project, Engine::Resources& resources,
                             QuestTests::ManualClock& clock)
        : project_(project), resources_(resources), clock_(clock) {}
    void InstallBindings(Engine::DiContainer& container) override {
        const Engine::Json settings = resources_.ReadJson(Engine::ProjectContext::SettingsPath);
        for (const auto& name : settings.at("installers")) {
            project_.RunInstaller(container, name.get<std::string>());
        }
        ClockInstaller(clock_).InstallBindings(container);
    }

  private:
    Engine::ProjectContext& project_;
    Engine::Resources& resources_;
    QuestTests::ManualClock& clock_;
};

/// Where the showcase's sections hang: "Modules", "Events", "Tools".
inline const std::string Page = "Showcase Canvas/Page/Viewport/Content/";

class ShowcaseInWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::WindowSettings settings;
        settings.vsync = false;
        settings.allowOffscreen = true;
        std::string error;
        window = Desktop::SdlWindow::Open(settings, error);
        ASSERT_NE(window, nullptr) << "no window: " << error;
        Start();
    }
    void TearDown() override {
        runtime.reset();
        window.reset();
    }

    /// Builds the engine and loads the showcase over the data folder (again after Restart).
    void Start() {
        runtime = std::make_unique<Engine::Runtime>();
        auto& queue = runtime->AddModule(std::make_unique<Engine::MainThreadQueue>());
        auto& resources = runtime->AddModule(
            std::make_unique<Engine::Resources>(*runtime, LARKSPINDLE_ASSETS_DIR));
        Larkspindle::RegisterAllTypes(resources.GetTypeRegistry());
        Engine::ApplicationSettings application =
            Larkspindle::ApplicationSettingsAsset::Read(resources, runtime->GetLog());
        application.dataFolder = data.Path();
        runtime->AddModule(std::make_unique<Engine::ApplicationInfo>(
            application, runtime->GetLog(), queue, *Engine::CreatePlatform()));
        runtime->AddModule(
            std::make_unique<Engine::PreferenceStore>(data.Path(), runtime->GetLog()));
        // A test asks only this machine, as an unattended run of the launcher does.
        runtime->AddModule(EngineTests::MakeWebClient(queue, runtime->GetLog()))
            .SetOutsideRequestsAllowed(false);
        runtime->AddModule(EngineTests::MakeVideoOpener());
        Larkspindle::GameServiceOptions services;
        services.headless = false;
        Larkspindle::AddGameServices(*runtime, data.Path(), services);
        runtime->AddModule(std::make_unique<Engine::CoroutineScheduler>(*runtime));
        runtime->AddModule(std::make_unique<Engine::TweenManager>(*runtime));
        runtime->AddModule(std::make_unique<Engine::Random>(5));
        // For the game scene the showcase goes back to.
        runtime->AddModule(std::make_unique<Engine::PhysicsWorld>(
            Larkspindle::PhysicsSettingsAsset::Read(resources, runtime->GetLog())));
        runtime->AddModule(
            std::make_unique<Engine::WindowModule>(*runtime, window, data.Path().string()));
        Engine::AddUiModules(*runtime);
        auto& project = runtime->AddModule(std::make_unique<Engine::ProjectContext>(*runtime));
        Larkspindle::RegisterGameInstallers(project);
        LauncherProjectInstaller projectInstaller(project, resources, clock);
        project.Install(std::vector<Engine::Installer*>{&projectInstaller});
        auto& scenes = runtime->AddModule(std::make_unique<Engine::SceneManager>(*runtime));
        runtime->AddModule(std::make_unique<Engine::RenderWorld>(
            *runtime, std::make_unique<Engine::GlRenderBackend>(window)));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        scenes.LoadScene("Showcase");
        scene = runtime->GetActiveScene();
        Frames(3);
    }
    /// Ends the run the way the application ends, and starts a new one on the same data.
    void Restart() {
        runtime->SendApplicationQuit();
        runtime.reset();
        Start();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->RunFrame(1.0 / 60.0);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    /// The object at `path` from the scene's roots ("Showcase Canvas/Tools/AddCoins").
    Engine::GameObject& At(const std::string& path) {
        Engine::GameObject* found = scene->Find(path);
        if (!found) throw std::runtime_error("no object at " + path);
        return *found;
    }
    template <class T>
    T& Find() {
        T* found = scene->FindObjectOfType<T>(true);
        if (!found) throw std::runtime_error("no such component in the showcase");
        return *found;
    }

    /// A left click of the mouse on the middle of `object`'s rectangle, through the window's
    /// event queue, and the frame that delivers it.
    void Click(const Engine::GameObject& object) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
        ASSERT_NE(rect, nullptr) << object.GetName();
        ASSERT_TRUE(object.IsActiveInHierarchy()) << object.GetName() << " is hidden";
        const Engine::Rect area = rect->GetWorldRect();
        int width = 0;
        int height = 0;
        window->GetSize(width, height);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(area.x + area.width / 2);
            event.button.y = height - static_cast<int>(area.y + area.height / 2);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        Frames(1);
    }
    void Click(const std::string& path) { Click(At(path)); }
    /// A press of `key` on the keyboard, through the window's event queue, and the frames that
    /// read it and hand it on.
    void Press(SDL_Scancode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(2);
    }
    void Click(const Engine::Component& component) { Click(component.GetGameObject()); }

    /// Writes a picture of the next frame to `name`.png: in $LARKSPINDLE_SHOWCASE_SHOTS when
    /// set (to look at), else in the data folder. Returns the file.
    std::filesystem::path Shoot(const std::string& name) {
        std::filesystem::path folder = data.Path();
        if (const char* keep = std::getenv("LARKSPINDLE_SHOWCASE_SHOTS"); keep && *keep) {
            folder = keep;
            std::filesystem::create_directories(folder);
        }
        const std::filesystem::path file = folder / (name + ".png");
        bool written = false;
        auto& renderer = runtime->GetModule<Engine::RenderWorld>();
        auto listening = renderer.ScreenshotFinished.Subscribe(
            [&](const std::string&, bool ok) { written = ok; });
        renderer.RequestScreenshot(file.string());
        Frames(1);
        EXPECT_TRUE(written) << file;
        return file;
    }

    std::string SavedFile(const std::string& name) {
        return EngineTests::TempFolder::Read(data / ("Saves/" + name));
    }

    EngineTests::TempFolder data;
    QuestTests::ManualClock clock;
    std::shared_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Scene* scene = nullptr;
};

}  // namespace ShowcaseTests
