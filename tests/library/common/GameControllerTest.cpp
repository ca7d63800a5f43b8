/*
 * Runs the controller inside a real runtime and scene and checks when it saves the data container.
 * A test changes the record in memory through Rename, triggers a focus change or a destruction,
 * and reads the save file as text to see whether the change arrived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "library/common/GameController.h"
#include "library/profile/UserData.h"
#include "library/save/DataContainer.h"
#include "tests/engine/support/TempFolder.h"

using namespace TorvaneCommon;
using EngineTests::TempFolder;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class GameControllerTest : public ::testing::Test {
  protected:
    // The record type is registered before the controller receives the container, and one frame
    // passes before any test sends it a callback.
    GameControllerTest() {
        runtime.GetLog().OpenFile(logFolder.Path());
        container.RegisterSaveable<UserProfile::UserData>();
        controller.Construct(container);
        runtime.RunFrame(1.0 / 60.0);
    }
    // Changes the record in memory only; the file keeps the old name until something saves.
    void Rename(const std::string& name) { container.GetData<UserProfile::UserData>().Name = name; }
    std::string SavedText() const { return TempFolder::Read(data / "Saves/UserData.sav"); }

    // Saves and logs live in separate folders, so blocking the save file in a test cannot disturb
    // the log.
    TempFolder data;
    TempFolder logFolder;
    Engine::Log containerLog;
    // Declared before the runtime: the controller saves once more when the runtime goes.
    SaveSystem::DataContainer container{data.Path(), containerLog};
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.CreateScene("Test");
    Common::GameController& controller =
        scene.CreateGameObject("GameController").AddComponent<Common::GameController>();
};

}  // namespace

TEST_F(GameControllerTest, SavesOnFocusLossOnly) {
    Rename("after focus gain");
    runtime.SendApplicationFocus(true);
    EXPECT_THAT(SavedText(), Not(HasSubstr("after focus gain")));

    Rename("after focus loss");
    runtime.SendApplicationFocus(false);
    EXPECT_THAT(SavedText(), HasSubstr("\"Name\": \"after focus loss\""));
}

TEST_F(GameControllerTest, SavesWhenDestroyed) {
    Rename("at the end");
    // A frame follows Destroy so that the runtime can carry it out. The save is checked while the
    // container is still alive, before the fixture is torn down.
    controller.GetGameObject().Destroy();
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_THAT(SavedText(), HasSubstr("\"Name\": \"at the end\""));
}

TEST_F(GameControllerTest, FailedSaveIsLoggedAndDoesNotEscapeTheEngineCallback) {
    std::filesystem::remove(data / "Saves/UserData.sav");
    // A directory that is not empty now stands where the save file belongs, so writing the file
    // must fail. Any existing file has to be removed first, since a directory cannot be created
    // through it.
    std::filesystem::create_directories(data / "Saves/UserData.sav/in the way");
    EXPECT_NO_THROW(runtime.SendApplicationFocus(false));
    // The message is looked for in the runtime's log; the container's own log was never given a
    // file.
    EXPECT_THAT(TempFolder::Read(logFolder / "larkspindle.log"),
                HasSubstr("saving the records failed"));
}
