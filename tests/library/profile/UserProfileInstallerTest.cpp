/*
 * Checks that the save, profile and common installers work together in one container over a real
 * temporary folder. The fixture's constructor readies the runtime modules, InstallAll binds the
 * installers, and each test then resolves services and compares what they hold in memory with the
 * .sav files on disk. Installing is what first writes those files, so a test calls InstallAll
 * before it looks for them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/Platform.h"
#include "engine/threading/MainThreadQueue.h"
#include "library/common/CommonInstaller.h"
#include "library/common/GameController.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/Currencies.h"
#include "library/profile/UserInventory.h"
#include "library/profile/UserProfileInstaller.h"
#include "library/save/DataContainer.h"
#include "library/save/SaveSystemInstaller.h"
#include "tests/engine/support/TempFolder.h"

using namespace TorvaneCommon;
using EngineTests::TempFolder;

namespace {

// A runtime whose application saves under a temporary folder, and a project-like container.
class LibraryInstallers : public ::testing::Test {
  protected:
    LibraryInstallers() {
        // The queue goes in first because ApplicationInfo is built with a reference to it.
        auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
        Engine::ApplicationSettings settings;
        settings.dataFolder = data.Path();
        settings.headless = true;
        runtime.AddModule(std::make_unique<Engine::ApplicationInfo>(
            settings, runtime.GetLog(), queue, *Engine::CreatePlatform()));
    }
    std::unique_ptr<Engine::DiContainer> InstallAll() {
        auto container = std::make_unique<Engine::DiContainer>(runtime, &scene);
        container->Install<SaveSystem::SaveSystemInstaller>();
        container->Install<UserProfile::UserProfileInstaller>();
        container->Install<Common::CommonInstaller>();
        container->FinishInstall();
        return container;
    }

    // Members are destroyed in reverse order, so the folder outlives the runtime that saves into
    // it. The scene reference comes from the runtime and has to be declared after it.
    TempFolder data;
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.CreateScene("Splash");
};

}  // namespace

TEST_F(LibraryInstallers, InstallingWritesTheProfileFilesAndBindsOneContainerAndModel) {
    auto container = InstallAll();
    EXPECT_TRUE(std::filesystem::exists(data / "Saves/UserInventory.sav"));
    EXPECT_TRUE(std::filesystem::exists(data / "Saves/UserData.sav"));

    auto& saves = container->Resolve<SaveSystem::DataContainer>();
    EXPECT_EQ(&saves, &container->Resolve<SaveSystem::DataContainer>());
    EXPECT_EQ(saves.SaveLocation(), data / "Saves");
    auto& profile = container->Resolve<UserProfile::BaseUserProfileModel>();
    EXPECT_EQ(&profile, &container->Resolve<UserProfile::BaseUserProfileModel>());
    EXPECT_EQ(profile.CurrentItemId(), "default_skin");
    EXPECT_TRUE(profile.TryUpdateWallet(UserProfile::Currencies::COINS, 25));
    // The model was given the constant and the record is asked for the literal key, so this also
    // ties the two names to one balance.
    EXPECT_EQ(saves.GetData<UserProfile::UserInventory>().GetItemCount("coins"), 25);
}

TEST_F(LibraryInstallers, GameControllerIsMadeOnFirstRequestAndSavesThroughTheBoundContainer) {
    auto container = InstallAll();
    EXPECT_EQ(scene.FindObjectOfType<Common::GameController>(true), nullptr) << "not made eagerly";

    auto& controller = container->Resolve<Common::GameController>();
    EXPECT_EQ(&controller, &container->Resolve<Common::GameController>());
    EXPECT_EQ(controller.GetGameObject().GetName(), "GameController");

    container->Resolve<UserProfile::BaseUserProfileModel>().TryUpdateWallet("coins", 7);
    // The test calls no Save: losing the focus alone has to bring the 7 coins to the file.
    runtime.SendApplicationFocus(false);
    EXPECT_NE(TempFolder::Read(data / "Saves/UserInventory.sav").find("\"coins\": 7"),
              std::string::npos);

    // The controller must go before the container it saves through, as the project context
    // outlives every scene in the game.
    controller.GetGameObject().Destroy();
    // The frame runs while the container, a local of this test, still exists, so the removal is
    // carried out before the container goes.
    runtime.RunFrame(1.0 / 60.0);
}
