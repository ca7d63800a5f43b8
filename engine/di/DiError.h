#pragma once
#include <stdexcept>

namespace Engine {

/// A binding that cannot be made or resolved; the message names the type.
class DiError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
