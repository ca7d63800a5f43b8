#pragma once
#include <string>
#include <vector>

#include "integration/analytics/service/IAnalyticsNetwork.h"

namespace Integration::Analytics {

/// Events a network keeps while its SDK is not ready, in arrival order. Each owner has its own
/// (the binding is transient); there is no size limit.
class EventBuffer {
  public:
    /// One held event: its name and the sender's own parameter map.
    struct HolderItem {
        std::string EventName;
        SharedEventParameters Parameters;
    };

    /// Appends an event.
    void Add(const std::string& eventName, const SharedEventParameters& parameters) {
        buffer.push_back({eventName, parameters});
    }
    /// Forgets every held event.
    void ClearBuffer() { buffer.clear(); }
    /// The held events, oldest first.
    const std::vector<HolderItem>& Buffer() const { return buffer; }
    /// Removes the `count` oldest events.
    void RemoveOldest(size_t count);

  private:
    std::vector<HolderItem> buffer;
};

}  // namespace Integration::Analytics
