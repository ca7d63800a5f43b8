#pragma once
#include <stdexcept>
#include <string>

namespace TorvaneCommon::Shop {

/// A shop asked for something its content lacks (a good without a description, a category
/// without goods).
class ShopError : public std::runtime_error {
  public:
    explicit ShopError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace TorvaneCommon::Shop
