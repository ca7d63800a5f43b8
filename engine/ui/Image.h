#pragma once
#include <memory>
#include <string>

#include "engine/resources/FieldCodec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class SpriteAtlas;

/// A rectangle, rounded rectangle, circle or sprite, drawn whole or partly filled
/// (horizontally or as a radial sweep) - progress bars and countdown circles.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Radial360 };
    /// Radial origins: where the sweep starts.
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    /// Shape drawn when no sprite is set.
    UiDrawList::Shape shape = UiDrawList::Shape::Rectangle;
    /// Corner radius of a rounded rectangle, in canvas units.
    float cornerRadius = 16.0f;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Share shown, 0..1.
    float fillAmount = 1.0f;
    /// Radial: an `Origin360`; horizontal: 0 from the left, 1 from the right.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Atlas and name of the sprite to show (designer form of `SetSprite`).
    std::shared_ptr<SpriteAtlas> atlas;
    std::string spriteName;

    /// The sprite shown, or nullptr for the drawn shape.
    std::shared_ptr<const Sprite> GetSprite() const;
    /// Shows `sprite` (nullptr for the drawn shape).
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    float GetFillAmount() const { return fillAmount; }
    /// Share shown, clamped to 0..1.
    void SetFillAmount(float amount);

    void Draw(UiDrawList& drawList, const GraphicContext& context) override;

    static void DescribeFields(auto& fields) {
        Graphic::DescribeFields(fields);
        fields.Field("shape", &Image::shape);
        fields.Field("cornerRadius", &Image::cornerRadius);
        // "type" names the component in designer files, so the image's own type goes by another.
        fields.Field("imageType", &Image::type);
        fields.Field("fillMethod", &Image::fillMethod);
        fields.Field("fillAmount", &Image::fillAmount);
        fields.Field("fillOrigin", &Image::fillOrigin);
        fields.Field("fillClockwise", &Image::fillClockwise);
        fields.Field("atlas", &Image::atlas);
        fields.Field("spriteName", &Image::spriteName);
    }

  private:
    mutable std::shared_ptr<const Sprite> sprite_;
    // The atlas and name `sprite_` was looked up for; a designer change looks it up again.
    mutable const SpriteAtlas* resolvedAtlas_ = nullptr;
    mutable std::string resolvedName_;
};

template <>
struct EnumNames<UiDrawList::Shape> {
    static constexpr std::pair<UiDrawList::Shape, const char*> Names[] = {
        {UiDrawList::Shape::Rectangle, "Rectangle"},
        {UiDrawList::Shape::RoundedRectangle, "RoundedRectangle"},
        {UiDrawList::Shape::Circle, "Circle"}};
};
template <>
struct EnumNames<Image::Type> {
    static constexpr std::pair<Image::Type, const char*> Names[] = {
        {Image::Type::Simple, "Simple"}, {Image::Type::Filled, "Filled"}};
};
template <>
struct EnumNames<Image::FillMethod> {
    static constexpr std::pair<Image::FillMethod, const char*> Names[] = {
        {Image::FillMethod::Horizontal, "Horizontal"}, {Image::FillMethod::Radial360, "Radial360"}};
};

}  // namespace Engine
