#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/RuntimeModule.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebResponse.h"
#include "engine/net/WebTransport.h"
#include "engine/routines/CompletionSource.h"
#include "engine/threading/MainThreadQueue.h"

namespace Engine {

/// HTTP(S) requests, answered on the main thread: the client keeps the bookkeeping and the
/// rules, and a platform's transport carries each exchange (on the desktop, libcurl on a worker
/// thread). Requests run in parallel; each callback runs during a later frame's input step,
/// never from inside the call that sent it. Every public function is for the main thread.
///
/// Redirects are followed here, a few hops at most and only to http and https addresses, and
/// only a final "200 OK" (any 2xx for a POST) is a success with a body: every other answer is
/// logged and reaches its caller as a protocol error without one.
///
/// Destroying the client cancels whatever is still outstanding: no callback runs afterwards,
/// even for answers already waiting in the queue. The queue must outlive the client (add it
/// to the Runtime first; modules go in reverse order).
class WebClient : public RuntimeModule {
  public:
    using Callback = std::function<void(const WebResponse&)>;

    /// `queue` and `log` must outlive the client, which sends through `transport`.
    WebClient(MainThreadQueue& queue, Log& log, std::unique_ptr<WebTransport> transport);
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// Starts `request`; `onDone` runs once on the main thread with the answer (also for a
    /// refused address, never from inside this call). Returns an id for Cancel.
    WebRequestId Send(WebRequest request, Callback onDone);
    /// Starts a GET of `url` with a time-out in seconds (0: none).
    WebRequestId Get(std::string url, double timeoutSeconds, Callback onDone);
    /// Starts a POST of `body` with the given media type to `url`.
    WebRequestId Post(std::string url, std::string body, std::string contentType,
                      double timeoutSeconds, Callback onDone);
    /// Starts `request` for a routine: `co_await client.SendAsync(request)` yields the answer on
    /// the main thread. Requests still outstanding when the client shuts down yield a
    /// connection error ("cancelled") instead of leaving their routine waiting.
    Awaitable<WebResponse> SendAsync(WebRequest request);
    /// Awaitable GET of `url` with a time-out in seconds (0: none).
    Awaitable<WebResponse> GetAsync(std::string url, double timeoutSeconds);

    /// Whether requests may leave this machine (true at start). When false, requests to any
    /// host but this machine's loopback addresses are answered with a connection error without
    /// being sent, and redirects are followed only to this machine: unattended runs and tests
    /// stay offline.
    void SetOutsideRequestsAllowed(bool allowed) { outsideRequestsAllowed_ = allowed; }
    bool AreOutsideRequestsAllowed() const { return outsideRequestsAllowed_; }

    /// Stops a request; its callback will not run. Unknown or finished ids are ignored.
    void Cancel(WebRequestId id);
    /// Requests whose callback has not run yet.
    std::size_t PendingCount() const { return pending_.size(); }

  private:
    /// A request whose callback has not run: what it asked, for the redirects it may follow.
    struct Pending {
        Callback callback;
        WebRequest request;
        int redirects = 0;
    };

    /// Hands `request` to the transport as the next hop of `id`.
    void Dispatch(WebRequestId id, WebRequest request);
    /// Takes one hop's answer: follows a redirect or judges the final answer and calls back.
    void Deliver(WebRequestId id, const WebResponse& hop);
    /// Sends `id` on to the redirect's address; returns why not when it may not go there.
    std::string FollowRedirect(WebRequestId id, Pending& pending, const WebResponse& hop);
    /// The one rule for every fetch: only a final 200 (2xx for a POST) carries its body;
    /// anything else becomes a logged protocol error without one.
    void Judge(const WebRequest& request, WebResponse& response) const;
    /// True for the statuses that point to another address.
    static bool IsRedirect(long status);
    /// Answers `id` in the next frame with a connection error saying `error`, unsent.
    void Refuse(WebRequestId id, std::string error);

    MainThreadQueue& queue_;
    Log& log_;
    std::unique_ptr<WebTransport> transport_;
    std::unordered_map<WebRequestId, Pending> pending_;
    // Answers awaited by routines, settled as cancelled if the client goes first.
    std::unordered_map<WebRequestId, std::shared_ptr<CompletionSource<WebResponse>>> awaited_;
    WebRequestId nextId_ = 1;
    bool outsideRequestsAllowed_ = true;
    // Refusals check this on the main thread before calling in, so that those still in the
    // queue when the client is gone are dropped.
    std::shared_ptr<WebClient*> self_;
};

}  // namespace Engine
