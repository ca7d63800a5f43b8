/*
 * Stores named shader values in one map per kind and hands back a caller's fallback for names that
 * were never set. Floats and integers share the number map, so setting either replaces the other
 * under the same name.
 */
#include "engine/render/ShaderGlobals.h"

namespace Engine {

void ShaderGlobals::SetTexture(const std::string& name, std::shared_ptr<const ImageData> texture) {
    if (texture) {
        textures_[name] = std::move(texture);
    } else {
        // Clearing removes the entry instead of storing null, so code walking Textures() meets no
        // null pointers.
        textures_.erase(name);
    }
}

void ShaderGlobals::SetKeyword(const std::string& keyword, bool enabled) {
    if (enabled) {
        EnableKeyword(keyword);
    } else {
        DisableKeyword(keyword);
    }
}

float ShaderGlobals::GetFloat(const std::string& name, float fallback) const {
    auto it = numbers_.find(name);
    return it == numbers_.end() ? fallback : it->second;
}

int ShaderGlobals::GetInt(const std::string& name, int fallback) const {
    auto it = numbers_.find(name);
    // Numbers are held as floats, so a value of 2.7 set with SetFloat reads as 3 here.
    return it == numbers_.end() ? fallback : Math::RoundToInt(it->second);
}

Color ShaderGlobals::GetColor(const std::string& name, const Color& fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

Vector4 ShaderGlobals::GetVector(const std::string& name, const Vector4& fallback) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? fallback : it->second;
}

std::shared_ptr<const ImageData> ShaderGlobals::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace Engine
