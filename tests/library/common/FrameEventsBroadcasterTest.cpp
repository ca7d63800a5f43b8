/*
 * Binds the broadcaster into a container under its frame interfaces, drives the container by hand,
 * and records one letter per event to show which drive raised what and in which order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "library/common/FrameEventsBroadcaster.h"

using TorvaneCommon::Common::FrameEventsBroadcaster;

TEST(FrameEventsBroadcaster, EachContainerDriveRaisesOnlyItsOwnEvent) {
    Engine::Runtime runtime;
    // Declared outside the block because the last letter is appended while the container is being
    // destroyed.
    std::string heard;
    {
        Engine::DiContainer container(runtime, &runtime.CreateScene("Test"));
        container
            .BindInterfacesAndSelfTo<FrameEventsBroadcaster, Engine::ITickable,
                                     Engine::ILateTickable, Engine::IFixedTickable,
                                     Engine::IDisposable>()
            .AsSingle();
        container.FinishInstall();
        auto& broadcaster = container.Resolve<FrameEventsBroadcaster>();
        broadcaster.OnTick.Add([&] { heard += "T"; });
        broadcaster.OnLateTick.Add([&] { heard += "L"; });
        broadcaster.OnFixedTick.Add([&] { heard += "F"; });
        broadcaster.OnDispose.Add([&] { heard += "D"; });

        // Two ticks around a fixed tick, then a late tick, give TFTL; the end of the block
        // destroys the container and adds D.
        container.Tick();
        container.FixedTick();
        container.Tick();
        container.LateTick();
    }
    EXPECT_EQ(heard, "TFTLD");
}
