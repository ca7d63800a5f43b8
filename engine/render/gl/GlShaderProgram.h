#pragma once
#include "engine/render/gl/GlApi.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {

class ShaderGlobals;
class GlTextureCache;

/// A linked GLSL program and the uniforms it declares. Needs a current GL context for its
/// whole life.
class GlShaderProgram {
  public:
    /// Compiles and links the two stage bodies (sources without a version line) for the current
    /// context's API, with `defines` in front of both; throws std::runtime_error with the
    /// driver's message on failure (the sources are ours, so that is a programming error).
    GlShaderProgram(const char* vertexBody, const char* fragmentBody, std::string name,
                    std::string_view defines = {});
    ~GlShaderProgram();
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;

    GLuint Id() const { return program_; }
    /// Makes this the current program.
    void Use() const { glUseProgram(program_); }
    /// Location of an active uniform, or -1.
    GLint Location(std::string_view name) const;

    void Set(std::string_view name, int value) const;
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, const Vector2& value) const;
    void Set(std::string_view name, const Vector3& value) const;
    void Set(std::string_view name, const Vector4& value) const;
    void Set(std::string_view name, const Matrix4& value) const;
    void Set(std::string_view name, const glm::mat3& value) const;

    /// Copies the shader globals into the uniforms of the same name (those starting with '_'
    /// and the all-capital keyword uniforms, which read 1 when the keyword is on). Values
    /// missing from `globals` come from `fallbacks`; missing textures bind `blank`. Global
    /// textures take units from `firstTextureUnit` up. The program must be in use.
    void ApplyGlobals(const ShaderGlobals& globals, const ShaderGlobals& fallbacks,
                      GlTextureCache& textures, int firstTextureUnit) const;

  private:
    struct Uniform {
        GLint location = -1;
        GLenum type = 0;
    };
    // Looks names up without building a std::string: uniforms are set many times a frame.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    static bool IsGlobalName(const std::string& name);

    GLuint program_ = 0;
    std::string name_;
    std::unordered_map<std::string, Uniform, NameHash, std::equal_to<>> uniforms_;
    std::vector<std::pair<std::string, Uniform>> globals_;  // the uniforms fed from globals
};

}  // namespace Engine
