#include <gtest/gtest.h>

#include <string>

#include "library/common/FrameEventsBroadcaster.h"

using TorvaneCommon::Common::FrameEventsBroadcaster;

TEST(FrameEventsBroadcaster, EachDriverCallRaisesOnlyItsOwnEvent) {
    FrameEventsBroadcaster broadcaster;
    std::string heard;
    broadcaster.OnTick.Add([&] { heard += "T"; });
    broadcaster.OnLateTick.Add([&] { heard += "L"; });
    broadcaster.OnFixedTick.Add([&] { heard += "F"; });
    broadcaster.OnDispose.Add([&] { heard += "D"; });

    broadcaster.Tick();
    broadcaster.FixedTick();
    broadcaster.Tick();
    broadcaster.LateTick();
    broadcaster.Dispose();
    EXPECT_EQ(heard, "TFTLD");
}
