#pragma once
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/events/Event.h"

namespace Core {
class MonoEventsBroadcaster;
}
namespace Engine {
class Log;
class Runtime;
}  // namespace Engine
namespace Integration::Analytics {
class GameAnalytics;
}
namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace Core::Controllers {

/// Ties the application's focus to the service road's sessions and to saving, for the whole
/// run: the launch starts a session, a focus gain may start a new one, a focus loss ends it and
/// saves every record, and the project context's shutdown saves them once more.
class AppController : public Engine::IInitializable, public Engine::IDisposable {
  public:
    /// All outlive the controller; `runtime` is asked for its log.
    AppController(Core::MonoEventsBroadcaster& monoEventsBroadcaster,
                  TorvaneCommon::SaveSystem::DataContainer& dataContainer,
                  Integration::Analytics::GameAnalytics& gameAnalytics, Engine::Runtime& runtime);

    /// Listens to focus changes, initialises analytics and starts the launch's session.
    void Initialize() override;
    /// Stops listening and saves every record.
    void Dispose() override;

  private:
    void OnApplicationFocus(bool hasFocus);
    /// Saves every record; a failure is logged (the files keep their last complete content),
    /// since it would otherwise escape from the focus notification or the shutdown.
    void SaveRecords();

    Core::MonoEventsBroadcaster& monoEventsBroadcaster;
    TorvaneCommon::SaveSystem::DataContainer& dataContainer;
    Integration::Analytics::GameAnalytics& gameAnalytics;
    Engine::Log& log_;
    Engine::Subscription focus_;
};

}  // namespace Core::Controllers
