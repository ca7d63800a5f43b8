#include "app/showcase/ShowcasePromoInstaller.h"

#include "app/showcase/ShowcasePromoSettings.h"
#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/net/WebClient.h"
#include "engine/resources/Resources.h"
#include "integration/library_analytics/ServiceRoadLibraryAnalytics.h"
#include "library/cross_promo/CrossPromoInstaller.h"
#include "library/cross_promo/CrossPromoSettings.h"
#include "library/geolocation/GeolocationManager.h"
#include "sdk/crosspromo/PublisherServerStandIn.h"

namespace Larkspindle::Showcase {

namespace {

// The stand-in serves whatever lies in the sample folder, so a setting that walks out of the
// assets ("../outside-promo") would publish files of the player's disk.
std::filesystem::path SampleFolder(const Engine::Resources& resources,
                                   const ShowcasePromoSettings& settings) {
    if (!Engine::Resources::IsInsideAssets(settings.sampleFolder)) {
        throw Engine::DiError(std::string(ShowcasePromoInstaller::SettingsPath) +
                              ": the sample folder '" + settings.sampleFolder +
                              "' is not a folder inside the assets");
    }
    // Joining paths with / drops the root when the right side is absolute, so the check above has
    // to come first.
    return resources.GetRoot() / settings.sampleFolder;
}

}  // namespace

void ShowcasePromoInstaller::InstallBindings(Engine::DiContainer& container) {
    const auto settings =
        std::dynamic_pointer_cast<ShowcasePromoSettings>(container.LoadAsset(SettingsPath));
    // The cast gives null for an asset of another type, which must be caught before the settings
    // are dereferenced below.
    if (!settings)
        throw Engine::DiError(std::string(SettingsPath) + " is not ShowcasePromoSettings");
    const auto& resources = container.GetRuntime().GetModule<Engine::Resources>();
    auto server = std::make_shared<Sdk::PublisherServerStandIn>(
        SampleFolder(resources, *settings), settings->country, settings->countryCode);
    auto promo = std::make_shared<TorvaneCommon::CrossPromo::CrossPromoSettings>();
    // Both addresses are taken while this function still holds the server; the binding below moves
    // the pointer away and leaves it null.
    promo->configUrl = server->Url(Sdk::PublisherServerStandIn::ConfigPath);
    const std::string geolocation = server->Url(Sdk::PublisherServerStandIn::GeolocationPath);

    container.Bind<Sdk::PublisherServerStandIn>().FromInstance(std::move(server));
    container.Bind<TorvaneCommon::CrossPromo::CrossPromoSettings>().FromInstance(std::move(promo));
    // A geolocation client of the scene's own, asking the stand-in: the showcase never asks an
    // outside host.
    container.Bind<TorvaneCommon::Geolocation::GeolocationManager>().AsSingle().WithArguments(
        geolocation);
    container
        .BindInterfacesTo<Integration::LibraryAnalytics::ServiceRoadLibraryAnalytics,
                          TorvaneCommon::Analytics::IAnalytics>()
        .AsSingle();
    // Runs last, so the settings, geolocation client and analytics are already bound when the
    // module's installer starts.
    container.Install<TorvaneCommon::CrossPromo::CrossPromoInstaller>();
}

}  // namespace Larkspindle::Showcase
