#include "integration/analytics/service/EventFlusher.h"

#include "integration/analytics/service/EventBuffer.h"

namespace Integration::Analytics {

void EventFlusher::FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network) {
    // The count is taken first and items are read by index: a network that is still not ready
    // adds to this very buffer while it is replayed.
    const size_t held = buffer.Buffer().size();
    for (size_t i = 0; i < held; ++i) {
        const EventBuffer::HolderItem item = buffer.Buffer()[i];
        network.Track(item.EventName, item.Parameters);
    }
    buffer.RemoveOldest(held);
}

}  // namespace Integration::Analytics
