#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace Engine

namespace Sdk::TestAdWidgets {

// The test ads' colours.
inline constexpr Engine::Color Gold{1.0f, 0.79f, 0.24f, 1.0f};
inline constexpr Engine::Color Ink{0.1f, 0.1f, 0.12f, 1.0f};
inline constexpr Engine::Color Blue{0.2f, 0.42f, 1.0f, 1.0f};
inline constexpr Engine::Color Night{0.055f, 0.07f, 0.13f, 1.0f};
/// White at `alpha`.
constexpr Engine::Color White(float alpha) {
    return {1.0f, 1.0f, 1.0f, alpha};
}

/// A root canvas drawn above the game's own (`sortingOrder` high), in `scene`.
Engine::Canvas& OverlayCanvas(Engine::Scene& scene, const std::string& name, int sortingOrder);
/// A child box of `size` whose pivot sits at `anchor` of the parent, moved by `offset`.
Engine::RectTransform& Box(Engine::RectTransform& parent, const std::string& name,
                           Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size);
/// A child covering the parent, shrunk by `inset` on every side.
Engine::RectTransform& Fill(Engine::RectTransform& parent, const std::string& name,
                            float inset = 0.0f);
/// Paints a drawn shape on `rect`.
Engine::Image& Paint(Engine::RectTransform& rect, Engine::UiDrawList::Shape shape,
                     Engine::Color color, float cornerRadius = 16.0f);
/// The gold "Ad" mark every test ad carries, as a child box of `parent`; pointers pass it.
Engine::RectTransform& AdBadge(Engine::RectTransform& parent, Engine::Vector2 anchor,
                               Engine::Vector2 offset, Engine::Vector2 size, float fontSize);
/// A text covering `rect`, placed by `alignment`; pointers pass through it.
Engine::Text& Label(Engine::RectTransform& rect, std::string text, float size, Engine::Color color,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);

}  // namespace Sdk::TestAdWidgets
