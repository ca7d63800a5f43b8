#pragma once

namespace Integration::RemoteConfig {

/// Marks an options record as filled from the remote settings (a base of the record). The
/// monitor does not look for it; it tells a reader what the record is for.
struct RemoteOptionsAttribute {};

}  // namespace Integration::RemoteConfig
