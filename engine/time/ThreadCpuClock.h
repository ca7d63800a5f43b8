#pragma once

namespace Engine {

/// CPU seconds the calling thread has used, for measuring where a frame's work goes (waits
/// and other threads do not count). Never feeds the game's clocks.
double ThreadCpuSeconds();

}  // namespace Engine
