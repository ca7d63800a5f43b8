#pragma once
#include <string>

namespace Engine {

/// How a request ended.
enum class WebResult {
    /// The server answered with a status below 400.
    Success,
    /// No usable answer: refused address, DNS or connection failure, time-out, cut-off body.
    ConnectionError,
    /// The server answered with a status of 400 or more; the body is still there.
    ProtocolError,
};

/// The answer to one request, delivered on the main thread.
struct WebResponse {
    WebResult result = WebResult::ConnectionError;
    /// HTTP status of the final answer (after redirects); 0 when no answer arrived.
    long statusCode = 0;
    /// The status line's reason ("OK", "Not Found"); the standard phrase when the server sent
    /// none (HTTP/2); empty without an answer.
    std::string statusText;
    std::string body;
    /// Empty on success; otherwise what went wrong, readable for a log line.
    std::string error;
    /// True when the time-out ended the request.
    bool timedOut = false;

    /// True when the server answered with a status below 400.
    bool IsSuccess() const { return result == WebResult::Success; }
    /// True for a plain "200 OK" answer, the only one whose body a reader should use: error
    /// pages, redirects and empty answers all carry bodies that are not the resource.
    bool IsOk() const { return result == WebResult::Success && statusCode == 200; }
};

}  // namespace Engine
