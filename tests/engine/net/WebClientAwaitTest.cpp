#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/threading/MainThreadQueue.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/LocalHttpServer.h"
#include "tests/engine/support/DesktopWebClient.h"

using namespace Engine;
using EngineTests::LocalHttpServer;
using EngineTests::RunFramesUntil;

namespace {

// The trailing true on /hold keeps that answer back, so the request stays outstanding.
LocalHttpServer::Answer Route(const LocalHttpServer::Request& request) {
    if (request.target == "/json/") return {200, "OK", R"({"countryCode":"DE"})"};
    if (request.target == "/hold") return {200, "OK", "late", {}, true};
    return {500, "Internal Server Error", "oops"};
}

// The target of out must outlive the routine, which writes to it when it resumes, possibly many
// frames later.
Task<> FetchInto(Awaitable<WebResponse> answer, std::optional<WebResponse>* out) {
    *out = co_await answer;
}

class WebClientAwaitTest : public ::testing::Test {
  protected:
    LocalHttpServer server{&Route};
    Runtime runtime;
    MainThreadQueue& queue = runtime.AddModule(std::make_unique<MainThreadQueue>());
    CoroutineScheduler& scheduler =
        runtime.AddModule(std::make_unique<CoroutineScheduler>(runtime));
};

}  // namespace

TEST_F(WebClientAwaitTest, RoutinesAwaitTheAnswer) {
    auto& client = runtime.AddModule(EngineTests::MakeWebClient(queue, runtime.GetLog()));
    std::optional<WebResponse> good;
    std::optional<WebResponse> bad;
    scheduler.StartRoutine(FetchInto(client.GetAsync(server.Url("/json/"), 5.0), &good));
    scheduler.StartRoutine(FetchInto(client.GetAsync(server.Url("/other"), 5.0), &bad));
    EXPECT_FALSE(good) << "the routine waits for the answer";

    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return good && bad; }));
    EXPECT_EQ(good->statusCode, 200);
    EXPECT_EQ(good->body, R"({"countryCode":"DE"})");
    EXPECT_EQ(bad->result, WebResult::ProtocolError);
    EXPECT_EQ(bad->statusText, "Internal Server Error");
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(WebClientAwaitTest, ShutdownAnswersAwaitingRoutinesWithACancellation) {
    auto client = EngineTests::MakeWebClient(queue, runtime.GetLog());
    std::optional<WebResponse> answer;
    scheduler.StartRoutine(FetchInto(client->GetAsync(server.Url("/hold"), 0.0), &answer));
    ASSERT_TRUE(EngineTests::WaitUntil([&] { return server.Received().size() == 1; }));

    client.reset();
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer->result, WebResult::ConnectionError);
    EXPECT_EQ(answer->error, "cancelled: the web client shut down");
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}
