/*
 * Sends web requests through a transport and turns each raw answer into a final success or error.
 * Send gives a request its id and stores it in pending_; answers from the transport and refusals
 * posted to the main-thread queue both arrive in Deliver, which either sends the request on to a
 * redirect's address or judges the answer and runs the callback. The awaitable calls sit on the
 * same path and add an entry in awaited_, so that shutdown can still settle them.
 */
#include "engine/net/WebClient.h"

#include <utility>

#include <fmt/format.h>

#include "engine/net/WebAddress.h"

namespace Engine {

namespace {

// Enough for a moved address behind a short link; a loop ends here.
constexpr int MaxRedirects = 5;

}  // namespace

WebClient::WebClient(MainThreadQueue& queue, Log& log, std::unique_ptr<WebTransport> transport)
    : queue_(queue),
      log_(log),
      transport_(std::move(transport)),
      self_(std::make_shared<WebClient*>(this)) {
    // The transport is the client's own and goes first in the destructor, so the sink never
    // outlives the client.
    transport_->SetAnswerSink(
        [this](WebRequestId id, const WebResponse& answer) { Deliver(id, answer); });
}

// Callbacks left in pending_ are dropped without being run; only awaited requests receive a result
// here. The transport goes before the loop, so no answer can arrive while the sources are being
// settled.
WebClient::~WebClient() {
    self_.reset();  // refusals still in the queue now find nobody and are dropped
    transport_.reset();
    for (auto& [id, source] : awaited_) {
        WebResponse cancelled;
        cancelled.error = "cancelled: the web client shut down";
        source->TrySetResult(std::move(cancelled));
    }
}

WebRequestId WebClient::Send(WebRequest request, Callback onDone) {
    // Ids count up and are not reused, and all redirect hops of a request share one id, so a late
    // answer cannot match a newer request.
    const WebRequestId id = nextId_++;
    if (!WebAddress::IsAllowed(request.url)) {
        log_.Error("Web request refused: \"{}\" is not an http or https address", request.url);
        // A refused request is stored as well: Deliver needs the entry to find the callback, and
        // Cancel can still withdraw it before the queue runs.
        pending_.emplace(id, Pending{std::move(onDone), std::move(request)});
        Refuse(id, "only http and https addresses can be requested");
        return id;
    }
    if (!outsideRequestsAllowed_ && !WebAddress::IsLoopback(request.url)) {
        log_.Info("Web request to {} not sent: this run makes no outside requests",
                  WebAddress::ForLog(request.url));
        pending_.emplace(id, Pending{std::move(onDone), std::move(request)});
        Refuse(id, "outside requests are off in this run");
        return id;
    }
    // Passes a copy, because the original moves into pending_ on the next line, where a redirect
    // will need it again.
    Dispatch(id, request);
    pending_.emplace(id, Pending{std::move(onDone), std::move(request)});
    return id;
}

void WebClient::Dispatch(WebRequestId id, WebRequest request) {
    transport_->Start(id, std::move(request));
}

void WebClient::Refuse(WebRequestId id, std::string error) {
    WebResponse refused;
    refused.error = std::move(error);
    // The default result, ConnectionError, makes Deliver skip its redirect branch and lets Judge
    // keep the error text.
    queue_.Post([client = std::weak_ptr<WebClient*>(self_), id, refused = std::move(refused)] {
        if (auto alive = client.lock()) (*alive)->Deliver(id, refused);
    });
}

WebRequestId WebClient::Get(std::string url, double timeoutSeconds, Callback onDone) {
    WebRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(onDone));
}

WebRequestId WebClient::Post(std::string url, std::string body, std::string contentType,
                             double timeoutSeconds, Callback onDone) {
    WebRequest request;
    request.method = WebMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(onDone));
}

Awaitable<WebResponse> WebClient::SendAsync(WebRequest request) {
    auto source = std::make_shared<CompletionSource<WebResponse>>();
    Awaitable<WebResponse> answer = source->GetAwaitable();
    const WebRequestId id = Send(std::move(request), [source](const WebResponse& response) {
        source->TrySetResult(response);
    });
    // Registering after Send is early enough, since no answer is delivered from inside Send.
    awaited_.emplace(id, std::move(source));
    return answer;
}

