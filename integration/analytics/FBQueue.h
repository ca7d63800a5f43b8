#pragma once
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "sdk/analytics/EventValue.h"

namespace Sdk {
class FacebookSdk;
}

namespace Integration::Analytics {

/// The Facebook road of the game's events. Events reported before the Facebook SDK has
/// finished starting wait in a first-in first-out queue (with a copy of their parameters) and
/// are logged, oldest first, in the first frame after it is ready. Its state is class-wide:
/// events are reported from anywhere through the static ReportEvent.
class FBQueue : public Engine::Component {
  public:
    /// Logs the event at once when the SDK is ready, otherwise queues a copy.
    static void ReportEvent(const std::string& s, const Sdk::EventParameters& eventParamsParams);
    /// Events waiting for the SDK.
    static size_t QueuedCount() { return _queue.size(); }

    /// Starts the Facebook SDK; its completion marks the queue ready.
    void Awake() override;
    /// Drains the queue once the SDK is ready.
    void Update() override;
    /// Forgets the SDK this component started (it goes with the runtime).
    void OnDestroy() override;

  private:
    struct CustomEventInfo {
        std::string name;
        Sdk::EventParameters dict;
    };

    static inline std::deque<CustomEventInfo> _queue;
    static inline bool _inited = false;
    static inline Sdk::FacebookSdk* sdk_ = nullptr;
};

}  // namespace Integration::Analytics
