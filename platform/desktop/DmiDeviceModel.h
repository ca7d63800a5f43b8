#pragma once
#include <filesystem>
#include <string>

namespace Desktop {

/// The device model text that analytics report, read from the machine's DMI tables.
class DmiDeviceModel {
  public:
    /// Where Linux publishes the board's product name.
    static constexpr const char* ProductNameFile = "/sys/devices/virtual/dmi/id/product_name";

    /// The product name in `productNameFile` when it holds a real one; otherwise the kernel's
    /// system and machine names ("Linux x86_64").
    static std::string Read(const std::filesystem::path& productNameFile = ProductNameFile);
};

}  // namespace Desktop
