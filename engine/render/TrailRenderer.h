#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class RenderWorld;

/// A ribbon left behind by a moving object (the ball). The object's position is recorded
/// whenever it has moved `minVertexDistance`; each point fades out over `time` seconds while
/// the width and colour blend from start (newest) to end (oldest).
class TrailRenderer : public Component {
  public:
    /// One recorded place of the trail.
    struct Point {
        Vector3 position{0.0f};
        double time = 0.0;  // game time when recorded
    };

    float time = 0.4f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.05f;
    bool emitting = true;

    static void DescribeFields(auto& fields) {
        fields.Field("time", &TrailRenderer::time);
        fields.Field("startWidth", &TrailRenderer::startWidth);
        fields.Field("endWidth", &TrailRenderer::endWidth);
        fields.Field("startColor", &TrailRenderer::startColor);
        fields.Field("endColor", &TrailRenderer::endColor);
        fields.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
        fields.Field("emitting", &TrailRenderer::emitting);
    }

    /// Records the object's position at game time `now` and forgets points older than `time`.
    void Sample(double now);
    /// Forgets every point (after a teleport, so no ribbon spans the jump).
    void Clear() { points_.clear(); }
    /// Points oldest first.
    const std::deque<Point>& GetPoints() const { return points_; }
    /// Age share (0 newest .. 1 oldest) of a point at game time `now`.
    float AgeOf(const Point& point, double now) const;
    float WidthAt(float age) const { return Math::Lerp(startWidth, endWidth, age); }
    Color ColorAt(float age) const { return Color::Lerp(startColor, endColor, age); }
    /// Game time of the last sample.
    double GetLastSampleTime() const { return lastSample_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderWorld* world_ = nullptr;
    std::deque<Point> points_;
    double lastSample_ = 0.0;
};

}  // namespace Engine
