/*
 * Runs HTTP exchanges with libcurl on a worker thread. Start and Cancel put their work into Shared
 * under its mutex and wake the worker, which takes the lists over, adds or drops transfers and
 * drives them through the multi handle. A finished transfer becomes a response that is posted to
 * the main-thread queue, and its curl handles are then freed. The destructor relies on a strict
 * order: drop the sink, stop and join the worker, and only then destroy the multi handle.
 */
#include "platform/desktop/CurlHttpTransport.h"

#include <curl/curl.h>

#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace Desktop {

namespace {

constexpr std::string_view AllowedProtocols = "http,https";
// Enough for a moved address behind a short link; a loop ends here.
constexpr int MaxRedirects = 5;

// Fills in for a status line without a reason phrase, as in HTTP/2, where "HTTP/2 404" carries
// only the code. A code not listed gives an empty text.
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

// Header lines arrive from curl with their line ending, so "Not Found\r\n" becomes "Not Found".
std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

/// The state both threads touch, always under `mutex`.
struct CurlHttpTransport::Shared {
    std::mutex mutex;
    std::vector<std::pair<Engine::WebRequestId, Engine::WebRequest>> inbox;
    std::vector<Engine::WebRequestId> cancelled;
    // Set once, by the destructor; the worker sees it at the start of its next pass.
    bool stopping = false;
    CURLM* multi = nullptr;  // created and destroyed by the owner; curl_multi_wakeup is safe
};

/// Runs on the worker thread: owns every easy handle and drives them all through one multi
/// handle, waking up at once when the main thread adds, cancels or stops.
class CurlHttpTransport::Worker {
  public:
    Worker(std::shared_ptr<Shared> shared, Engine::MainThreadQueue& queue,
           std::weak_ptr<AnswerSink> sink)
        : shared_(std::move(shared)), queue_(queue), sink_(std::move(sink)) {}

    // Each pass takes over new work, lets curl move data, answers what has finished and then
    // sleeps. On the way out it drops the transfers still running, without an answer.
    void Run() {
        for (;;) {
            std::vector<std::pair<Engine::WebRequestId, Engine::WebRequest>> incoming;
            std::vector<Engine::WebRequestId> cancelled;
            {
                std::lock_guard lock(shared_->mutex);
                // Checked before the lists are taken, so requests still waiting at shutdown are
                // never started.
                if (shared_->stopping) break;
                // Swapping keeps the lock short: the main thread is not held up while curl handles
                // are set up.
                incoming.swap(shared_->inbox);
                cancelled.swap(shared_->cancelled);
            }
            // Starts go before drops. A request started and cancelled between two passes is in
            // both lists, and in the other order the cancel would find nothing and the request
            // would run on.
            for (auto& [id, request] : incoming) Start(id, std::move(request));
            for (Engine::WebRequestId id : cancelled) Drop(id);
            int running = 0;
            curl_multi_perform(shared_->multi, &running);
            CollectFinished();
            // Sleeps until a socket is ready, a wakeup comes or at most 1000 ms pass. A wakeup
            // sent before this call still ends it at once, so work added since the swap does not
            // wait.
            curl_multi_poll(shared_->multi, nullptr, 0, 1000, nullptr);
        }
        while (!transfers_.empty()) Drop(transfers_.begin()->first);
    }

