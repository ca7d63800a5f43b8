/*
 * Drives the application controller through launch, focus changes and disposal, and checks what it
 * reports to analytics and what reaches the save files. Focus changes enter through the runtime,
 * as in the real program, and the resulting events land in a recording facade. Saved values are
 * read back from disk, so a change made only in memory does not count. Session age is set by
 * moving the start time back instead of waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/controllers/AppController.h"
#include "integration/analytics/service/GameAnalytics.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "library/profile/UserData.h"
#include "tests/integration/analytics/support/ServiceRoadRuntime.h"

using namespace AnalyticsTests;
using Core::Controllers::AppController;
using TorvaneCommon::UserProfile::UserData;
using ::testing::HasSubstr;

namespace {

/// The controller over a broadcaster, the save container with a profile record and the session
/// record, and the session driver reporting to a recording facade.
class AppControllerTest : public ::testing::Test {
  protected:
    AppControllerTest() { road.saves->RegisterSaveable<UserData>(); }
    Core::MonoEventsBroadcaster& MakeBroadcaster() {
        Engine::Scene& scene = road.runtime.CreateScene("Splash");
        return scene.CreateGameObject("Broadcaster").AddComponent<Core::MonoEventsBroadcaster>();
    }
    /// Moves the running session's start `secondsAgo` into the past (counting it).
    void SessionBegan(int secondsAgo) {
        road.Session().RecalculateSessionData(Clock::now() - std::chrono::seconds(secondsAgo));
    }
    // Reads the file, not the live record, so it shows the name as of the last successful save.
    std::string SavedName() {
        return Engine::Json::parse(EngineTests::TempFolder::Read(road.folder / "Saves" / "UserData.sav"))["Name"];
    }
    std::int64_t SavedEndMillis() {
        return Engine::Json::parse(EngineTests::TempFolder::Read(road.folder / "Saves" /
                                                                 "AnalyticsData.sav"))["endSessionTimeMillis"];
    }
    UserData& Profile() { return road.saves->GetData<UserData>(); }

    // The order of these members matters: the broadcaster is made in `road`'s runtime, the
    // analytics need its saves, and the controller takes all of them. They are destroyed in
    // reverse.
    ServiceRoadRuntime road;
    Core::MonoEventsBroadcaster& broadcaster = MakeBroadcaster();
    RecordingNetwork facade;
    Integration::Analytics::GameAnalytics analytics{facade, *road.saves};
    AppController controller{broadcaster, *road.saves, analytics, road.runtime};
};

}  // namespace

TEST_F(AppControllerTest, TheLaunchInitialisesAnalyticsAndStartsASessionWhenItIsTime) {
    // 301 seconds is one second past the five-minute limit, so the launch closes the old session
    // and opens a new one.
    SessionBegan(301);
    controller.Initialize();
    EXPECT_EQ(facade.inits, 1);
    EXPECT_EQ(facade.Names(), (std::vector<std::string>{"session_end", "session_start"}));
}

TEST_F(AppControllerTest, AFocusLossEndsTheSessionAndSavesEveryRecordAndAGainStartsOne) {
    controller.Initialize();
    EXPECT_TRUE(facade.events.empty()) << "a fresh install's session is not announced";
    Profile().Name = "Ada";
    road.runtime.SendApplicationFocus(false);
    EXPECT_EQ(SavedName(), "Ada");
    EXPECT_GT(SavedEndMillis(), 0);
    EXPECT_EQ(SavedEndMillis(), road.Session().EndSessionTimeMillis());

    road.runtime.SendApplicationFocus(true);
    EXPECT_TRUE(facade.events.empty()) << "back within five minutes of the session's start";

    // With the start now beyond five minutes, the same loss and gain that stayed silent above
    // reports an end followed by a start.
    SessionBegan(301);
    road.runtime.SendApplicationFocus(false);
    road.runtime.SendApplicationFocus(true);
    EXPECT_EQ(facade.Names(), (std::vector<std::string>{"session_end", "session_start"}));
    EXPECT_EQ(road.Session().SessionId(), 2);
}

TEST_F(AppControllerTest, DisposingSavesOnceMoreAndStopsListening) {
    controller.Initialize();
    Profile().Name = "Grace";
    controller.Dispose();
    EXPECT_EQ(SavedName(), "Grace");

    // If the controller were still listening, the focus loss would write "Later" to disk.
    Profile().Name = "Later";
    road.runtime.SendApplicationFocus(false);
    EXPECT_EQ(SavedName(), "Grace");
    // Still zero: neither the save on disposal nor the ignored focus loss stamped an end time.
    EXPECT_EQ(road.Session().EndSessionTime(), 0);
}

TEST_F(AppControllerTest, ASaveThatFailsIsLoggedAndTheFocusChangeGoesOn) {
    controller.Initialize();
    std::filesystem::remove_all(road.folder / "Saves");
    // A plain file under the folder's name makes every write beneath it fail, whatever the
    // permissions.
    EngineTests::TempFolder::Write(road.folder / "Saves", "a file where the folder was");
    EXPECT_NO_THROW(road.runtime.SendApplicationFocus(false));
    EXPECT_NO_THROW(controller.Dispose());
    EXPECT_THAT(road.LogText(), HasSubstr("saving the records failed"));
}
