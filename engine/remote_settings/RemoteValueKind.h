#pragma once

namespace Engine {

/// The type a remote settings key is read as; a fetched document must hold a value of that
/// type under the key (or no value) to be taken.
enum class RemoteValueKind { Float, Bool, Int, Long, String };

/// "a number", "true or false", ... for log lines.
const char* Describe(RemoteValueKind kind);

}  // namespace Engine
