#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebTransport.h"
#include "engine/threading/MainThreadQueue.h"

namespace EngineTests {

/// A web transport with no network: each request is answered a frame later (through the
/// main-thread queue) from a table of answers by address, "404 Not Found" for the rest.
class FakeWebTransport : public Engine::WebTransport {
  public:
    /// `queue` must outlive the transport.
    explicit FakeWebTransport(Engine::MainThreadQueue& queue) : queue_(queue) {}

    /// Answers `url` with `status` and `body`; a redirect sends to `location`.
    void Answer(const std::string& url, long status, std::string body, std::string location = {}) {
        Engine::WebResponse answer;
        answer.result = Engine::WebResult::Success;
        answer.statusCode = status;
        answer.statusText = status == 200 ? "OK" : "Status";
        answer.body = std::move(body);
        answer.redirectUrl = std::move(location);
        answers_[url] = std::move(answer);
    }
    /// The addresses asked, in order.
    const std::vector<std::string>& Asked() const { return asked_; }

    void SetAnswerSink(AnswerSink sink) override { *sink_ = std::move(sink); }
    void Start(Engine::WebRequestId id, Engine::WebRequest request) override {
        asked_.push_back(request.url);
        Engine::WebResponse answer;
        if (auto found = answers_.find(request.url); found != answers_.end()) {
            answer = found->second;
        } else {
            answer.result = Engine::WebResult::Success;
            answer.statusCode = 404;
            answer.statusText = "Not Found";
        }
        queue_.Post([sink = std::weak_ptr<AnswerSink>(sink_), cancelled = cancelled_, id,
                     answer = std::move(answer)] {
            const auto alive = sink.lock();
            if (alive && !cancelled->contains(id)) (*alive)(id, answer);
        });
    }
    void Cancel(Engine::WebRequestId id) override { cancelled_->insert(id); }

  private:
    Engine::MainThreadQueue& queue_;
    std::map<std::string, Engine::WebResponse> answers_;
    std::vector<std::string> asked_;
    std::shared_ptr<AnswerSink> sink_ = std::make_shared<AnswerSink>();
    std::shared_ptr<std::set<Engine::WebRequestId>> cancelled_ =
        std::make_shared<std::set<Engine::WebRequestId>>();
};

}  // namespace EngineTests
