#pragma once
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class Canvas;
class Runtime;
class Scene;
class Transform;

/// The root canvases in draw order, kept between frames so that a screen that is not changing
/// costs no search of the scenes and no allocation. Canvases report when they are enabled or
/// disabled; a change of a canvas's sorting order, parent, scene or of whether a canvas sits
/// above it is noticed on the next read. Moving root objects among their siblings, which only
/// reorders canvases of equal sorting order, takes effect with the next change that is noticed.
class CanvasRegistry {
  public:
    /// Looks for canvases in the scenes of `runtime`, which must outlive the registry.
    explicit CanvasRegistry(Runtime& runtime) : runtime_(runtime) {}

    /// The next read searches the scenes again (a canvas was enabled or disabled).
    void MarkChanged() { changed_ = true; }
    /// Active root canvases of every loaded scene, back to front. Valid until the next read or
    /// the next enable, disable or destroy of a canvas.
    const std::vector<Canvas*>& GetRootCanvases();

  private:
    /// What a canvas's place in the order depends on, as last seen.
    struct Tracked {
        Handle<Canvas> canvas;
        int sortingOrder = 0;
        const Transform* parent = nullptr;
        const Scene* scene = nullptr;
        bool root = false;
    };
    bool StillCurrent() const;
    void Rebuild();

    Runtime& runtime_;
    std::vector<Tracked> tracked_;
    std::vector<Canvas*> roots_;
    bool changed_ = true;
};

}  // namespace Engine
