/*
 * Carries out the integrations' start-up in one pass: it loads the settings, instantiates the
 * listed templates, calls the three SDK wrappers and finally makes the integration object. The
 * wrappers are temporaries, so no state stays here; what lasts is the objects made and the SDKs
 * started.
 */
#include "integration/ads/startup/OnGameLoad.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "integration/ads/IntegrationSettings.h"
#include "integration/ads/startup/AdsIntegrationWrapper.h"
#include "integration/ads/startup/AnalyticsAppMetrica.h"
#include "integration/ads/startup/AnalyticsIntergrationWrapper.h"

namespace Integration::Ads {

namespace {

// Made in the scene of objects that survive scene loads, named like its template.
Engine::GameObject& MakeLasting(Engine::Runtime& runtime, Engine::Resources& resources,
                                const Engine::Template& source) {
    Engine::InstantiateOptions options;
    options.scene = &runtime.GetPersistentScene();
    Engine::GameObject& made = resources.Instantiate(source, options);
    runtime.DontDestroyOnLoad(made);
    return made;
}

// The template's own name: its root's, else the last part of its path.
std::string TemplateName(const Engine::Template& source) {
    // A path "A/B/Tracker" falls back to "Tracker"; without a slash, find_last_of gives npos, npos
    // + 1 wraps to 0 and the whole path is used.
    const std::string path = source.GetPath();
    return source.GetRoot().value("name", path.substr(path.find_last_of('/') + 1));
}

}  // namespace

void OnGameLoad::OnAfterSceneLoadRuntimeMethod(Engine::Runtime& runtime) {
    auto& resources = runtime.GetModule<Engine::Resources>();
    const std::shared_ptr<IntegrationSettings> settings = IntegrationSettings::Load(resources);

    if (settings->eventReceiverTemplate) {
        resources.Instantiate(settings->eventReceiverTemplate);
    }
    for (const auto& entry : settings->templatesToInstantiate) {
        // Empty entries in the settings list are skipped, because the asset is dereferenced just
        // below.
        if (!entry) continue;
        Engine::GameObject& copy = MakeLasting(runtime, resources, *entry.asset);
        copy.SetName(TemplateName(*entry.asset));
    }
    AnalyticsIntergrationWrapper().AppsFlyerInit(runtime, *settings);
    AdsIntegrationWrapper().IronSourceInit(*settings);
    AnalyticsAppMetrica().Activate(runtime, *settings);
    // Made only after the three SDK start calls above have returned; an unset template means no
    // object.
    if (settings->integrationObjectTemplate) {
        MakeLasting(runtime, resources, *settings->integrationObjectTemplate.asset);
    }
}

}  // namespace Integration::Ads
