#pragma once
#include "engine/di/Installer.h"

namespace Integration::Analytics {

/// The analytics module's bindings, for project contexts assembled from module installers:
/// the Firebase service (transient), the geolocation manager, the common parameters, the
/// facade, the four networks, the session driver, the buffers and flushers the road needs
/// (transient), and the session record registered with the save container. Needs the save
/// system's installer to have run and the application events broadcaster to be bound.
class AnalyticsInstaller : public Engine::Installer {
  public:
    void InstallBindings(Engine::DiContainer& container) override;

    /// `GeolocationManager`, single, asking the address of the geolocation setting.
    static void BindGeolocationManager(Engine::DiContainer& container);
    /// Every network under `IAnalyticsNetwork`, each single: AppMetrica, AppsFlyer, Facebook,
    /// Firebase.
    static void BindNetworks(Engine::DiContainer& container);
    /// Registers a new `AnalyticsData` record with the bound save container (which loads it).
    static void RegisterAnalyticsData(Engine::DiContainer& container);
};

}  // namespace Integration::Analytics
