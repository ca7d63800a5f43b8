#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace Sdk {

/// Stand-in for the publisher's servers, on 127.0.0.1 and a free port, so that the
/// cross-promotion can be shown without network: the banner configuration at
/// "/applications/28/config" (the folder's "config.json", with "{origin}" replaced by this
/// server's address), the banner videos of the folder's "banners" at "/banners/<name>", and an
/// IP-geolocation answer at "/json/". Serves nothing else, and only while it lives.
class PublisherServerStandIn {
  public:
    /// Where the configuration is asked for.
    static constexpr const char* ConfigPath = "/applications/28/config";
    /// Where the country is asked for.
    static constexpr const char* GeolocationPath = "/json/";

    /// Starts serving `folder`, answering geolocation with `country` and `countryCode`. Throws
    /// std::runtime_error when no port can be had.
    PublisherServerStandIn(std::filesystem::path folder, std::string country, std::string countryCode);
    ~PublisherServerStandIn();
    PublisherServerStandIn(const PublisherServerStandIn&) = delete;
    PublisherServerStandIn& operator=(const PublisherServerStandIn&) = delete;

    /// "http://127.0.0.1:<port>".
    std::string Origin() const;
    /// The origin followed by `path`.
    std::string Url(const std::string& path) const { return Origin() + path; }

  private:
    void Route(const std::filesystem::path& folder, const std::string& country,
               const std::string& countryCode);

    // What the stand-in leaves behind when it goes: the server and its listening thread are
    // stopped and joined on a thread of their own, so a scene unloaded in a frame does not wait.
    struct Listener;
    std::shared_ptr<Listener> listener_;
    int port_ = 0;
};

}  // namespace Sdk