Awaitable<WebResponse> WebClient::GetAsync(std::string url, double timeoutSeconds) {
    WebRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return SendAsync(std::move(request));
}

void WebClient::Cancel(WebRequestId id) {
    // Once the entry is gone, Deliver ignores an answer or refusal already on its way. For a
    // refused request the transport never saw the id and ignores it.
    if (pending_.erase(id) == 0) return;
    transport_->Cancel(id);
}

void WebClient::Deliver(WebRequestId id, const WebResponse& hop) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;  // cancelled meanwhile
    WebResponse response = hop;
    if (response.result != WebResult::ConnectionError && IsRedirect(response.statusCode) &&
        it->second.request.followRedirects) {
        std::string refusal = FollowRedirect(id, it->second, response);
        // The request is on its way to the next address, so its entry stays in pending_ for that
        // hop's answer.
        if (refusal.empty()) return;
        response.error = std::move(refusal);
    }
    // Everything needed is moved out and the entry erased before the callback runs, because the
    // callback may call Send or Cancel and change the map. The request now holds the last hop's
    // address and method, which Judge uses.
    Callback callback = std::move(it->second.callback);
    const WebRequest request = std::move(it->second.request);
    pending_.erase(it);
    awaited_.erase(id);
    Judge(request, response);
    if (callback) callback(response);
}

bool WebClient::IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// An empty return means the next hop was sent; any other text becomes the response's error. The
// offline rule is checked again on each hop, so a loopback server cannot lead a request outside.
std::string WebClient::FollowRedirect(WebRequestId id, Pending& pending, const WebResponse& hop) {
    const std::string& target = hop.redirectUrl;
    if (target.empty()) return "a redirect without an address";
    if (!WebAddress::IsAllowed(target)) {
        return fmt::format("a redirect to \"{}\" is not followed: only http and https addresses",
                           WebAddress::ForLog(target));
    }
    if (!outsideRequestsAllowed_ && !WebAddress::IsLoopback(target)) {
        return fmt::format("a redirect to {} is not followed: this run makes no outside requests",
                           WebAddress::ForLog(target));
    }
    // With a limit of 5, the fifth redirect is still followed and the sixth is refused, so one
    // request makes at most six exchanges.
    if (++pending.redirects > MaxRedirects) {
        return fmt::format("more than {} redirects", MaxRedirects);
    }
    WebRequest& request = pending.request;
    request.url = target;
    // As browsers do: a moved form answer is fetched, not posted again; 307 and 308 ask for
    // the same method.
    if (request.method == WebMethod::Post && hop.statusCode != 307 && hop.statusCode != 308) {
        // The change also tightens Judge: after a POST is redirected with 302, only a 200 counts
        // as success, no longer any 2xx.
        request.method = WebMethod::Get;
        request.body.clear();
    }
    Dispatch(id, request);
    return {};
}

void WebClient::Judge(const WebRequest& request, WebResponse& response) const {
    response.redirectUrl.clear();
    if (response.result == WebResult::ConnectionError) {
        response.body.clear();
        log_.Debug("Web request to {} failed: {}", WebAddress::ForLog(request.url), response.error);
        return;
    }
    // A 201 is a success for a POST but a protocol error for a GET.
    const bool accepted =
        response.statusCode == 200 || (request.method == WebMethod::Post &&
                                       response.statusCode >= 200 && response.statusCode < 300);
    if (accepted) {
        response.result = WebResult::Success;
        response.error.clear();
        return;
    }
    response.result = WebResult::ProtocolError;
    response.body.clear();
    // An error already set, such as the reason a redirect was not followed, is kept; otherwise the
    // status line supplies one, for example "HTTP 404 Not Found", or "HTTP 404" without a status
    // text.
    if (response.error.empty()) {
        response.error = response.statusText.empty()
                             ? fmt::format("HTTP {}", response.statusCode)
                             : fmt::format("HTTP {} {}", response.statusCode, response.statusText);
    }
    log_.Info("Web answer from {} not used: {}", WebAddress::ForLog(request.url), response.error);
}

}  // namespace Engine
