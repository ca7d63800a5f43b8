#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class WebMethod { Get, Post };

/// What to send. Only http and https addresses are ever fetched.
struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    /// Whole-request limit in seconds; 0 or less waits as long as the server takes.
    double timeoutSeconds = 0.0;
    /// POST only: the body and its media type.
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    /// Extra request headers, name and value.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Answers larger than this are cut off and reported as an error, so a misbehaving server
    /// cannot exhaust memory.
    std::size_t maxBodyBytes = 32u * 1024u * 1024u;
    /// Whether redirects are followed (to http and https addresses only).
    bool followRedirects = true;
};

}  // namespace Engine
