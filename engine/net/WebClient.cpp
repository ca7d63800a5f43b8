#include "engine/net/WebClient.h"

#include <curl/curl.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/net/WebAddress.h"

namespace Engine {

namespace {

constexpr std::string_view AllowedProtocols = "http,https";
// Enough for a moved address behind a short link; a loop ends here.
constexpr int MaxRedirects = 5;

std::string StandardReason(long status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return {};
    }
}

std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

/// The state both threads touch, always under `mutex`.
struct WebClient::Shared {
    std::mutex mutex;
    std::vector<std::pair<WebRequestId, WebRequest>> inbox;
    std::vector<WebRequestId> cancelled;
    bool stopping = false;
    CURLM* multi = nullptr;  // created and destroyed by the owner; curl_multi_wakeup is safe
};

/// Runs on the worker thread: owns every easy handle and drives them all through one multi
/// handle, waking up at once when the main thread adds, cancels or stops.
class WebClient::Worker {
  public:
    Worker(std::shared_ptr<Shared> shared, MainThreadQueue& queue, std::weak_ptr<WebClient*> client)
        : shared_(std::move(shared)), queue_(queue), client_(std::move(client)) {}

    void Run() {
        for (;;) {
            std::vector<std::pair<WebRequestId, WebRequest>> incoming;
            std::vector<WebRequestId> cancelled;
            {
                std::lock_guard lock(shared_->mutex);
                if (shared_->stopping) break;
                incoming.swap(shared_->inbox);
                cancelled.swap(shared_->cancelled);
            }
            for (auto& [id, request] : incoming) Start(id, std::move(request));
            for (WebRequestId id : cancelled) Drop(id);
            int running = 0;
            curl_multi_perform(shared_->multi, &running);
            CollectFinished();
            curl_multi_poll(shared_->multi, nullptr, 0, 1000, nullptr);
        }
        while (!transfers_.empty()) Drop(transfers_.begin()->first);
    }

  private:
    struct Transfer {
        WebRequestId id = 0;
        WebRequest request;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        WebResponse response;
        bool bodyTooLarge = false;
        std::array<char, CURL_ERROR_SIZE> errorText{};
    };

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (transfer.response.body.size() + bytes > transfer.request.maxBodyBytes) {
            transfer.bodyTooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        transfer.response.body.append(data, bytes);
        return bytes;
    }

    // Each status line starts a new answer (redirects, "100 Continue"); the last one counts.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            const size_t codeStart = line.find(' ');
            const size_t reasonStart =
                codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
            transfer.response.statusText =
                reasonStart == std::string_view::npos
                    ? std::string()
                    : std::string(TrimLineEnd(line.substr(reasonStart + 1)));
            transfer.response.body.clear();
        }
        return size * count;
    }

    void Start(WebRequestId id, WebRequest request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->request = std::move(request);
        CURL* easy = curl_easy_init();
        if (!easy) {
            transfer->response.error = "cannot start a web request";
            Post(*transfer);
            return;
        }
        transfer->easy = easy;
        Configure(*transfer);
        curl_multi_add_handle(shared_->multi, easy);
        transfers_.emplace(id, std::move(transfer));
    }

    void Configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        const WebRequest& request = transfer.request;
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols.data());
        // One hop per transfer: the client checks every redirect against its own rules.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Larkspindle/" LARKSPINDLE_VERSION);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        if (request.timeoutSeconds > 0.0) {
            const long milliseconds = std::max(1L, std::lround(request.timeoutSeconds * 1000.0));
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
        }
        for (const auto& [name, value] : request.headers) {
            transfer.headers =
                curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
        }
        if (request.method == WebMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            transfer.headers = curl_slist_append(
                transfer.headers, fmt::format("Content-Type: {}", request.contentType).c_str());
        }
        if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(shared_->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (!transfer) continue;
            Finish(*transfer, message->data.result);
            Post(*transfer);
            Drop(transfer->id);
        }
    }

    static void Finish(Transfer& transfer, CURLcode code) {
        WebResponse& response = transfer.response;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        if (response.statusText.empty()) response.statusText = StandardReason(response.statusCode);
        if (code != CURLE_OK) {
            response.result = WebResult::ConnectionError;
            response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            response.body.clear();
            if (transfer.bodyTooLarge) {
                response.error =
                    fmt::format("answer larger than {} bytes", transfer.request.maxBodyBytes);
            } else {
                const std::string_view detail(transfer.errorText.data());
                response.error = detail.empty() ? curl_easy_strerror(code) : std::string(detail);
            }
            return;
        }
        // Whether this answer is the resource is the client's call, the same for every
        // transport; here it only counts as an answer.
        response.result = WebResult::Success;
        const char* location = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        if (location) response.redirectUrl = location;
    }

    void Post(Transfer& transfer) {
        queue_.Post([client = client_, id = transfer.id, response = std::move(transfer.response)] {
            if (auto alive = client.lock()) (*alive)->Deliver(id, response);
        });
    }

    void Drop(WebRequestId id) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) return;
        Transfer& transfer = *it->second;
        curl_multi_remove_handle(shared_->multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        curl_slist_free_all(transfer.headers);
        transfers_.erase(it);
    }

    std::shared_ptr<Shared> shared_;
    MainThreadQueue& queue_;
    std::weak_ptr<WebClient*> client_;
    std::unordered_map<WebRequestId, std::unique_ptr<Transfer>> transfers_;
};

