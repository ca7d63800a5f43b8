#pragma once
#include <string>

namespace Engine {

/// How a request ended.
enum class WebResult {
    /// The final answer is "200 OK" (for a POST, any 2xx): its body is the resource.
    Success,
    /// No usable answer: refused address, DNS or connection failure, time-out, cut-off body.
    ConnectionError,
    /// The server answered, but not with the resource: any other status, a redirect that was
    /// not followed (another scheme, an outside host in an offline run, too many hops). The
    /// body is dropped, so no error page or redirect notice can pass for a document.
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
    /// The resource; empty unless the request succeeded.
    std::string body;
    /// For a redirect, the absolute address it points to (a transport fills it in; the client
    /// decides whether to follow it).
    std::string redirectUrl;
    /// Empty on success; otherwise what went wrong, readable for a log line.
    std::string error;
    /// True when the time-out ended the request.
    bool timedOut = false;

    /// True when the final answer is the resource (see WebResult::Success).
    bool IsSuccess() const { return result == WebResult::Success; }
    /// True for a plain "200 OK" answer.
    bool IsOk() const { return result == WebResult::Success && statusCode == 200; }
};

}  // namespace Engine
