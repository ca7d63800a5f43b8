#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/threading/MainThreadQueue.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/DesktopWebClient.h"

using namespace Engine;
using EngineTests::LocalHttpServer;
using EngineTests::RunFramesUntil;
using EngineTests::WaitUntil;

namespace {

LocalHttpServer::Answer Route(const LocalHttpServer::Request& request) {
    const std::string& target = request.target;
    if (target == "/json/") return {200, "OK", R"({"country":"Germany","countryCode":"DE"})"};
    if (target == "/missing") return {404, "Not Found", "no such page"};
    if (target == "/broken") return {500, "Internal Server Error", "oops"};
    if (target == "/teapot") return {418, "", "short and stout"};
    if (target == "/empty") return {204, "No Content", ""};
    if (target == "/echo") {
        auto type = request.headers.find("content-type");
        const bool fetched = request.method == "GET";
        return {fetched ? 200 : 201, fetched ? "OK" : "Created",
                request.method + "|" + (type == request.headers.end() ? "" : type->second) + "|" +
                    request.body};
    }
    if (target == "/moved") return {302, "Found", "", {{"Location", "/json/"}}};
    if (target == "/moved-with-body") return {302, "Found", R"({"coins":999})"};
    if (target == "/moved-to-missing")
        return {301, "Moved Permanently", "", {{"Location", "/missing"}}};
    if (target == "/loop") return {302, "Found", R"({"coins":999})", {{"Location", "/loop"}}};
    if (target == "/to-file") return {302, "Found", "", {{"Location", "file:///etc/passwd"}}};
    if (target == "/to-ftp")
        return {307, "Temporary Redirect", "", {{"Location", "ftp://127.0.0.1/x"}}};
    if (target == "/to-outside")
        return {302, "Found", "", {{"Location", "https://ipapi.co/json/"}}};
    if (target == "/form-moved") return {303, "See Other", "", {{"Location", "/echo"}}};
    if (target == "/big") return {200, "OK", std::string(10000, 'b')};
    if (target == "/hold") return {200, "OK", "late", {}, true};
    return {400, "Bad Request", ""};
}

class WebClientTest : public ::testing::Test {
  protected:
    WebClientTest()
        : queue(runtime.AddModule(std::make_unique<MainThreadQueue>())),
          client(runtime.AddModule(EngineTests::MakeWebClient(queue, runtime.GetLog()))) {}

    /// Sends and runs frames until the answer arrives.
    WebResponse Fetch(WebRequest request) {
        std::optional<WebResponse> answer;
        client.Send(std::move(request), [&](const WebResponse& response) { answer = response; });
        // EXPECT and not ASSERT, because a gtest ASSERT needs a function returning void. If no
        // answer comes, the failure is recorded and a default response is returned, so callers
        // never read an empty optional.
        EXPECT_TRUE(RunFramesUntil(runtime, [&] { return answer.has_value(); }));
        return answer.value_or(WebResponse{});
    }
    WebResponse FetchGet(const std::string& url, double timeout = 10.0) {
        WebRequest request;
        request.url = url;
        request.timeoutSeconds = timeout;
        return Fetch(std::move(request));
    }

    LocalHttpServer server{&Route};  // declared first: stops after the runtime is gone
    Runtime runtime;
    MainThreadQueue& queue;
    WebClient& client;
};

}  // namespace

