/*
 * Converts events to Firebase's typed parameters and logs them through the Firebase service, or
 * buffers them while it is not initialised. Init only subscribes to OnInitialize, whose handler
 * passes the buffer and this network to the flusher.
 */
#include "integration/analytics/networks/FirebaseAnalyticsNetwork.h"

#include <exception>
#include <type_traits>

#include "engine/core/Runtime.h"
#include "integration/analytics/networks/FirebaseService.h"
#include "integration/analytics/service/EventBuffer.h"
#include "integration/analytics/service/EventFlusher.h"

namespace Integration::Analytics {

namespace {

// The result can be shorter than the map: an int 3 becomes a 64-bit 3 and a float 0.5 a double
// 0.5, but a bool adds no entry. Null parameters give an empty list.
std::vector<Sdk::FirebaseParameter> ToFirebaseParameters(const SharedEventParameters& parameters) {
    std::vector<Sdk::FirebaseParameter> converted;
    if (!parameters) return converted;
    for (const auto& [key, value] : *parameters) {
        // The init-capture gives the key a name of its own, because C++17 does not let a lambda
        // capture a structured binding directly.
        std::visit(
            [&, &name = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // These are exact type matches made at compile time, so a bool does not slip into
                // the integer branch although it converts to int.
                if constexpr (std::is_same_v<T, std::string>) {
                    converted.push_back({name, v});
                } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
                    converted.push_back({name, static_cast<std::int64_t>(v)});
                } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                    converted.push_back({name, static_cast<double>(v)});
                }
                // Anything else, booleans included, has no Firebase type and is left out.
            },
            value);
    }
    return converted;
}

}  // namespace

FirebaseAnalyticsNetwork::FirebaseAnalyticsNetwork(EventBuffer& eventBuffer,
                                                   FirebaseService& firebaseService,
                                                   EventFlusher& eventFlusher,
                                                   Engine::Runtime& runtime)
    : eventBuffer(eventBuffer),
      firebaseService(firebaseService),
      eventFlusher(eventFlusher),
      log_(runtime.GetLog()) {}

void FirebaseAnalyticsNetwork::Init() {
    initialized_ = firebaseService.OnInitialize.Subscribe([this] { FlushFirebaseEvents(); });
}

void FirebaseAnalyticsNetwork::Track(const std::string& eventName,
                                     const SharedEventParameters& parameters) {
    try {
        const std::vector<Sdk::FirebaseParameter> converted = ToFirebaseParameters(parameters);
        if (firebaseService.IsFirebaseInitialized()) {
            firebaseService.LogEvent(eventName, converted);
        } else {
            // The original shared map is buffered rather than the converted list, since Track
            // takes that form and converts it itself.
            eventBuffer.Add(eventName, parameters);
        }
    } catch (const std::exception& error) {
        log_.Error("{}", error.what());
    }
}

void FirebaseAnalyticsNetwork::FlushFirebaseEvents() {
    // Being public, this can be called before initialisation, when Track would only buffer the
    // events again.
    if (firebaseService.IsFirebaseInitialized()) eventFlusher.FlushEvents(eventBuffer, *this);
}

}  // namespace Integration::Analytics
