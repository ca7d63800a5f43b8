#pragma once
#include <memory>

#include "engine/routines/CompletionSource.h"
#include "library/geolocation/IGeoData.h"

namespace TorvaneCommon::Geolocation {

/// A lookup that routines await.
class IGeoDataAsyncHandler {
  public:
    virtual ~IGeoDataAsyncHandler() = default;
    /// The answer once it has arrived; nullptr when the lookup failed. Every call awaits the
    /// same one answer.
    virtual Engine::Awaitable<std::shared_ptr<const IGeoData>> RequestGeoDataAsync() = 0;
};

}  // namespace TorvaneCommon::Geolocation
