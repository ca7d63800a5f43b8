/*
 * Checks the device model text and the network reachability verdict against tables of prepared
 * input. Each row passes a file or a list of interface descriptions to a static function, so the
 * machine's real product name and network play no part. Only the fallback model text depends on
 * the machine, and it is worked out here from the kernel.
 */
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "engine/platform/NetworkReachability.h"
#include "platform/desktop/DmiDeviceModel.h"
#include "tests/engine/support/TempFolder.h"

using namespace Engine;
using EngineTests::TempFolder;

namespace {

// Builds the expected fallback as system name, space and machine, for example "Linux x86_64".
std::string KernelNames() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

}  // namespace

TEST(DmiDeviceModel, ProductNameUnlessMissingOrAPlaceholder) {
    TempFolder folder;
    const struct {
        const char* what;
        const char* content;  // nullptr: no file
        std::string expected;
    } cases[] = {
        {"product name", "ThinkPad X1 Carbon Gen 9\n", "ThinkPad X1 Carbon Gen 9"},
        {"padded", "  Standard PC (Q35 + ICH9, 2009)  \n", "Standard PC (Q35 + ICH9, 2009)"},
        {"firmware placeholder", "To be filled by O.E.M.\n", KernelNames()},
        {"blank", "\n", KernelNames()},
        {"no file", nullptr, KernelNames()},
    };
    for (const auto& c : cases) {
        const auto file = folder / "product_name";
        // All rows share one path, so without this the row with no file would read the content of
        // the row before it.
        std::filesystem::remove(file);
        if (c.content) TempFolder::Write(file, c.content);
        EXPECT_EQ(Desktop::DmiDeviceModel::Read(file), c.expected) << c.what;
    }
}

TEST(ReachabilityProbe, OnlyALiveNonLoopbackInterfaceWithARoutableAddressCounts) {
    using Address = ReachabilityProbe::InterfaceAddress;
    // Only this entry meets every condition; the ones below each miss at least one. Designated
    // initializers must follow the order in which the fields are declared.
    const Address ethernet{.up = true, .running = true, .internet = true};
    const Address loopback{.up = true, .running = true, .loopback = true, .internet = true};
    const Address cableOut{.up = true, .running = false, .internet = true};
    const Address down{.up = false, .running = false, .internet = true};
    const Address linkLocalOnly{.up = true, .running = true, .internet = true, .linkLocal = true};
    const Address packetOnly{.up = true, .running = true, .internet = false};
    const struct {
        const char* what;
        std::vector<Address> addresses;
        NetworkReachability expected;
    } cases[] = {
        {"none", {}, NetworkReachability::NotReachable},
        {"loopback only", {loopback}, NetworkReachability::NotReachable},
        {"unplugged cable", {loopback, cableOut}, NetworkReachability::NotReachable},
        {"interface down", {down}, NetworkReachability::NotReachable},
        {"link-local only", {linkLocalOnly}, NetworkReachability::NotReachable},
        {"no IP address", {packetOnly}, NetworkReachability::NotReachable},
        {"ethernet", {loopback, ethernet}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReachabilityProbe::Classify(c.addresses), c.expected) << c.what;
    }
}
