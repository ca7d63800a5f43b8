/*
 * Turns focus notifications into analytics session calls and saves of the records. Initialize
 * subscribes first and then sets analytics up before starting a session; Dispose undoes the
 * subscription and saves one last time.
 */
#include "app/controllers/AppController.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "integration/analytics/service/GameAnalytics.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "library/save/DataContainer.h"

namespace Core::Controllers {

AppController::AppController(Core::MonoEventsBroadcaster& monoEventsBroadcaster,
                             TorvaneCommon::SaveSystem::DataContainer& dataContainer,
                             Integration::Analytics::GameAnalytics& gameAnalytics,
                             Engine::Runtime& runtime)
    : monoEventsBroadcaster(monoEventsBroadcaster),
      dataContainer(dataContainer),
      gameAnalytics(gameAnalytics),
      log_(runtime.GetLog()) {}

void AppController::Initialize() {
    // The callback holds a plain `this`, so the subscription kept in `focus_` must not outlast the
    // controller.
    focus_ = monoEventsBroadcaster.ApplicationFocus.Subscribe(
        [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    gameAnalytics.Init();
    gameAnalytics.StartSession();
}

void AppController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        gameAnalytics.StartSession();
        return;
    }
    // Ending the session before saving means that whatever this changes in the records is part of
    // what gets written.
    gameAnalytics.EndSession();
    SaveRecords();
}

void AppController::Dispose() {
    // Unsubscribing first keeps a late focus change from starting a session or a second save
    // during shutdown.
    focus_.Reset();
    SaveRecords();
}

void AppController::SaveRecords() {
    try {
        dataContainer.Save();
    } catch (const std::exception& error) {
        Engine::DataFolder::ReportWriteFailure(
            log_, dataContainer.SaveLocation().parent_path(),
            fmt::format("saving the records failed: {}", error.what()));
    }
}

}  // namespace Core::Controllers
