/*
 * Turns the world's particles and trails into triangles on the CPU and blends them over what is
 * already drawn. Draw rebuilds both vertex lists, then uploads and draws ribbons first and
 * particles second through one shared buffer and one program. The vertex array set up in the
 * constructor describes the layout for both. Construction, drawing and destruction all make GL
 * calls.
 */
#include "engine/render/gl/GlEffectPainter.h"

#include <cstddef>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/GlShaderSources.h"

namespace Engine {

GlEffectPainter::GlEffectPainter() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this moment, so the buffer must be bound
    // before the attribute pointers are set.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
}

GlEffectPainter::~GlEffectPainter() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlEffectPainter::Prepare() {
    // The program is compiled once, on the first call; later calls do nothing.
    if (!program_) program_.emplace(GlShaderSources::EffectVertex, GlShaderSources::EffectFragment, "effects");
}

void GlEffectPainter::Draw(const RenderWorld& world, const Camera& camera, const Matrix4& view,
                           const Matrix4& projection) {
    BuildParticles(world, camera);
    BuildTrails(world, camera);
    // Leaves before any GL state is touched when there is nothing to draw.
    if (particles_.empty() && ribbons_.empty()) return;
    glEnable(GL_DEPTH_TEST);
    // Effects are still hidden by nearer opaque surfaces, but write no depth, so overlapping ones
    // do not cut holes in each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so that blending keeps an opaque target opaque: 0.5
    // over 1 gives 0.5 + 1 x 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Prepare();
    program_->Use();
    program_->Set("uView", view);
    program_->Set("uProjection", projection);
    glBindVertexArray(vertexArray_);
    Submit(ribbons_, false);
    Submit(particles_, true);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Depth writes must come back on, because a depth clear also obeys this mask.
    glDepthMask(GL_TRUE);
}

void GlEffectPainter::BuildParticles(const RenderWorld& world, const Camera& camera) {
    particles_.clear();
    const Vector3 right = camera.GetTransform().Right();
    const Vector3 up = camera.GetTransform().Up();
    for (const ParticleSystem* system : world.GetParticleSystems()) {
        for (const ParticleSystem::Particle& particle : system->GetParticles()) {
            const float progress = particle.Progress();
            const float half = system->SizeAt(progress) * 0.5f;
            const Vector4 color = system->ColorAt(progress).ToVector();
            const Vector3 p = particle.position;
            // The corners are offset along the camera's own right and up axes, which turns the
            // quad towards the view; a size of 0.2 puts them 0.1 to each side of the centre.
            const Vertex a{p - right * half - up * half, color, {0, 0}};
            const Vertex b{p + right * half - up * half, color, {1, 0}};
            const Vertex c{p + right * half + up * half, color, {1, 1}};
            const Vertex d{p - right * half + up * half, color, {0, 1}};
            particles_.insert(particles_.end(), {a, b, c, a, c, d});
        }
    }
}

void GlEffectPainter::BuildTrails(const RenderWorld& world, const Camera& camera) {
    ribbons_.clear();
    const Vector3 eye = camera.GetTransform().GetPosition();
    const double now = world.GetGameTime();
    for (const TrailRenderer* trail : world.GetTrails()) {
        const auto& points = trail->GetPoints();
        // A ribbon needs two points: the direction of the last point reads the one before it, and
        // the division for v uses the count minus one.
        if (points.size() < 2) continue;
        std::vector<Vertex>& strip = strip_;
        strip.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Vector3 p = points[i].position;
            const Vector3 along =
                i + 1 < points.size() ? points[i + 1].position - p : p - points[i - 1].position;
            // The cross product is perpendicular to both the trail and the line to the eye, so the
            // ribbon shows its full width to the camera.
            Vector3 side = Math::Normalized(glm::cross(along, eye - p));
            // Newest point last: age runs from old (1) at the tail to new (0) at the head.
            const float age = trail->AgeOf(points[i], now);
            side *= trail->WidthAt(age) * 0.5f;
            const Vector4 color = trail->ColorAt(age).ToVector();
            const float v = static_cast<float>(i) / static_cast<float>(points.size() - 1);
            strip.push_back({p - side, color, {v, 0.0f}});
            strip.push_back({p + side, color, {v, 1.0f}});
        }
        // Each step joins two neighbouring edge pairs into two triangles: three points give six
        // edge vertices, steps at 0 and 2, and twelve output vertices. Separate triangles let all
        // trails share one draw call without being joined to each other.
        for (size_t i = 0; i + 3 < strip.size(); i += 2) {
            ribbons_.insert(ribbons_.end(), {strip[i], strip[i + 1], strip[i + 3], strip[i],
                                             strip[i + 3], strip[i + 2]});
        }
    }
}

void GlEffectPainter::Submit(const std::vector<Vertex>& vertices, bool disc) {
    if (vertices.empty()) return;
    program_->Set("uDisc", disc ? 1 : 0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Each upload gives the buffer new storage, so the particles can follow the ribbons through
    // the same buffer without disturbing the earlier draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace Engine
