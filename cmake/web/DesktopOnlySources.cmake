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
  # libcurl on a worker thread; the browser's fetch takes its place. WebAddress parses addresses
  # with libcurl's URL parser.
  engine/net/WebClient.cpp
  engine/net/WebAddress.cpp
  # FFmpeg's libraries, opened with dlopen; the browser decodes the banners' WebM in a video
  # element.
  engine/video/FfmpegLibrary.cpp
  engine/video/VideoDecoder.cpp
  # posix_spawn of xdg-open (and STDIN_FILENO without <unistd.h>); the browser opens a tab.
  engine/platform/AddressOpener.cpp
  # cpp-httplib's server on a thread of its own, for the local publisher server; a page cannot
  # listen on a socket.
  sdk/crosspromo/PublisherServerStandIn.cpp
  # Emscripten 3.1.6 ships libc++ 13, which lacks a few C++20 library parts the code uses:
  # std::from_chars for floating point (ScriptedTaps), std::bit_cast (AutoPlayer) and
  # std::ranges::find (the other three; std::find says the same there).
  app/ScriptedTaps.cpp
  game/autoplay/AutoPlayer.cpp
  library/quests/config/TriggerData.cpp
  library/quests/daily/DailyTaskDataProvider.cpp
  library/quests/notifications/ShowNotificationCommand.cpp
)
