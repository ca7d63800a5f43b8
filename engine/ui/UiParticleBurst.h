#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Confetti for the interface: each time its object becomes active it throws `count` small
/// shapes out of its rectangle's centre, which fall under `gravity`, spin and fade over
/// `lifetime` seconds of game time. Draws as many quads as it has live pieces; the pieces are
/// made by its own generator, so a burst never disturbs the game's random sequence.
class UiParticleBurst : public Graphic {
  public:
    int count = 40;
    /// Launch speed range in canvas units per second.
    Vector2 speed{500.0f, 1100.0f};
    /// Canvas units per second squared, downwards.
    float gravity = 1600.0f;
    float lifetime = 1.4f;
    /// Piece size range in canvas units.
    Vector2 size{14.0f, 26.0f};
    /// Piece colours, used in turn (the graphic's colour when empty).
    std::vector<Color> colors;
    UiDrawList::Shape shape = UiDrawList::Shape::RoundedRectangle;

    /// Throws a new burst.
    void OnEnable() override;
    void Update() override;
    void Draw(UiDrawList& drawList, const GraphicContext& context) override;
    /// Pieces still flying.
    size_t LiveCount() const { return pieces_.size(); }

    static void DescribeFields(auto& fields) {
        Graphic::DescribeFields(fields);
        fields.Field("count", &UiParticleBurst::count);
        fields.Field("speed", &UiParticleBurst::speed);
        fields.Field("gravity", &UiParticleBurst::gravity);
        fields.Field("lifetime", &UiParticleBurst::lifetime);
        fields.Field("size", &UiParticleBurst::size);
        fields.Field("colors", &UiParticleBurst::colors);
        fields.Field("shape", &UiParticleBurst::shape);
    }

  private:
    struct Piece {
        Vector2 position{0.0f};
        Vector2 velocity{0.0f};
        float size = 10.0f;
        float age = 0.0f;
        Color color;
    };
    float NextUnit();

    std::vector<Piece> pieces_;
    std::uint32_t state_ = 0x9E3779B9u;
};

}  // namespace Engine
