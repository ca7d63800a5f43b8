#pragma once

namespace Integration::Analytics {

class EventBuffer;
class IAnalyticsNetwork;

/// Replays a buffer into a network once the network's SDK is ready.
class EventFlusher {
  public:
    /// Tracks every held event on `network`, oldest first, then removes them from `buffer`.
    /// When a Track fails the error goes to the caller and the buffer keeps every event.
    /// Events that arrive in the buffer while it is replayed stay for the next flush.
    void FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network);
};

}  // namespace Integration::Analytics
