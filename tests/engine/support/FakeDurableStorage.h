#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DurableStorage.h"

namespace EngineTests {

/// Storage like a browser's: files are replaced on the disk at once, but a flush only reports
/// at the start of the next frame (or when the test says so), and can be made to fail.
class FakeDurableStorage : public Engine::DurableStorage {
  public:
    std::string Replace(const std::filesystem::path& target, std::string_view content) override {
        replaced.push_back(target.filename().string());
        return Engine::AtomicFile::Write(target, content);
    }
    void Flush(Flushed flushed) override { waiting_.push_back(std::move(flushed)); }
    void OnFrameBegin() override { CompleteFlushes(); }

    /// Reports every flush asked so far, with `failure` (empty: they held).
    void CompleteFlushes(const std::string& failure = {}) {
        std::vector<Flushed> due = std::move(waiting_);
        waiting_.clear();
        for (Flushed& flushed : due) {
            ++completed;
            if (flushed) flushed(failure);
        }
    }
    /// Flushes asked that have not reported yet.
    std::size_t Waiting() const { return waiting_.size(); }

    /// Names of the files replaced, in order.
    std::vector<std::string> replaced;
    /// Flushes that have reported.
    int completed = 0;

  private:
    std::vector<Flushed> waiting_;
};

}  // namespace EngineTests
