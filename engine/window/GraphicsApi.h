#pragma once

namespace Engine {

/// The graphics API the window's context speaks: desktop OpenGL 3.3 core, or OpenGL ES 3.0 (the
/// API of phones and, as WebGL 2, of browsers).
enum class GraphicsApi { OpenGl, OpenGlEs };

/// The API's name as the log and error messages say it ("OpenGL 3.3 core", "OpenGL ES 3.0").
const char* GraphicsApiName(GraphicsApi api);

}  // namespace Engine
