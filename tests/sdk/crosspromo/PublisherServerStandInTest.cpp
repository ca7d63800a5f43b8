#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/resources/Json.h"
#include "engine/threading/MainThreadQueue.h"
#include "sdk/crosspromo/PublisherServerStandIn.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/support/DesktopWebClient.h"

using EngineTests::TempFolder;
using Sdk::PublisherServerStandIn;

namespace {

const std::filesystem::path Sample = std::filesystem::path(LARKSPINDLE_ASSETS_DIR) / "CrossPromo/Sample";

/// The stand-in over the shipped sample, asked through the game's own web client.
struct StandInClient {
    // Members are destroyed in reverse order, so the runtime and its web client go before the
    // server they talk to. The web pointer doesn't own its module.
    PublisherServerStandIn server{Sample, "United States", "US"};
    Engine::Runtime runtime;
    Engine::WebClient* web = nullptr;

    // The queue has to exist first, because the web client is built with a reference to it.
    StandInClient() {
        auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
        web = &runtime.AddModule(EngineTests::MakeWebClient(queue, runtime.GetLog()));
    }
    // Turns the asynchronous request into a blocking call: the callback fills answer while frames
    // run. If none arrives, the expectation fails and a default response is returned, so the
    // calling test carries on.
    Engine::WebResponse Get(const std::string& path) {
        std::optional<Engine::WebResponse> answer;
        web->Get(server.Url(path), 10.0, [&](const Engine::WebResponse& response) { answer = response; });
        EXPECT_TRUE(EngineTests::RunFramesUntil(runtime, [&] { return answer.has_value(); }));
        return answer.value_or(Engine::WebResponse{});
    }
};

}  // namespace

TEST(PublisherServerStandIn, ServesTheSampleConfigurationPointingAtItselfAndItsBanners) {
    StandInClient client;
    const Engine::WebResponse config = client.Get(PublisherServerStandIn::ConfigPath);
    // Stops the test here on failure, since parsing a body that isn't JSON would throw.
    ASSERT_EQ(config.statusCode, 200);
    EXPECT_EQ(config.body.find("{origin}"), std::string::npos);
    const Engine::Json document = Engine::Json::parse(config.body);
    const std::string banner = document["features"]["crosspromo"]["banners"][0]["content"][0]["bannerUrl"];
    EXPECT_EQ(banner, client.server.Url("/banners/skyhop.webm"));

    const Engine::WebResponse video = client.Get("/banners/skyhop.webm");
    EXPECT_EQ(video.statusCode, 200);
    EXPECT_EQ(video.body, TempFolder::Read(Sample / "banners/skyhop.webm"));

    const Engine::Json country = Engine::Json::parse(client.Get(PublisherServerStandIn::GeolocationPath).body);
    EXPECT_EQ(country["country"], "United States");
    EXPECT_EQ(country["countryCode"], "US");
}

// A showcase that closes at once must not wait for ever on a server that had not yet listened.
TEST(PublisherServerStandIn, StopsEvenRightAfterItStarted) {
    // Whether the listener is up before the reset depends on thread timing, so repeating gives
    // different interleavings a chance to occur.
    for (int run = 0; run < 50; ++run) {
        auto server = std::make_unique<PublisherServerStandIn>(Sample, "United States", "US");
        EXPECT_FALSE(server->Origin().empty());
        server.reset();
    }
}

// The second path is the first with its dots percent-encoded, and the last adds a suffix to a name
// that is served, so matching just the start of a name would fail here.
TEST(PublisherServerStandIn, NamesOutsideTheBannersAreNotServed) {
    StandInClient client;
    for (const char* path : {"/banners/../config.json", "/banners/%2e%2e/config.json", "/config.json",
                             "/banners/missing.webm", "/banners/skyhop.webm.bak"}) {
        EXPECT_EQ(client.Get(path).statusCode, 404) << path;
    }
}

namespace {

// A connection succeeds once the port is listening, even before a thread calls accept, so false
// means that no listener took it.
bool Accepts(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

}  // namespace

// A scene that installs the stand-in and is unloaded at once gives its listening thread no time
// to start: the stand-in still goes without holding the frame, and stops serving soon after.
TEST(PublisherServerStandIn, GoneBeforeItsListenerStartedItStillStopsServing) {
    std::vector<int> ports;
    for (int i = 0; i < 20; ++i) {
        PublisherServerStandIn server{Sample, "United States", "US"};
        const std::string origin = server.Origin();
        ports.push_back(std::stoi(origin.substr(origin.rfind(':') + 1)));
    }
    for (const int port : ports) {
        // Polls instead of checking once, because the listener may close after the destructor has
        // returned.
        EXPECT_TRUE(EngineTests::WaitUntil([&] { return !Accepts(port); })) << port;
    }
}
