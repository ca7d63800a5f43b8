/*
 * Picks a string literal, so callers never free the name.
 */
#include "engine/window/GraphicsApi.h"

namespace Engine {

const char* GraphicsApiName(GraphicsApi api) {
    return api == GraphicsApi::OpenGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

}  // namespace Engine
