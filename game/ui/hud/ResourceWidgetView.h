#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/hud/ResourceWidgetData.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Bowling {

/// A small HUD widget with a currency icon and its balance.
class ResourceWidgetView : public Engine::Component {
  public:
    Engine::Handle<Engine::Text> label;
    Engine::Handle<Engine::Image> icon;

    static void DescribeFields(auto& fields) {
        fields.Field("label", &ResourceWidgetView::label);
        fields.Field("icon", &ResourceWidgetView::icon);
    }

    /// Shows the icon and the balance of `data`.
    void Draw(const ResourceWidgetData& data);
    /// Shows `count` as the balance.
    void UpdateView(int count);
};

}  // namespace Bowling