  private:
    // One exchange and all that curl points into while it runs. It must stay at one address until
    // Drop, because curl holds raw pointers to it, to its error buffer and to the request body.
    struct Transfer {
        Engine::WebRequestId id = 0;
        Engine::WebRequest request;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        Engine::WebResponse response;
        bool bodyTooLarge = false;
        std::array<char, CURL_ERROR_SIZE> errorText{};
    };

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Tested before appending, so the body never grows past the limit: with a limit of 100 and
        // 90 bytes held, a piece of 10 is taken and one of 11 is refused.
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
            // In "HTTP/1.1 404 Not Found" the spaces found are at 8 and 12, and the text after the
            // second is the reason. Without a second space the text stays empty and Finish looks
            // it up.
            const size_t codeStart = line.find(' ');
            const size_t reasonStart =
                codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
            transfer.response.statusText =
                reasonStart == std::string_view::npos
                    ? std::string()
                    : std::string(TrimLineEnd(line.substr(reasonStart + 1)));
            transfer.response.body.clear();
        }
        // Any other count would make curl abort the transfer.
        return size * count;
    }

    void Start(Engine::WebRequestId id, Engine::WebRequest request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->request = std::move(request);
        CURL* easy = curl_easy_init();
        // Nothing has been registered yet, so the error is posted directly and the id still gets
        // an answer.
        if (!easy) {
            transfer->response.error = "cannot start a web request";
            Post(*transfer);
            return;
        }
        transfer->easy = easy;
        Configure(*transfer);
        curl_multi_add_handle(shared_->multi, easy);
        // Moving the pointer into the map leaves the Transfer itself where it is, so the addresses
        // given to curl in Configure stay valid.
        transfers_.emplace(id, std::move(transfer));
    }

    void Configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        const Engine::WebRequest& request = transfer.request;
        // Lets CollectFinished get from curl's handle back to the Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // The view spans a whole string literal, so data() ends in the zero that curl needs.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols.data());
        // One hop per transfer: the client checks every redirect against its own rules.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for timeouts, which would not suit a process with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Larkspindle/" LARKSPINDLE_VERSION);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        // Zero or less sets no limit on the exchange.
        if (request.timeoutSeconds > 0.0) {
            // At least 1, because curl reads 0 as no limit: 0.0004 seconds would round to 0 ms.
            const long milliseconds = std::max(1L, std::lround(request.timeoutSeconds * 1000.0));
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
        }
        for (const auto& [name, value] : request.headers) {
            // curl copies the text, so the formatted temporary may go away after the call.
            transfer.headers =
                curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
        }
        if (request.method == Engine::WebMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // curl does not copy the body; it reads from the request kept in the Transfer.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            // The explicit size lets the body contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            transfer.headers = curl_slist_append(
                transfer.headers, fmt::format("Content-Type: {}", request.contentType).c_str());
        }
        // Set once the list is complete. curl only refers to it, so the list has to live as long
        // as the easy handle.
        if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(shared_->multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (!transfer) continue;
            // The order matters: Finish still queries the easy handle, Post moves the response
            // out, and Drop destroys both. The curl message is not used after Drop either, as
            // removing the handle invalidates it.
            Finish(*transfer, message->data.result);
            Post(*transfer);
            Drop(transfer->id);
        }
    }

    static void Finish(Transfer& transfer, CURLcode code) {
        Engine::WebResponse& response = transfer.response;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        if (response.statusText.empty()) response.statusText = StandardReason(response.statusCode);
        if (code != CURLE_OK) {
            response.result = Engine::WebResult::ConnectionError;
            response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            // A failed exchange carries no partial body.
            response.body.clear();
            // curl would report only a write error here, so the limit is named instead.
            if (transfer.bodyTooLarge) {
                response.error =
                    fmt::format("answer larger than {} bytes", transfer.request.maxBodyBytes);
            } else {
                const std::string_view detail(transfer.errorText.data());
                // curl may leave its buffer empty; the general text for the code is used then.
                response.error = detail.empty() ? curl_easy_strerror(code) : std::string(detail);
            }
            return;
        }
        // Whether this answer is the resource is the client's call, the same for every
        // transport; here it only counts as an answer.
        response.result = Engine::WebResult::Success;
        // As redirects are not followed, curl gives the address it would have gone to, or null if
        // there is none. The text belongs to the easy handle, so it is copied before Drop.
        const char* location = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        if (location) response.redirectUrl = location;
    }

    void Post(Transfer& transfer) {
        // The closure owns the response, so the Transfer can be freed before the queue runs it.
        // Locking the sink keeps it alive for the length of the call.
        queue_.Post([sink = sink_, id = transfer.id, response = std::move(transfer.response)] {
            if (auto alive = sink.lock()) (*alive)(id, response);
        });
    }

    void Drop(Engine::WebRequestId id) {
        auto it = transfers_.find(id);
        // Normal for a cancel that comes after the exchange has finished.
        if (it == transfers_.end()) return;
        Transfer& transfer = *it->second;
        // The handle leaves the multi handle before it is cleaned up, and the headers go last
        // because the handle refers to them.
        curl_multi_remove_handle(shared_->multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        curl_slist_free_all(transfer.headers);
        transfers_.erase(it);
    }

    std::shared_ptr<Shared> shared_;
    Engine::MainThreadQueue& queue_;
    std::weak_ptr<AnswerSink> sink_;
    std::unordered_map<Engine::WebRequestId, std::unique_ptr<Transfer>> transfers_;
};

CurlHttpTransport::CurlHttpTransport(Engine::MainThreadQueue& queue)
    : shared_(std::make_shared<Shared>()), sink_(std::make_shared<AnswerSink>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    shared_->multi = curl_multi_init();
    if (!shared_->multi) throw std::runtime_error("libcurl cannot start");
    // Started last: the worker reads the multi handle without a lock, so it must be set by now.
    worker_ =
        std::thread([worker = std::make_shared<Worker>(shared_, queue, sink_)] { worker->Run(); });
}

CurlHttpTransport::~CurlHttpTransport() {
    sink_.reset();  // answers still in the queue now find nobody and are dropped
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    // Without this the worker could sleep for up to a second before it sees the flag.
    curl_multi_wakeup(shared_->multi);
    // Joined before the cleanup below, since the worker still removes its transfers from the multi
    // handle as it ends.
    worker_.join();
    curl_multi_cleanup(shared_->multi);
    curl_global_cleanup();
}

// Replaces the function inside the shared object, so answers already queued reach the new sink as
// well. The worker only passes the weak pointer on and never touches the function.
void CurlHttpTransport::SetAnswerSink(AnswerSink sink) {
    *sink_ = std::move(sink);
}

void CurlHttpTransport::Start(Engine::WebRequestId id, Engine::WebRequest request) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->inbox.emplace_back(id, std::move(request));
    }
    // Called after the lock is released, so the woken worker does not run straight into a held
    // mutex.
    curl_multi_wakeup(shared_->multi);
}

void CurlHttpTransport::Cancel(Engine::WebRequestId id) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->cancelled.push_back(id);
    }
    curl_multi_wakeup(shared_->multi);
}

}  // namespace Desktop
