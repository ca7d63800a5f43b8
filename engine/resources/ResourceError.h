#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// A designer file that cannot be loaded: missing, malformed, or naming an unknown type or field.
/// The message names the file and the offending name.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
