#pragma once
#include <limits>

#include "engine/remote_settings/RemoteValueKind.h"

namespace Engine {

/// What a fetched document must hold under a key the game reads: a value of `kind` and, for a
/// number, one from `lowest` to `highest` (both included). A publisher's typo such as a negative
/// interval would otherwise reach the game as if it were meant.
struct RemoteValueRule {
    RemoteValueKind kind = RemoteValueKind::String;
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();

    /// A value of `kind`, of any size its type can hold.
    static RemoteValueRule Any(RemoteValueKind kind) { return {kind}; }
    /// A number of `kind` from `lowest` to `highest`.
    static RemoteValueRule Within(RemoteValueKind kind, double lowest, double highest) {
        return {kind, lowest, highest};
    }
};

}  // namespace Engine
