#pragma once
// Every GL call of the engine reaches GL through this header: a platform that supplies GL its
// own way (the browser's WebGL headers) changes only this include.
#include <epoxy/gl.h>

namespace Engine::GlApi {

/// Whether the current context speaks OpenGL ES 3.0 (and GLSL ES) rather than desktop GL.
inline bool CurrentContextIsEs() {
    return !epoxy_is_desktop_gl();
}

}  // namespace Engine::GlApi
