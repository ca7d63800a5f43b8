#pragma once

namespace Integration::RemoteConfig {

/// What an options refresh tells its listeners besides the sender: nothing yet.
struct OptionsUpdateArgs {};

}  // namespace Integration::RemoteConfig
