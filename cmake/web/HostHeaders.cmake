# The header-only libraries come from the same Debian packages as on desktop. Emscripten has a
# sysroot of its own, so /usr/include itself must not be searched (its C library headers are
# glibc's): each library's folder is linked into a folder of its own that the build searches.
set(LARKSPINDLE_HOST_INCLUDE "/usr/include" CACHE PATH "where Debian installs the header-only libraries")
set(_host_headers_dir "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${_host_headers_dir}")
foreach(folder nlohmann fmt spdlog glm CLI stb)
  if(NOT EXISTS "${LARKSPINDLE_HOST_INCLUDE}/${folder}")
    message(FATAL_ERROR "${LARKSPINDLE_HOST_INCLUDE}/${folder} is missing: run tools/web/setup.sh")
  endif()
  file(CREATE_LINK "${LARKSPINDLE_HOST_INCLUDE}/${folder}" "${_host_headers_dir}/${folder}" SYMBOLIC)
endforeach()

add_library(host_headers INTERFACE)
target_include_directories(host_headers SYSTEM INTERFACE "${_host_headers_dir}")
# fmt and spdlog are compiled libraries on desktop; here their header-only forms stand in.
target_compile_definitions(host_headers INTERFACE FMT_HEADER_ONLY)
