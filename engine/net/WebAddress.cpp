/*
 * Decides which web addresses are acceptable and prepares addresses for logging. IsAllowed and
 * IsLoopback both rest on AllowedHost, which applies text checks first, then lets curl parse the
 * address and returns its host. ForLog works on the text alone, so it also handles addresses the
 * other two refuse.
 */
#include "engine/net/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
// Strings returned by curl_url_get belong to the caller and must be released with curl_free, not
// delete.
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

bool HasControlOrSpace(std::string_view address) {
    return std::any_of(address.begin(), address.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

// The host of an allowed address (without the brackets of an IPv6 literal), or nothing.
std::optional<std::string> AllowedHost(std::string_view address) {
    if (address.empty() || HasControlOrSpace(address)) return std::nullopt;
    // The URL parser forgives "http:///host"; a browser would not, so neither do we.
    const size_t authority = address.find("://");
    if (authority == std::string_view::npos || address.substr(authority + 3).starts_with('/')) {
        return std::nullopt;
    }
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return std::nullopt;
    const std::string text(address);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;

    char* rawScheme = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &rawScheme, 0) != CURLUE_OK) return std::nullopt;
    std::unique_ptr<char, TextDeleter> scheme(rawScheme);
    const std::string_view schemeText(scheme.get());
    if (schemeText != "http" && schemeText != "https") return std::nullopt;

    char* rawHost = nullptr;
    if (curl_url_get(url.get(), CURLUPART_HOST, &rawHost, 0) != CURLUE_OK) return std::nullopt;
    std::unique_ptr<char, TextDeleter> host(rawHost);
    if (!host || host.get()[0] == '\0') return std::nullopt;
    std::string name(host.get());
    // Strips the brackets so that "[::1]" comes out as "::1", the form IsLoopback compares with.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
        name = name.substr(1, name.size() - 2);
    }
    return name;
}

}  // namespace

bool WebAddress::IsAllowed(std::string_view address) {
    return AllowedHost(address).has_value();
}

bool WebAddress::IsLoopback(std::string_view address) {
    const std::optional<std::string> host = AllowedHost(address);
    if (!host) return false;
    if (*host == "localhost" || *host == "::1") return true;
    in_addr ipv4{};
    return inet_pton(AF_INET, host->c_str(), &ipv4) == 1 && (ntohl(ipv4.s_addr) >> 24) == 127;
}

std::string WebAddress::ForLog(std::string_view address) {
    // Cut first, so that an '@' or "://" inside the query or fragment can't mislead the searches
    // below.
    address = address.substr(0, address.find_first_of("?#"));
    const size_t authority = address.find("://");
    const size_t hostStart = authority == std::string_view::npos ? 0 : authority + 3;
    const size_t pathStart = std::min(address.find('/', hostStart), address.size());
    const size_t at = address.substr(0, pathStart).rfind('@');
    if (at == std::string_view::npos || at < hostStart) return std::string(address);
    return std::string(address.substr(0, hostStart)) + std::string(address.substr(at + 1));
}

}  // namespace Engine
