#pragma once
#include <stdexcept>
#include <string>

namespace TorvaneCommon::SaveSystem {

/// Raised while reading a save file whose text is not a record of the expected type.
class SaveFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace TorvaneCommon::SaveSystem
