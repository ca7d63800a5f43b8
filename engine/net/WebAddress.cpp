#include "engine/net/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

bool HasControlOrSpace(std::string_view address) {
    return std::any_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

}  // namespace

bool WebAddress::IsAllowed(std::string_view address) {
    if (address.empty() || HasControlOrSpace(address)) return false;
    // The URL parser forgives "http:///host"; a browser would not, so neither do we.
    const size_t authority = address.find("://");
    if (authority == std::string_view::npos || address.substr(authority + 3).starts_with('/')) {
        return false;
    }
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return false;
    const std::string text(address);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;

    char* rawScheme = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &rawScheme, 0) != CURLUE_OK) return false;
    std::unique_ptr<char, TextDeleter> scheme(rawScheme);
    const std::string_view schemeText(scheme.get());
    if (schemeText != "http" && schemeText != "https") return false;

    char* rawHost = nullptr;
    if (curl_url_get(url.get(), CURLUPART_HOST, &rawHost, 0) != CURLUE_OK) return false;
    std::unique_ptr<char, TextDeleter> host(rawHost);
    return host && host.get()[0] != '\0';
}

}  // namespace Engine
