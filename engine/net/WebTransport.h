#pragma once
#include <cstdint>
#include <functional>

#include "engine/net/WebRequest.h"
#include "engine/net/WebResponse.h"

namespace Engine {

using WebRequestId = std::uint64_t;

/// Carries single HTTP exchanges for the web client: one request out, one answer back, no
/// redirect followed (the client decides about those, the same way on every platform). Each
/// platform implements it with what it has: libcurl on a worker thread on the desktop, the
/// browser's fetch in a page. Every function is for the main thread.
class WebTransport {
  public:
    /// Receives the answer to exchange `id`: `result` is Success for any HTTP answer (the
    /// client judges its status) or ConnectionError. Runs on the main thread, never from
    /// inside Start, and never after the transport is gone.
    using AnswerSink = std::function<void(WebRequestId id, const WebResponse& answer)>;

    virtual ~WebTransport() = default;

    /// Where answers go; set once, before the first Start.
    virtual void SetAnswerSink(AnswerSink sink) = 0;
    /// Sends `request` (an allowed http or https address) as exchange `id`.
    virtual void Start(WebRequestId id, WebRequest request) = 0;
    /// Drops exchange `id`: its answer never reaches the sink. Unknown ids are ignored.
    virtual void Cancel(WebRequestId id) = 0;
};

}  // namespace Engine
