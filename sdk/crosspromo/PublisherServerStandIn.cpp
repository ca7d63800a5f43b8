#include "sdk/crosspromo/PublisherServerStandIn.h"

#include <httplib.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/resources/Json.h"

namespace Sdk {

namespace {

// A missing file and an empty one both give an empty string, which the routes answer with 404.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again; `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

PublisherServerStandIn::PublisherServerStandIn(std::filesystem::path folder, std::string country,
                                               std::string countryCode)
    : server_(std::make_unique<httplib::Server>()) {
    // One request per connection: a player that keeps its connection open must not hold the
    // server's shutdown for the keep-alive wait.
    server_->set_keep_alive_max_count(1);
    Route(folder, country, countryCode);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the publisher stand-in cannot listen on 127.0.0.1");
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // A stop that comes before the listening loop has begun is lost, and the loop then waits
    // for connections for ever: the stand-in is ready only once it listens.
    while (!server_->is_running()) std::this_thread::yield();
}

PublisherServerStandIn::~PublisherServerStandIn() {
    // Makes listen_after_bind return; without it the join would not end.
    server_->stop();
    thread_.join();
}

std::string PublisherServerStandIn::Origin() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void PublisherServerStandIn::Route(const std::filesystem::path& folder, const std::string& country,
                                   const std::string& countryCode) {
    // The folder is captured by copy because the handler outlives this call's arguments.
    server_->Get(ConfigPath, [this, folder](const httplib::Request&, httplib::Response& response) {
        const std::string config = ReadFile(folder / "config.json");
        if (config.empty()) {
            response.status = 404;
            return;
        }
        // Origin is asked per request, since port_ is still 0 when the routes are registered.
        response.set_content(ReplaceAll(config, "{origin}", Origin()), "application/json");
    });
    // Plain names only: nothing outside the banners folder can be named.
    server_->Get(R"(/banners/([A-Za-z0-9_-]+\.webm))",
                 [folder](const httplib::Request& request, httplib::Response& response) {
                     // The first group is the file name: /banners/skyhop.webm gives skyhop.webm.
                     std::string video = ReadFile(folder / "banners" / request.matches[1].str());
                     if (video.empty()) {
                         response.status = 404;
                         return;
                     }
                     response.set_content(std::move(video), "video/webm");
                 });
    const std::string answer =
        Engine::Json{{"country", country}, {"countryCode", countryCode}}.dump();
    server_->Get(GeolocationPath, [answer](const httplib::Request&, httplib::Response& response) {
        response.set_content(answer, "application/json");
    });
}

}  // namespace Sdk
