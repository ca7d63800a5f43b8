/*
 * Builds the process-wide agent on the first call and returns that same object afterwards.
 */
#include "sdk/ads/IronSource.h"

namespace Sdk {

IronSourceAgent& IronSource::Agent() {
    static IronSourceAgent agent;
    return agent;
}

}  // namespace Sdk
