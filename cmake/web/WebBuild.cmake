# The browser build (the web preset): the project's libraries compiled with Emscripten against
# Bullet, SDL2, FreeType and SDL2_ttf built from Debian's sources (tools/web/build-deps.sh) and the
# header-only libraries of the desktop build. Sources that only a desktop can compile are listed,
# with the reason, in DesktopOnlySources.cmake; the platform seams will take their place.
if(NOT EXISTS "${LARKSPINDLE_WEB_DEPS}")
  message(FATAL_ERROR "no web libraries at ${LARKSPINDLE_WEB_DEPS}: run tools/web/setup.sh")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/HostHeaders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DesktopOnlySources.cmake)

# New library versions land in a new cache folder: what the last configure found in the old one
# is forgotten, so it is looked up again.
get_filename_component(_web_deps_real "${LARKSPINDLE_WEB_DEPS}" REALPATH)
if(DEFINED CACHE{LARKSPINDLE_WEB_DEPS_FOUND_IN} AND NOT LARKSPINDLE_WEB_DEPS_FOUND_IN STREQUAL _web_deps_real)
  get_cmake_property(_cached CACHE_VARIABLES)
  foreach(variable IN LISTS _cached)
    string(FIND "${${variable}}" "${LARKSPINDLE_WEB_DEPS_FOUND_IN}" at)
    if(NOT at EQUAL -1)
      unset(${variable} CACHE)
    endif()
  endforeach()
endif()
set(LARKSPINDLE_WEB_DEPS_FOUND_IN "${_web_deps_real}" CACHE INTERNAL "")

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(Bullet REQUIRED)
# Every library must be the one built from Debian's sources, never one of Emscripten's ports.
foreach(found IN ITEMS "${SDL2_DIR}" "${SDL2_ttf_DIR}" "${BULLET_INCLUDE_DIR}")
  get_filename_component(found_real "${found}" REALPATH)
  string(FIND "${found_real}" "${_web_deps_real}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${found} is not under ${LARKSPINDLE_WEB_DEPS}")
  endif()
endforeach()

# Standard headers that Emscripten's libc++ 13 names differently (see the files in compat/).
add_library(libcxx_compat INTERFACE)
target_include_directories(libcxx_compat SYSTEM INTERFACE ${CMAKE_CURRENT_LIST_DIR}/compat)
# clang 14 reminds at every coroutine that libc++ 13's traits live in std::experimental: known.
target_compile_options(libcxx_compat INTERFACE -Wno-deprecated-experimental-coroutine)

set(LARKSPINDLE_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
# The shared library reports its own failures as exceptions, so they must be catchable here too
# (Emscripten's default turns every throw into an abort). Coroutines that resume one another
# hand over by a tail call, which WebAssembly has as a feature of its own (every current browser).
set(LARKSPINDLE_WEB_FLAGS -fexceptions -mtail-call)

# Same folders and dependencies as the desktop areas, less the sources only a desktop compiles.
function(larkspindle_web_area name)
  cmake_parse_arguments(AREA "" "FOLDER" "DEPS" ${ARGN})
  if(NOT AREA_FOLDER)
    set(AREA_FOLDER ${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${AREA_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(desktop_only IN LISTS LARKSPINDLE_DESKTOP_ONLY_SOURCES)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${desktop_only})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${LARKSPINDLE_WARNINGS})
  target_compile_options(${name} PUBLIC ${LARKSPINDLE_WEB_FLAGS})
  target_link_options(${name} PUBLIC ${LARKSPINDLE_WEB_FLAGS})
  target_link_libraries(${name} PUBLIC ${AREA_DEPS})
endfunction()

larkspindle_web_area(engine DEPS host_headers libcxx_compat SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static
  ${BULLET_LIBRARIES})
target_include_directories(engine SYSTEM PUBLIC ${BULLET_INCLUDE_DIRS})
target_compile_definitions(engine PUBLIC GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
  LARKSPINDLE_VERSION="${PROJECT_VERSION}")
# The browser's side of the platform seams, where the desktop build has platform/desktop.
larkspindle_web_area(platform_web FOLDER platform/web DEPS engine)
add_library(larkspindle_platform ALIAS platform_web)
larkspindle_web_area(sdk DEPS engine)
larkspindle_web_area(library DEPS engine)
larkspindle_web_area(integration DEPS library sdk)
larkspindle_web_area(game DEPS integration library sdk engine)
larkspindle_web_area(app DEPS game integration library sdk larkspindle_platform engine)

# Tests of the browser's side of the seams that need no browser: they run in Node.js, the
# toolchain's test emulator, against a fake of the page's window.
enable_testing()
add_executable(tests_platform_web tests/platform/web/BrowserAddressOpenerTest.cpp)
target_compile_options(tests_platform_web PRIVATE ${LARKSPINDLE_WARNINGS})
target_link_libraries(tests_platform_web PRIVATE platform_web engine)
# One file: Node.js 20's fetch cannot read the wasm beside it by path, as this runtime tries.
target_link_options(tests_platform_web PRIVATE -sSINGLE_FILE=1
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/tests/platform/web/FakeBrowserWindow.js")
add_test(NAME BrowserAddressOpener.OpensOnlyWebAddressesInANewTabCutOffFromThePage
  COMMAND tests_platform_web)
