#pragma once
#include "engine/core/Component.h"

namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace TorvaneCommon::Common {

/// Saves every record when the application loses focus and when this controller goes.
class GameController : public Engine::Component {
  public:
    /// Injection: `dataContainer` outlives the controller (both live for the whole run).
    void Construct(SaveSystem::DataContainer& dataContainer);

    /// Saves on focus loss; gaining focus does nothing.
    void OnApplicationFocus(bool focused) override;
    /// Saves.
    void OnDestroy() override;

  private:
    void SaveRecords();

    SaveSystem::DataContainer* dataContainer_ = nullptr;
};

}  // namespace TorvaneCommon::Common