WebClient::WebClient(MainThreadQueue& queue, Log& log)
    : queue_(queue),
      log_(log),
      shared_(std::make_shared<Shared>()),
      self_(std::make_shared<WebClient*>(this)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    shared_->multi = curl_multi_init();
    if (!shared_->multi) throw std::runtime_error("libcurl cannot start");
    worker_ =
        std::thread([worker = std::make_shared<Worker>(shared_, queue_, self_)] { worker->Run(); });
}

WebClient::~WebClient() {
    self_.reset();  // answers still in the queue now find nobody and are dropped
    for (auto& [id, source] : awaited_) {
        WebResponse cancelled;
        cancelled.error = "cancelled: the web client shut down";
        source->TrySetResult(std::move(cancelled));
    }
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    curl_multi_wakeup(shared_->multi);
    worker_.join();
    curl_multi_cleanup(shared_->multi);
    curl_global_cleanup();
}

WebRequestId WebClient::Send(WebRequest request, Callback onDone) {
    const WebRequestId id = nextId_++;
    if (!WebAddress::IsAllowed(request.url)) {
        log_.Error("Web request refused: \"{}\" is not an http or https address", request.url);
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
    Dispatch(id, request);
    pending_.emplace(id, Pending{std::move(onDone), std::move(request)});
    return id;
}

void WebClient::Dispatch(WebRequestId id, WebRequest request) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->inbox.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(shared_->multi);
}

void WebClient::Refuse(WebRequestId id, std::string error) {
    WebResponse refused;
    refused.error = std::move(error);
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
    if (pending_.erase(id) == 0) return;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->cancelled.push_back(id);
    }
    curl_multi_wakeup(shared_->multi);
}

void WebClient::Deliver(WebRequestId id, const WebResponse& hop) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;  // cancelled meanwhile
    WebResponse response = hop;
    if (response.result != WebResult::ConnectionError && IsRedirect(response.statusCode) &&
        it->second.request.followRedirects) {
        std::string refusal = FollowRedirect(id, it->second, response);
        if (refusal.empty()) return;
        response.error = std::move(refusal);
    }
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
    if (++pending.redirects > MaxRedirects) {
        return fmt::format("more than {} redirects", MaxRedirects);
    }
    WebRequest& request = pending.request;
    request.url = target;
    // As browsers do: a moved form answer is fetched, not posted again; 307 and 308 ask for
    // the same method.
    if (request.method == WebMethod::Post && hop.statusCode != 307 && hop.statusCode != 308) {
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
    if (response.error.empty()) {
        response.error = response.statusText.empty()
                             ? fmt::format("HTTP {}", response.statusCode)
                             : fmt::format("HTTP {} {}", response.statusCode, response.statusText);
    }
    log_.Info("Web answer from {} not used: {}", WebAddress::ForLog(request.url), response.error);
}

}  // namespace Engine