// Only the final "200 OK" is the resource; every other answer arrives without its body, so
// no error page or redirect notice can be read as a document.
TEST_F(WebClientTest, OnlyAFinal200CarriesItsBody) {
    const std::string json = R"({"country":"Germany","countryCode":"DE"})";
    const struct {
        const char* path;
        WebResult result;
        long status;
        const char* statusText;
        std::string body;
        const char* error;
        size_t requests;
    } cases[] = {
        {"/json/", WebResult::Success, 200, "OK", json, "", 1},
        {"/moved", WebResult::Success, 200, "OK", json, "", 2},
        {"/moved-with-body", WebResult::ProtocolError, 302, "Found", "",
         "a redirect without an address", 1},
        {"/moved-to-missing", WebResult::ProtocolError, 404, "Not Found", "", "HTTP 404 Not Found",
         2},
        {"/loop", WebResult::ProtocolError, 302, "Found", "", "more than 5 redirects", 6},
        {"/to-file", WebResult::ProtocolError, 302, "Found", "",
         "a redirect to \"file:///etc/passwd\" is not followed: only http and https addresses", 1},
        {"/to-ftp", WebResult::ProtocolError, 307, "Temporary Redirect", "",
         "a redirect to \"ftp://127.0.0.1/x\" is not followed: only http and https addresses", 1},
        {"/empty", WebResult::ProtocolError, 204, "No Content", "", "HTTP 204 No Content", 1},
        {"/missing", WebResult::ProtocolError, 404, "Not Found", "", "HTTP 404 Not Found", 1},
        {"/broken", WebResult::ProtocolError, 500, "Internal Server Error", "",
         "HTTP 500 Internal Server Error", 1},
        {"/teapot", WebResult::ProtocolError, 418, "", "", "HTTP 418", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const size_t before = server.Received().size();
        const WebResponse response = FetchGet(server.Url(c.path));
        EXPECT_EQ(response.result, c.result);
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.statusText, c.statusText);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error, c.error);
        EXPECT_TRUE(response.redirectUrl.empty());
        EXPECT_FALSE(response.timedOut);
        EXPECT_EQ(server.Received().size() - before, c.requests);
    }
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(WebClientTest, RequestsThatAskNotToFollowGetTheRedirectWithoutItsBody) {
    WebRequest request;
    request.url = server.Url("/loop");
    request.followRedirects = false;
    const WebResponse response = Fetch(request);
    EXPECT_EQ(response.result, WebResult::ProtocolError);
    EXPECT_EQ(response.statusCode, 302);
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(WebClientTest, AFormAnsweredWithSeeOtherIsFetchedNotPostedAgain) {
    std::optional<WebResponse> answer;
    client.Post(server.Url("/form-moved"), "score=3", "application/x-www-form-urlencoded", 10.0,
                [&](const WebResponse& response) { answer = response; });
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer->result, WebResult::Success);
    EXPECT_EQ(answer->statusCode, 200);
    EXPECT_EQ(answer->body, "GET||");
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
}

TEST_F(WebClientTest, PostSendsItsBodyAndMediaType) {
    std::optional<WebResponse> answer;
    client.Post(server.Url("/echo"), R"({"event":"level_completed"})", "application/json", 10.0,
                [&](const WebResponse& response) { answer = response; });
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer->statusCode, 201);
    // The server echoes method, media type and body joined by bars, so one comparison covers all
    // three.
    EXPECT_EQ(answer->body, R"(POST|application/json|{"event":"level_completed"})");
}

TEST_F(WebClientTest, ExtraHeadersReachTheServer) {
    WebRequest request;
    request.url = server.Url("/json/");
    request.headers = {{"X-Api-Version", "3"}};
    ASSERT_TRUE(Fetch(request).IsSuccess());
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].headers.at("x-api-version"), "3");
    EXPECT_EQ(received[0].method, "GET");
}

TEST_F(WebClientTest, ClosedPortReportsAConnectionError) {
    // Nothing listens on this port, so the connection fails before any HTTP exchange; the status
    // code stays 0 to show that no server answered.
    const std::string url =
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/json/";
    const WebResponse response = FetchGet(url);
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_FALSE(response.timedOut);
    EXPECT_TRUE(response.body.empty());
}

// The server holds the answer back, so the 0.2 second limit ends the request. A timeout shares the
// ConnectionError result with other transport failures; timedOut tells them apart.
TEST_F(WebClientTest, SlowAnswerTimesOut) {
    const WebResponse response = FetchGet(server.Url("/hold"), 0.2);
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_TRUE(response.timedOut);
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(WebClientTest, OversizedAnswerIsCutOffAndReported) {
    WebRequest request;
    request.url = server.Url("/big");
    // The body is 10000 bytes, well over this limit. The part received before the cut is dropped,
    // so a caller never mistakes a fragment for the whole answer.
    request.maxBodyBytes = 4096;
    const WebResponse response = Fetch(request);
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.error, "answer larger than 4096 bytes");
    EXPECT_TRUE(response.body.empty());
}

