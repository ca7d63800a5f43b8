/*
 * Trims the buffer from its oldest end, as EventFlusher does after a replay.
 */
#include "integration/analytics/service/EventBuffer.h"

#include <algorithm>

namespace Integration::Analytics {

void EventBuffer::RemoveOldest(size_t count) {
    // Clamped to the size: removing 5 of 3 events just empties the buffer.
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(std::min(count, buffer.size())));
}

}  // namespace Integration::Analytics
