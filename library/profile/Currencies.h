#pragma once
#include <string>

namespace TorvaneCommon::UserProfile {

/// Names of the wallet's currencies, which are inventory entries keyed by these names.
struct Currencies {
    static inline const std::string COINS = "coins";
    static inline const std::string KEYS = "keys";
    /// Not a balance: marks goods unlocked through the host's reward manager.
    static inline const std::string REWARD = "reward";
};

}  // namespace TorvaneCommon::UserProfile
