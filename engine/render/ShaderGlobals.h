#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

/// Values every shader can read by name: numbers, colours, vectors, textures and on/off
/// keywords. Scene code (the light settings) writes them; the GL back end copies each one into
/// the uniform of the same name of every shader that declares it, keywords as int uniforms
/// named after the keyword. Headless runs keep the values so the game behaves the same.
class ShaderGlobals {
  public:
    /// Sets a number; shaders read it as a float or, rounded, as an int.
    void SetFloat(const std::string& name, float value) { numbers_[name] = value; }
    /// Sets an integer (stored as a number, like every other engine does).
    void SetInt(const std::string& name, int value) { numbers_[name] = static_cast<float>(value); }
    void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
    void SetVector(const std::string& name, const Vector4& value) { vectors_[name] = value; }
    /// Sets a texture; nullptr clears it (shaders then sample nothing).
    void SetTexture(const std::string& name, std::shared_ptr<const ImageData> texture);
    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    /// Enables or disables a keyword.
    void SetKeyword(const std::string& keyword, bool enabled);

    /// The number by name, or `fallback` when never set.
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    /// The number rounded to an int, or `fallback`.
    int GetInt(const std::string& name, int fallback = 0) const;
    Color GetColor(const std::string& name, const Color& fallback = Color::Black()) const;
    Vector4 GetVector(const std::string& name, const Vector4& fallback = Vector4(0.0f)) const;
    /// The texture by name, or nullptr.
    std::shared_ptr<const ImageData> GetTexture(const std::string& name) const;
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }

    bool HasFloat(const std::string& name) const { return numbers_.contains(name); }
    bool HasColor(const std::string& name) const { return colors_.contains(name); }
    bool HasVector(const std::string& name) const { return vectors_.contains(name); }

    const std::map<std::string, float>& Numbers() const { return numbers_; }
    const std::map<std::string, Color>& Colors() const { return colors_; }
    const std::map<std::string, Vector4>& Vectors() const { return vectors_; }
    const std::map<std::string, std::shared_ptr<const ImageData>>& Textures() const {
        return textures_;
    }
    const std::set<std::string>& Keywords() const { return keywords_; }

  private:
    std::map<std::string, float> numbers_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<const ImageData>> textures_;
    std::set<std::string> keywords_;
};

}  // namespace Engine
