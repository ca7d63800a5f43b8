/*
 * Answers HTTP requests from code under test over real loopback sockets. An acceptor thread polls
 * the listener and starts a thread per connection, which reads a request, records it, calls the
 * handler, waits if the answer is held, then writes it. One mutex guards the stop flag, the
 * release flag and the recorded requests, and the condition variable wakes held connections when
 * either flag is set. The handler runs on connection threads outside that mutex, so parallel
 * requests call it concurrently and it must lock its own shared state.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace EngineTests {

/// A tiny HTTP/1.1 server on 127.0.0.1 and a free port, for tests only. Each connection gets
/// one answer from the handler and is closed. An answer marked `holdUntilReleased` is sent only
/// after Release() (or never, if the server stops first), which lets tests keep a request
/// outstanding without sleeping.
class LocalHttpServer {
  public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };
    struct Answer {
        Answer() = default;
        Answer(int status_, std::string reason_, std::string body_,
               std::vector<std::pair<std::string, std::string>> headers_ = {}, bool hold = false)
            : status(status_),
              reason(std::move(reason_)),
              body(std::move(body_)),
              headers(std::move(headers_)),
              holdUntilReleased(hold) {}
        int status = 200;
        std::string reason = "OK";
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool holdUntilReleased = false;
    };
    using Handler = std::function<Answer(const Request&)>;

    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free port; getsockname below reads back which one it
        // took.
        address.sin_port = 0;
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0) {
            throw std::runtime_error("test server cannot listen");
        }
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, because the loop reads listener_ without a lock and so needs it already
        // listening.
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }

    ~LocalHttpServer() {
        {
            // The flag is set under the mutex so that a held connection cannot miss it between
            // testing its condition and going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        // The acceptor is joined first: after that connections_ can no longer grow and may be
        // walked without a lock. The listener is closed only when nobody polls it any more.
        acceptor_.join();
        for (auto& connection : connections_) connection.join();
        ::close(listener_);
    }

    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Port() const { return port_; }
    /// Lets held answers go out.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            // The flag stays set, so answers held after this call go out at once too.
            releasedFlag_ = true;
        }
        released_.notify_all();
    }
    /// Requests received so far.
    std::vector<Request> Received() const {
        // Returns a copy made under the lock, since connection threads may append at the same
        // time.
        std::lock_guard lock(mutex_);
        return received_;
    }

    /// A port on 127.0.0.1 that nothing listens on (bound, then closed again).
    static int ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

  private:
    bool Stopping() {
        std::lock_guard lock(mutex_);
        return stopping_;
    }

    void AcceptLoop() {
        while (!Stopping()) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms limit brings the loop back to the stop flag; a plain blocking accept would
            // keep the destructor waiting in join.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            connections_.emplace_back([this, client] { Serve(client); });
        }
    }

    // Reads until the head and the announced body are in, or the peer or the server stops.
    bool ReadRequest(int client, Request& request) {
        std::string data;
        char buffer[4096];
        size_t headEnd = std::string::npos;
        size_t bodyLength = 0;
        while (!Stopping()) {
            // The 4 is the blank-line marker "\r\n\r\n". A head of 50 bytes with Content-Length 10
            // is complete at 64 bytes.
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + bodyLength) break;
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            data.append(buffer, static_cast<size_t>(got));
            // The search covers everything received so far, so a marker split over two reads is
            // still found. The head is parsed once, and without a Content-Length the body counts
            // as empty.
            if (headEnd == std::string::npos &&
                (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                ParseHead(data.substr(0, headEnd), request);
                if (auto it = request.headers.find("content-length"); it != request.headers.end()) {
                    bodyLength = std::stoul(it->second);
                }
            }
        }
        if (headEnd == std::string::npos) return false;
        request.body = data.substr(headEnd + 4, bodyLength);
        return true;
    }

    static void ParseHead(const std::string& head, Request& request) {
        size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const size_t space = first.find(' ');
        request.method = first.substr(0, space);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 6 - 3 - 1 = 2
        // characters from 4: "/a".
        request.target = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
        while (lineEnd != std::string::npos) {
            const size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            // On the last line lineEnd is npos, and substr cuts the huge count to what is left.
            const std::string line = head.substr(start, lineEnd - start);
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF.
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }

    void Serve(int client) {
        Request request;
        if (ReadRequest(client, request)) {
            {
                // Recorded before the handler runs, so a test can already see a request whose
                // answer is still held.
                std::lock_guard lock(mutex_);
                received_.push_back(request);
            }
            const Answer answer = handler_(request);
            bool send = true;
            if (answer.holdUntilReleased) {
                std::unique_lock lock(mutex_);
                released_.wait(lock, [this] { return releasedFlag_ || stopping_; });
                // Stopping wins over a release: the connection is then closed without an answer.
                send = releasedFlag_ && !stopping_;
            }
            if (send) Write(client, answer);
        }
        ::close(client);
    }

    // Adds Content-Length and Connection itself, so handlers should leave them out of their
    // headers.
    static void Write(int client, const Answer& answer) {
        std::string text =
            "HTTP/1.1 " + std::to_string(answer.status) + " " + answer.reason + "\r\n";
        for (const auto& [name, value] : answer.headers) text += name + ": " + value + "\r\n";
        text += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        text += "Connection: close\r\n\r\n" + answer.body;
        size_t sent = 0;
        while (sent < text.size()) {
            // One send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a peer
            // that hung up into an error return instead of a SIGPIPE that would end the test
            // process.
            const ssize_t n = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    bool releasedFlag_ = false;
    std::vector<Request> received_;
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor, joined after it
};

}  // namespace EngineTests
