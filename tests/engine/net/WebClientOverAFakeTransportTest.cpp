#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"
#include "engine/threading/MainThreadQueue.h"
#include "tests/engine/support/FakeWebTransport.h"

using namespace Engine;
using EngineTests::FakeWebTransport;

namespace {

/// A client whose transport answers from a table, a frame after each request.
struct FakeClient {
    FakeClient() {
        auto owned = std::make_unique<FakeWebTransport>(queue);
        transport = owned.get();
        client = &runtime.AddModule(
            std::make_unique<WebClient>(queue, runtime.GetLog(), std::move(owned)));
    }
    Runtime runtime;
    MainThreadQueue& queue = runtime.AddModule(std::make_unique<MainThreadQueue>());
    FakeWebTransport* transport = nullptr;
    WebClient* client = nullptr;
};

}  // namespace

// The rules are the client's, whatever carries the exchanges: a redirect is one more hop a
// frame later, and only the final 200 arrives with its body.
TEST(WebClientOverAFakeTransport, FollowsRedirectsHopByHopAndJudgesTheFinalAnswer) {
    FakeClient fake;
    fake.transport->Answer("http://promo.test/a", 302, "{\"coins\":9}", "http://promo.test/b");
    fake.transport->Answer("http://promo.test/b", 200, "banner");
    fake.transport->Answer("http://promo.test/moved-away", 301, "", "file:///etc/passwd");
    std::optional<WebResponse> good;
    std::optional<WebResponse> refused;
    fake.client->Get("http://promo.test/a", 5.0, [&](const WebResponse& r) { good = r; });
    fake.client->Get("http://promo.test/moved-away", 5.0,
                     [&](const WebResponse& r) { refused = r; });
    EXPECT_FALSE(good) << "never answered inside the call";

    fake.runtime.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(good) << "the redirect costs a frame";
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, WebResult::ProtocolError);
    EXPECT_EQ(refused->statusCode, 301);

    fake.runtime.RunFrame(1.0 / 60.0);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->result, WebResult::Success);
    EXPECT_EQ(good->body, "banner");
    EXPECT_EQ(fake.transport->Asked(),
              (std::vector<std::string>{"http://promo.test/a", "http://promo.test/moved-away",
                                        "http://promo.test/b"}));
    EXPECT_EQ(fake.client->PendingCount(), 0u);
}

TEST(WebClientOverAFakeTransport, ACancelledRequestNeverCallsBackAlsoBetweenHops) {
    FakeClient fake;
    fake.transport->Answer("http://promo.test/a", 307, "", "http://promo.test/b");
    fake.transport->Answer("http://promo.test/b", 200, "late");
    int calls = 0;
    const WebRequestId id =
        fake.client->Get("http://promo.test/a", 5.0, [&](const WebResponse&) { ++calls; });
    fake.runtime.RunFrame(1.0 / 60.0);  // the first hop answered, the second is on its way
    fake.client->Cancel(id);
    for (int i = 0; i < 3; ++i) fake.runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fake.client->PendingCount(), 0u);
}
