#pragma once
#include "engine/core/Component.h"

namespace Integration::Ads {

/// Tells the mediation SDK when the application is paused or resumed.
class IntegrationInitHelper : public Engine::Component {
  public:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Integration::Ads
