/*
 * Decides which of the module's objects are shared: controllers and models are made anew for each
 * request, while the repository and the analytics exist once.
 */
#include "library/cross_promo/CrossPromoInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/net/WebClient.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/random/Random.h"
#include "engine/routines/CoroutineScheduler.h"
#include "library/analytics/IAnalytics.h"
#include "library/cross_promo/CrossPromoAnalytics.h"
#include "library/cross_promo/CrossPromoController.h"
#include "library/cross_promo/CrossPromoModel.h"
#include "library/cross_promo/CrossPromoRepository.h"
#include "library/cross_promo/CrossPromoSettings.h"
#include "library/geolocation/GeolocationManager.h"

namespace TorvaneCommon::CrossPromo {

void CrossPromoInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<CrossPromoController>().AsTransient();
    // A model holds the current banner, so a shared one would let one view advance another's
    // rotation.
    container.Bind<CrossPromoModel>().AsTransient();
    // The single instance keeps the fetched list in memory for models that ask later.
    container.Bind<CrossPromoRepository>().AsSingle();
    container.Bind<CrossPromoAnalytics>().AsSingle();
}

}  // namespace TorvaneCommon::CrossPromo