TEST_F(WebClientTest, CompletionRunsOnTheMainThreadOnlyWhenAFrameRuns) {
    const auto mainThread = std::this_thread::get_id();
    int calls = 0;
    std::thread::id calledOn;
    client.Get(server.Url("/json/"), 10.0, [&](const WebResponse&) {
        ++calls;
        calledOn = std::this_thread::get_id();
    });
    // Waits without running a frame: the queue fills from the worker thread, and calls must still
    // be 0 at that point.
    ASSERT_TRUE(WaitUntil([&] { return queue.PendingCount() > 0; })) << "the worker never answered";
    EXPECT_EQ(calls, 0) << "an answer must wait for the frame";

    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, mainThread);
    // A second frame shows that the answer was taken out of the queue and is not delivered again.
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
    // The ftp address points at the test server itself, so a connection made by mistake would have
    // somewhere to arrive.
    for (const std::string& url :
         {std::string("file:///etc/passwd"), std::string("javascript:alert(1)"),
          "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/", std::string("")}) {
        SCOPED_TRACE(url);
        int calls = 0;
        WebResponse seen;
        client.Get(url, 10.0, [&](const WebResponse& response) {
            ++calls;
            seen = response;
        });
        // A refused address takes the same route as a real answer, through the queue and the next
        // frame. Callers can rely on Get returning before their callback runs.
        EXPECT_EQ(calls, 0) << "never answered from inside the call";
        runtime.RunFrame(1.0 / 60.0);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen.result, WebResult::ConnectionError);
        EXPECT_EQ(seen.error, "only http and https addresses can be requested");
        EXPECT_TRUE(seen.body.empty());
    }
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(WebClientTest, WithOutsideRequestsOffOnlyThisMachineIsAsked) {
    client.SetOutsideRequestsAllowed(false);
    const WebResponse local = FetchGet(server.Url("/json/"));
    EXPECT_EQ(local.result, WebResult::Success);

    const WebResponse outside = FetchGet("https://ipapi.co/json/");
    EXPECT_EQ(outside.result, WebResult::ConnectionError);
    EXPECT_EQ(outside.error, "outside requests are off in this run");

    // A local answer may move the request on to this machine, never elsewhere.
    const WebResponse moved = FetchGet(server.Url("/moved"));
    EXPECT_EQ(moved.statusCode, 200);
    const WebResponse sentOut = FetchGet(server.Url("/to-outside"));
    EXPECT_EQ(sentOut.result, WebResult::ProtocolError);
    EXPECT_EQ(sentOut.statusCode, 302);
    EXPECT_EQ(sentOut.error,
              "a redirect to https://ipapi.co/json/ is not followed: this run makes no outside "
              "requests");
    EXPECT_EQ(server.Received().size(), 4u);
}

TEST_F(WebClientTest, CancelledRequestNeverCallsBack) {
    int calls = 0;
    const WebRequestId held =
        client.Get(server.Url("/hold"), 10.0, [&](const WebResponse&) { ++calls; });
    bool otherDone = false;
    client.Get(server.Url("/json/"), 10.0, [&](const WebResponse&) { otherDone = true; });
    // Both requests must have reached the server first, so that Cancel meets one that is truly in
    // flight.
    ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 2; }));
    client.Cancel(held);
    client.Cancel(held);  // twice is harmless
    // The other request still counts, because no frame has run its callback yet.
    EXPECT_EQ(client.PendingCount(), 1u);
    // Lets the held answer go out after the cancellation; the ten extra frames below give a late
    // callback the chance to show itself.
    server.Release();
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return otherDone; }));
    for (int i = 0; i < 10; ++i) runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(calls, 0);
}

// Shutdown: the client goes while one request is outstanding and one answer is already waiting
// in the queue; neither may call back, and the destructor must return (worker joined).
TEST(WebClientShutdown, OutstandingRequestsAreCancelledWithoutCallbacks) {
    LocalHttpServer server(&Route);
    MainThreadQueue queue;
    Log log;
    int calls = 0;
    {
        auto owned = EngineTests::MakeWebClient(queue, log);
        WebClient& client = *owned;
        client.Get(server.Url("/hold"), 0.0, [&](const WebResponse&) { ++calls; });
        client.Get(server.Url("/json/"), 10.0, [&](const WebResponse&) { ++calls; });
        ASSERT_TRUE(
            WaitUntil([&] { return queue.PendingCount() == 1 && server.Received().size() == 2; }));
    }
    queue.OnInput();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(WebClientShutdown, RuntimeTearsDownAClientWithRequestsInFlight) {
    LocalHttpServer server(&Route);
    int calls = 0;
    {
        Runtime runtime;
        auto& queue = runtime.AddModule(std::make_unique<MainThreadQueue>());
        auto& client = runtime.AddModule(EngineTests::MakeWebClient(queue, runtime.GetLog()));
        for (int i = 0; i < 4; ++i) {
            client.Get(server.Url("/hold"), 0.0, [&](const WebResponse&) { ++calls; });
        }
        ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 4; }));
    }
    EXPECT_EQ(calls, 0);
}
