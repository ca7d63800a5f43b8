#pragma once
// Counts the heap allocations the calling thread makes through operator new. The test
// executable's operator new (AllocationCounter.cpp) feeds it; other threads do not disturb a
// count.
#include <cstdint>

namespace TestSupport {

/// Allocations made by this thread so far.
std::uint64_t AllocationsOnThisThread();

/// Allocations this thread makes while it lives.
class AllocationCount {
  public:
    AllocationCount() : start_(AllocationsOnThisThread()) {}
    std::uint64_t Made() const { return AllocationsOnThisThread() - start_; }

  private:
    std::uint64_t start_;
};

}  // namespace TestSupport
