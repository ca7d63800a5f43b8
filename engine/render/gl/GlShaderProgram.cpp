/*
 * Builds a GL program from two shader bodies and then feeds its uniforms by name. The constructor
 * compiles, links and records the active uniforms in a table, setting aside those whose names mark
 * them as shader globals. Set looks names up in that table, while ApplyGlobals walks the set-aside
 * list and picks a value source from each uniform's GLSL type. Both write to whichever program is
 * current, so Use must come first.
 */
#include "engine/render/gl/GlShaderProgram.h"

#include <cctype>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

#include "engine/render/ShaderGlobals.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlTextureCache.h"

namespace Engine {

namespace {

// Returns a shader object the caller owns. On failure the log is read before the object is
// deleted, since the log goes with it; a log over 2047 characters is cut short.
GLuint Compile(GLenum stage, const std::string& text, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error("shader " + name + " does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(const char* vertexBody, const char* fragmentBody, std::string name,
                                 std::string_view defines)
    : name_(std::move(name)) {
    const bool es = GlApi::CurrentContextIsEs();
    const GLuint vertex =
        Compile(GL_VERTEX_SHADER, GlShaderSources::Compose(es, defines, vertexBody), name_);
    const GLuint fragment =
        Compile(GL_FRAGMENT_SHADER, GlShaderSources::Compose(es, defines, fragmentBody), name_);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only flagged for deletion here; GL frees them once the program that
    // holds them is deleted, so the destructor has just the program to release.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        glDeleteProgram(program_);
        throw std::runtime_error("shader " + name_ + " does not link: " + log);
    }
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    // Only uniforms the linker kept are listed, so one that a define removes or that no stage uses
    // gets no entry.
    for (GLint i = 0; i < count; ++i) {
        char uniformName[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof uniformName, nullptr, &size,
                           &type, uniformName);
        const Uniform uniform{glGetUniformLocation(program_, uniformName), type};
        uniforms_[uniformName] = uniform;
        // The order of this list also decides which texture unit each global sampler receives in
        // ApplyGlobals.
        if (IsGlobalName(uniformName)) globals_.emplace_back(uniformName, uniform);
    }
}

GlShaderProgram::~GlShaderProgram() {
    glDeleteProgram(program_);
}

// GL silently ignores writes to location -1, so callers can set a uniform that this variant of the
// program lacks.
GLint GlShaderProgram::Location(std::string_view name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? -1 : it->second.location;
}

void GlShaderProgram::Set(std::string_view name, int value) const {
    glUniform1i(Location(name), value);
}
void GlShaderProgram::Set(std::string_view name, float value) const {
    glUniform1f(Location(name), value);
}
void GlShaderProgram::Set(std::string_view name, const Vector2& value) const {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void GlShaderProgram::Set(std::string_view name, const Vector3& value) const {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void GlShaderProgram::Set(std::string_view name, const Vector4& value) const {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void GlShaderProgram::Set(std::string_view name, const Matrix4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlShaderProgram::Set(std::string_view name, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

// "_FogStart" passes by its underscore and "SCREENSPACE_FOG" by holding just capitals, digits and
// underscores; "uView" fails at its first letter. A renderer uniform named in capitals would be
// overwritten by ApplyGlobals.
bool GlShaderProgram::IsGlobalName(const std::string& name) {
    if (name.empty()) return false;
    if (name.front() == '_') return true;
    for (char c : name) {
        if (!(std::isupper(static_cast<unsigned char>(c)) ||
              std::isdigit(static_cast<unsigned char>(c)) || c == '_')) {
            return false;
        }
    }
    return true;
}

void GlShaderProgram::ApplyGlobals(const ShaderGlobals& globals, const ShaderGlobals& fallbacks,
                                   GlTextureCache& textures, int firstTextureUnit) const {
    const auto number = [&](const std::string& name) {
        return globals.HasFloat(name) ? globals.GetFloat(name) : fallbacks.GetFloat(name);
    };
    // A colour wins over a vector of the same name, and anything set in the globals wins over both
    // kinds of fallback.
    const auto vector = [&](const std::string& name) {
        if (globals.HasColor(name)) return globals.GetColor(name).ToVector();
        if (globals.HasVector(name)) return globals.GetVector(name);
        if (fallbacks.HasColor(name)) return fallbacks.GetColor(name).ToVector();
        return fallbacks.GetVector(name);
    };
    int unit = firstTextureUnit;
    for (const auto& [name, uniform] : globals_) {
        switch (uniform.type) {
            case GL_FLOAT:
                glUniform1f(uniform.location, number(name));
                break;
            case GL_INT:
            case GL_BOOL: {
                // A float under this name in either set makes it a number, rounded to an integer.
                // Otherwise the keyword state decides, so a float fallback hides a keyword of the
                // same name.
                const bool isNumber = globals.HasFloat(name) || fallbacks.HasFloat(name);
                const int value = isNumber ? Math::RoundToInt(number(name))
                                           : (globals.IsKeywordEnabled(name) ? 1 : 0);
                glUniform1i(uniform.location, value);
                break;
            }
            case GL_FLOAT_VEC4:
                glUniform4fv(uniform.location, 1, glm::value_ptr(vector(name)));
                break;
            case GL_FLOAT_VEC3: {
                const Vector3 value(vector(name));
                glUniform3fv(uniform.location, 1, glm::value_ptr(value));
                break;
            }
            case GL_SAMPLER_2D: {
                // Each sampler gets its own unit: starting at 2, two samplers take 2 and 3. Units
                // from the first one up must therefore be free of textures the caller still needs.
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, textures.Get(globals.GetTexture(name)));
                glUniform1i(uniform.location, unit);
                ++unit;
                break;
            }
            default:
                break;
        }
    }
    // Leaves unit 0 active, so a later bind that selects no unit does not replace a global
    // texture.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine
