#pragma once

namespace Integration::Analytics {

/// Keys of the service road's common parameters, in the order every event carries them.
struct Parameters {
    /// Milliseconds since 1970 UTC: now, or for "session_end" the moment focus was lost.
    static constexpr const char* EventTimestamp = "event_timestamp";
    static constexpr const char* AppVersion = "app_version";
    static constexpr const char* DeviceModel = "device_model";
    static constexpr const char* DeviceOs = "device_os";
    /// The advertising identifier, "n/a" before it is known, "user_forbid" without consent.
    static constexpr const char* DeviceIdfa = "device_IDFA";
    static constexpr const char* Country = "country";
    /// Milliseconds since 1970 UTC at installation.
    static constexpr const char* OpenTimestamp = "open_timestamp";
    static constexpr const char* SessionId = "session_id";
    static constexpr const char* SecsInGame = "secs_in_game";
};

}  // namespace Integration::Analytics
