#pragma once

namespace Engine {
class Runtime;
}

namespace Integration::Ads {

/// The integrations' start-up, run once per run after its first scene has loaded: the SDK's
/// event receiver and the integration templates are made (kept across scene loads), then the
/// attribution, mediation and AppMetrica SDKs are started, in that order.
class OnGameLoad {
  public:
    static void OnAfterSceneLoadRuntimeMethod(Engine::Runtime& runtime);
};

}  // namespace Integration::Ads
