/*
 * Throws a burst of coloured pieces from the centre of its rectangle whenever it is enabled.
 * OnEnable rolls their velocities and sizes, Update moves and ages them, and Draw lists a quad for
 * each survivor. Positions are unscaled offsets from the centre, so the burst follows its
 * rectangle.
 */
#include "engine/ui/UiParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Gives 0 up to but not including 1 from the low 24 bits, which a float holds exactly. The state
// must not be zero, since shifts and XORs would keep it there.
float UiParticleBurst::NextUnit() {
    // xorshift32: enough spread for confetti, and independent of the game's generator.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void UiParticleBurst::OnEnable() {
    pieces_.clear();
    for (int i = 0; i < count; ++i) {
        Piece piece;
        // Mostly upwards, spread over a wide fan.
        const float angle = std::numbers::pi_v<float> * (0.08f + 0.84f * NextUnit());
        const float launch = speed.x + (speed.y - speed.x) * NextUnit();
        // The angle spans about 14 to 166 degrees, so its sine is positive.
        piece.velocity = {std::cos(angle) * launch, std::sin(angle) * launch};
        piece.size = size.x + (size.y - size.x) * NextUnit();
        piece.color = colors.empty() ? color : colors[static_cast<size_t>(i) % colors.size()];
        pieces_.push_back(piece);
    }
}

void UiParticleBurst::Update() {
    const float dt = GetRuntime().GetTime().DeltaTime();
    for (Piece& piece : pieces_) {
        piece.age += dt;
        piece.velocity.y -= gravity * dt;
        piece.position += piece.velocity * dt;
    }
    std::erase_if(pieces_, [this](const Piece& piece) { return piece.age >= lifetime; });
}

void UiParticleBurst::Draw(UiDrawList& drawList, const GraphicContext& context) {
    const RectTransform* rect = GetRectTransform();
    if (!rect || pieces_.empty()) return;
    const Vector2 centre = rect->GetWorldRect().Center();
    const float scale = GetTransform().GetLossyScale().y;
    const UiDrawList::Quad base = BaseQuad(context);
    for (const Piece& piece : pieces_) {
        UiDrawList::Quad quad = base;
        const float side = piece.size * scale;
        // Pieces turn as they fall: their width swings like a flipping card.
        const float width = side * (0.35f + 0.65f * std::abs(std::cos(piece.age * 9.0f + piece.size)));
        // Half of each side is subtracted so that a piece narrows about its own middle.
        quad.rect = {centre.x + piece.position.x * scale - width / 2.0f,
                     centre.y + piece.position.y * scale - side / 2.0f, width, side};
        quad.shape = shape;
        quad.cornerRadius = side * 0.25f;
        quad.color = piece.color;
        // Fades over the last 30% of the lifetime: with 2 seconds, full until 1.4 and half at 1.7.
        const float fade = std::clamp((lifetime - piece.age) / (lifetime * 0.3f), 0.0f, 1.0f);
        quad.color.a *= base.color.a * fade;
        drawList.AddQuad(quad);
    }
}

}  // namespace Engine
