#pragma once
#include <memory>
#include <thread>

#include "engine/net/WebTransport.h"
#include "engine/threading/MainThreadQueue.h"

namespace Desktop {

/// The desktop's web transport: libcurl on one worker thread of its own, driving every exchange
/// through one multi handle, each answer handed to the main-thread queue. Destroying it drops
/// every exchange still running and every answer still in the queue, and joins the worker
/// (which wakes up at once for it).
class CurlHttpTransport : public Engine::WebTransport {
  public:
    /// `queue` must outlive the transport.
    explicit CurlHttpTransport(Engine::MainThreadQueue& queue);
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    /// Where answers go.
    void SetAnswerSink(AnswerSink sink) override;
    /// Hands `request` to the worker.
    void Start(Engine::WebRequestId id, Engine::WebRequest request) override;
    /// Tells the worker to drop `id`; an answer already queued is dropped on arrival.
    void Cancel(Engine::WebRequestId id) override;

  private:
    struct Shared;
    class Worker;

    std::shared_ptr<Shared> shared_;
    // The sink as the worker's answers reach it: they hold it weakly, so answers still in the
    // queue when the transport is gone find nothing to call.
    std::shared_ptr<AnswerSink> sink_;
    std::thread worker_;
};

}  // namespace Desktop
