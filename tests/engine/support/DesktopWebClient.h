#pragma once
#include <memory>

#include "engine/net/WebClient.h"
#include "platform/desktop/CurlHttpTransport.h"

namespace EngineTests {

/// A web client over the desktop's libcurl transport, as the launcher makes it.
inline std::unique_ptr<Engine::WebClient> MakeWebClient(Engine::MainThreadQueue& queue,
                                                        Engine::Log& log) {
    return std::make_unique<Engine::WebClient>(queue, log,
                                               std::make_unique<Desktop::CurlHttpTransport>(queue));
}

}  // namespace EngineTests
