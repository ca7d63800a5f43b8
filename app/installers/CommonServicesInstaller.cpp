/*
 * Runs the advertising installer and then the analytics one on the same container, adding no
 * binding of its own.
 */
#include "app/installers/CommonServicesInstaller.h"

#include "engine/di/DiContainer.h"
#include "integration/ads/AdsInstaller.h"
#include "integration/analytics/service/AnalyticsInstaller.h"

namespace Installers {

void CommonServicesInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Install<Integration::Ads::AdsInstaller>();
    container.Install<Integration::Analytics::AnalyticsInstaller>();
}

}  // namespace Installers
