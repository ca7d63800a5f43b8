#pragma once
#include <stdexcept>

namespace TorvaneCommon::Quest {

/// The quest module's own failures, each with its fixed message ("Not found data from daily
/// task : 7"). Nothing inside the module catches them.
class QuestError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace TorvaneCommon::Quest
