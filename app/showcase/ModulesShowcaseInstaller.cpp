#include "app/showcase/ModulesShowcaseInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/core/Runtime.h"
#include "engine/di/IDisposable.h"
#include "integration/ads/WatchAdsController.h"
#include "library/profile/UserProfileInstaller.h"
#include "library/save/DataContainer.h"
#include "library/save/SaveSystemInstaller.h"

namespace Larkspindle::Showcase {

namespace {

// Saves every record when the scene's context ends: the save container bound here goes with
// it, before the scene's objects.
class SaveWhenLeaving : public Engine::IDisposable {
  public:
    SaveWhenLeaving(TorvaneCommon::SaveSystem::DataContainer& data, Engine::Runtime& runtime)
        : data_(data), runtime_(runtime) {}
    void Dispose() override {
        try {
            data_.Save();
        } catch (const std::exception& error) {
            runtime_.GetLog().Error("saving the records failed: {}", error.what());
        }
    }

  private:
    TorvaneCommon::SaveSystem::DataContainer& data_;
    Engine::Runtime& runtime_;
};

}  // namespace

void ModulesShowcaseInstaller::InstallBindings(Engine::DiContainer& container) {
    if (!container.HasBinding<TorvaneCommon::SaveSystem::DataContainer>()) {
        container.Install<TorvaneCommon::SaveSystem::SaveSystemInstaller>();
        container.Install<TorvaneCommon::UserProfile::UserProfileInstaller>();
        container.BindInterfacesAndSelfTo<SaveWhenLeaving, Engine::IDisposable>().AsSingle().NonLazy();
    }
    container.Bind<Integration::Ads::WatchAdsController>().FromComponentInHierarchy().AsSingle();
}

}  // namespace Larkspindle::Showcase
