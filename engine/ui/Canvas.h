#pragma once
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Graphic;
class RectTransform;
class Runtime;

/// What a graphic inherits from the objects above it inside its canvas.
struct GraphicContext {
    /// Product of the alphas of the canvas groups above.
    float alpha = 1.0f;
    /// Screen rectangle the graphic is clipped to, if any (scroll viewports).
    std::optional<Rect> clip;
    /// False when a canvas group above lets pointers through.
    bool blocksRaycasts = true;
};

/// Root of a screen-space UI tree. A root canvas covers the screen: its rectangle is the screen
/// size divided by the scale factor, scaled back up, so its world units are screen pixels.
/// The scale factor matches a portrait reference resolution by width, by height or by a
/// logarithmic blend of both. Canvases draw in ascending sorting order (equal orders in scene
/// order); the one drawn last is hit first. A canvas inside another is drawn as part of its
/// root canvas, in hierarchy order.
class Canvas : public Component {
  public:
    /// Resolution the layout is designed for.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0 matches the width, 1 the height, values between blend them.
    float matchWidthOrHeight = 0.0f;
    /// Draw order among root canvases.
    int sortingOrder = 0;

    /// The canvas object's rect transform, or nullptr when the object has a plain transform.
    RectTransform* GetRectTransform() const;
    /// Canvas units to screen pixels.
    float GetScaleFactor() const;
    /// True when no canvas sits above this one.
    bool IsRootCanvas() const;
    /// Sizes and places a root canvas to cover the screen (nested canvases are left alone).
    void FitToScreen();

    /// Visits the active, enabled graphics of this canvas in draw order (back to front), with
    /// what they inherit from canvas groups and clipping rectangles above them. `visit` is
    /// called as visit(Graphic&, const GraphicContext&); nothing is allocated on the way.
    template <class Visit>
    void VisitGraphics(Visit&& visit) const {
        using Callable = std::remove_reference_t<Visit>;
        VisitGraphicsThrough(
            [](void* callable, Graphic& graphic, const GraphicContext& context) {
                (*static_cast<Callable*>(callable))(graphic, context);
            },
            const_cast<void*>(static_cast<const void*>(std::addressof(visit))));
    }

    /// Active root canvases of every loaded scene, in draw order (back to front), searched
    /// afresh. The UI system keeps this list between frames (see CanvasRegistry).
    static std::vector<Canvas*> CollectRootCanvases(Runtime& runtime);

    void Awake() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(auto& fields) {
        fields.Field("referenceResolution", &Canvas::referenceResolution);
        fields.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        fields.Field("sortingOrder", &Canvas::sortingOrder);
    }

  private:
    /// What the scale factor is computed from, as last seen.
    struct ScaleInputs {
        int screenWidth = 0;
        int screenHeight = 0;
        Vector2 referenceResolution{0.0f};
        float matchWidthOrHeight = 0.0f;
        friend bool operator==(const ScaleInputs&, const ScaleInputs&) = default;
    };
    /// The scale factor for `inputs`, computed afresh.
    static float ScaleFor(const ScaleInputs& inputs);

    using GraphicVisitor = void (*)(void* callable, Graphic&, const GraphicContext&);
    void VisitGraphicsThrough(GraphicVisitor visitor, void* callable) const;
    /// Tells the UI system's registry that the set of canvases changed.
    void ReportChange();

    // The layout pass fits every root canvas to the screen each frame; the logarithms behind
    // the factor are only taken again when the screen or the canvas settings change.
    mutable ScaleInputs scaleInputs_;
    mutable float scale_ = 1.0f;
    mutable bool scaleKnown_ = false;
};

}  // namespace Engine
