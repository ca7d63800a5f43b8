#include "library/rate_us/RateUsInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/platform/ApplicationInfo.h"
#include "library/rate_us/IRateConditionalProvider.h"
#include "library/rate_us/RateUsConfig.h"
#include "library/rate_us/AndroidRateUs.h"
#include "library/rate_us/RateUsData.h"
#include "library/rate_us/RateUsModel.h"
#include "library/rate_us/RateUsPopupController.h"
#include "library/rate_us/RateUsPopupModel.h"
#include "library/rate_us/RateUsPopupView.h"
#include "library/rate_us/RateUsService.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::RateUs {

namespace {

// The container is project-wide and this installer runs with its scene: a scene loaded a
// second time finds the record registered by the first and keeps it.
bool IsRegistered(SaveSystem::DataContainer& data) {
    try {
        data.GetData<RateUsData>();
        return true;
    } catch (const SaveSystem::SaveSystemError&) {
        return false;
    }
}

}  // namespace

void RateUsInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<RateUsModel>().AsSingle();
    container.Bind<RateUsService>().AsSingle();
    container.Bind<RateUsPopupView>().FromComponentInHierarchy().AsSingle();
    container.Bind<RateUsPopupModel>().AsSingle();
    container.BindInterfacesAndSelfTo<RateUsPopupController, Engine::IInitializable,
                                      Engine::IDisposable>()
        .AsSingle();
    container.BindInterfacesTo<AndroidRateUs, IRateUs>().AsSingle();
    auto& data = container.Resolve<SaveSystem::DataContainer>();
    if (!IsRegistered(data)) data.RegisterSaveable<RateUsData>();
}

}  // namespace TorvaneCommon::RateUs
