#pragma once
#include <stdexcept>
#include <string>

namespace TorvaneCommon::SaveSystem {

/// The save container's own failures: a type registered twice or missing, a record that
/// cannot be written.
class SaveSystemError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace TorvaneCommon::SaveSystem
