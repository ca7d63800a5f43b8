# The browser build's toolchain: Debian's Emscripten with the libraries that tools/web/build-deps.sh
# built from Debian's sources. Emscripten's own toolchain searches only its find root, so the
# prefix of those libraries joins it, ahead of Emscripten's sysroot: that sysroot carries an SDL2
# package file that would switch on the SDL2 port, which downloads its sources.
set(LARKSPINDLE_WEB_DEPS "${CMAKE_CURRENT_LIST_DIR}/../../build/web-deps/prefix"
    CACHE PATH "prefix of the libraries built for WebAssembly by tools/web/build-deps.sh")
set(LARKSPINDLE_EMSCRIPTEN_ROOT "/usr/share/emscripten"
    CACHE PATH "Emscripten's folder (Debian's package installs it here)")
# try_compile projects read the toolchain again; they need the same two folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LARKSPINDLE_WEB_DEPS LARKSPINDLE_EMSCRIPTEN_ROOT)

include("${LARKSPINDLE_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

get_filename_component(_larkspindle_web_deps "${LARKSPINDLE_WEB_DEPS}" REALPATH)
list(PREPEND CMAKE_FIND_ROOT_PATH "${_larkspindle_web_deps}")
list(PREPEND CMAKE_PREFIX_PATH "${_larkspindle_web_deps}")
