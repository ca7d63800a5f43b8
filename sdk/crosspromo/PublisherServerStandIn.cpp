#include "sdk/crosspromo/PublisherServerStandIn.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/resources/Json.h"

namespace Sdk {

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

struct PublisherServerStandIn::Listener {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> ended{false};

    // A stop that comes before the listening thread has started is lost, and the listener would
    // then serve for ever: wait for it to be listening (or to have given up) first.
    void StopAndJoin() {
        while (!server.is_running() && !ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        server.stop();
        thread.join();
    }
};

PublisherServerStandIn::PublisherServerStandIn(std::filesystem::path folder, std::string country,
                                               std::string countryCode)
    : listener_(std::make_shared<Listener>()) {
    // One request per connection: a player that keeps its connection open must not hold the
    // server's shutdown for the keep-alive wait.
    listener_->server.set_keep_alive_max_count(1);
    port_ = listener_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the publisher stand-in cannot listen on 127.0.0.1");
    Route(folder, country, countryCode);
    listener_->thread = std::thread([listener = listener_.get()] {
        listener->server.listen_after_bind();
        listener->ended = true;
    });
}

PublisherServerStandIn::~PublisherServerStandIn() {
    std::thread([listener = std::move(listener_)] { listener->StopAndJoin(); }).detach();
}

std::string PublisherServerStandIn::Origin() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void PublisherServerStandIn::Route(const std::filesystem::path& folder, const std::string& country,
                                   const std::string& countryCode) {
    httplib::Server& server = listener_->server;
    // The handlers may outlive the stand-in by a moment: they keep copies, never `this`.
    server.Get(ConfigPath,
               [origin = Origin(), folder](const httplib::Request&, httplib::Response& response) {
                   const std::string config = ReadFile(folder / "config.json");
                   if (config.empty()) {
                       response.status = 404;
                       return;
                   }
                   response.set_content(ReplaceAll(config, "{origin}", origin), "application/json");
               });
    // Plain names only: nothing outside the banners folder can be named.
    server.Get(R"(/banners/([A-Za-z0-9_-]+\.webm))",
               [folder](const httplib::Request& request, httplib::Response& response) {
                   std::string video = ReadFile(folder / "banners" / request.matches[1].str());
                   if (video.empty()) {
                       response.status = 404;
                       return;
                   }
                   response.set_content(std::move(video), "video/webm");
               });
    const std::string answer =
        Engine::Json{{"country", country}, {"countryCode", countryCode}}.dump();
    server.Get(GeolocationPath, [answer](const httplib::Request&, httplib::Response& response) {
        response.set_content(answer, "application/json");
    });
}

}  // namespace Sdk
