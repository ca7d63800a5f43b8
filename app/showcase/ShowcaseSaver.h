#pragma once
#include "engine/core/Component.h"
#include "engine/di/IDisposable.h"

namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace Larkspindle::Showcase {

/// Saves the showcase's own save container when the application loses focus and when the
/// showcase's context ends, for runs whose project context binds no container of its own.
class ShowcaseSaver final : public Engine::Component, public Engine::IDisposable {
  public:
    /// Injection: the container lives as long as the showcase's context.
    void Construct(TorvaneCommon::SaveSystem::DataContainer& dataContainer);

    void OnApplicationFocus(bool focused) override;
    /// Saves while the container still stands, then lets go of it.
    void Dispose() override;

  private:
    void Save();

    TorvaneCommon::SaveSystem::DataContainer* dataContainer_ = nullptr;
};

}  // namespace Larkspindle::Showcase
