#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {

/// Base of the components that size or place rect transforms in the layout pass (content size
/// fitters, vertical and horizontal layout groups). The UI system keeps a list of them, so a
/// pass visits these few components instead of every object of every canvas; each reports to
/// it when it is enabled or disabled.
class LayoutController : public Component {
  public:
    /// Order of the controllers on one object: a fitter sizes the object from its children
    /// before a group places them in that size.
    enum class Step : std::uint8_t { Fit, Vertical, Horizontal };

    /// Where this controller runs among those on its object.
    virtual Step GetStep() const = 0;
    /// True when a pass runs this controller: active, enabled and the first of its kind on its
    /// object (the one a lookup of that kind finds).
    virtual bool TakesPart() const = 0;
    /// Sizes or places now.
    virtual void Apply() = 0;

    void OnEnable() override { ReportChange(); }
    void OnDisable() override { ReportChange(); }

  protected:
    /// TakesPart for a controller that stands for kind `Kind` on its object.
    template <class Kind>
    bool TakesPartAs() const {
        return IsActiveAndEnabled() && GetComponent<Kind>() == this;
    }

  private:
    /// Tells the UI system's list that the set of controllers changed.
    void ReportChange();
};

}  // namespace Engine
