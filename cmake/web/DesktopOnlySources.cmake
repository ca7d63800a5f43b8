# Sources of the project that the browser build cannot compile yet, each with what it needs that
# the browser lacks or that Emscripten 3.1.6 (Debian's) does not have. The platform seams and
# the OpenGL ES renderer replace the first groups; the last group is portable code that needs a
# one-line change. Until then the web libraries leave these files out, and the build stays green.
set(LARKSPINDLE_DESKTOP_ONLY_SOURCES
  # Desktop GL through libepoxy's loader (<epoxy/gl.h>); the browser has WebGL 2 only, through
  # Emscripten's <GLES3/gl3.h>, and the back end still makes desktop-only GL calls.
  engine/render/gl/GlEffectPainter.cpp
  engine/render/gl/GlFrameTarget.cpp
  engine/render/gl/GlInstanceBuffer.cpp
  engine/render/gl/GlMeshCache.cpp
  engine/render/gl/GlRenderBackend.cpp
  engine/render/gl/GlShaderProgram.cpp
  engine/render/gl/GlShadowMap.cpp
  engine/render/gl/GlTextureCache.cpp
  engine/render/gl/GlUiPainter.cpp
  # The SDL window with a desktop GL 3.3 core context, epoxy, and dlopen/<link.h> to name the GL
  # driver; the browser's window is a canvas with a WebGL 2 context.
  engine/window/Window.cpp
  # The desktop's own loop: it owns the frame, paces it with a sleep (FramePacer) and includes the
  # GL back end; the browser calls one frame per animation frame instead.
  app/WindowedLoop.cpp
  # WebAddress parses addresses with libcurl's URL parser; the web client's transport is a seam
  # already, this is the part of the client that still needs libcurl.
  engine/net/WebAddress.cpp
  # FFmpeg's libraries, opened with dlopen; the browser decodes the banners' WebM in a video
  # element.
  engine/video/FfmpegLibrary.cpp
  engine/video/VideoDecoder.cpp
  # The balancing run's worker processes (posix_spawn and pipes); a page has one process.
  app/balance/WorkerProcesses.cpp
  # cpp-httplib's server on a thread of its own, for the local publisher server; a page cannot
  # listen on a socket.
  sdk/crosspromo/PublisherServerStandIn.cpp
  # Emscripten 3.1.6 ships libc++ 13, which lacks a few C++20 library parts the code uses:
  # std::from_chars for floating point (ScriptedTaps, CommandLine), std::bit_cast (AutoPlayer) and
  # std::ranges::find, find_if and count_if (the other four; std::find, std::find_if and
  # std::count_if say the same there).
  app/ScriptedTaps.cpp
  app/CommandLine.cpp
  game/autoplay/AutoPlayer.cpp
  engine/audio/SoundMixer.cpp
  # These include engine/input/InputSystem.h, whose one std::ranges::find (std::find there)
  # keeps them all out.
  engine/input/PointerScript.cpp
  engine/ui/AddUiModules.cpp
  engine/ui/EventSystem.cpp
  engine/window/WindowModule.cpp
  game/autoplay/AutoplayScreens.cpp
  app/showcase/ShowcaseBackNavigator.cpp
  app/showcase/RegisterShowcaseTypes.cpp
  # The browser's platform itself waits for the browser's side of the web-request seam (a
  # WebTransport on Emscripten's fetch); until then WebPlatform cannot be made, while its
  # address opener is built and tested.
  platform/web/WebPlatform.cpp
  platform/web/CreatePlatform.cpp
  library/quests/config/TriggerData.cpp
  library/quests/daily/DailyTaskDataProvider.cpp
  library/quests/notifications/ShowNotificationCommand.cpp
)
