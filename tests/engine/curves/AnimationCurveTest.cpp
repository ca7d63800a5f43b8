/*
 * Checks animation curves as values over time: straight lines, Hermite segments, steps and the
 * degenerate cases, along with reading curves and animation settings from JSON. The samples go
 * through one helper that names the failing case. Reading goes through a field codec with a
 * context that loads nothing, and a shape the codec does not know must raise an error and not pass
 * silently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/curves/AnimationCurve.h"
#include "engine/curves/AnimationInfo.h"
#include "engine/resources/ResourceError.h"

using namespace Engine;

namespace {

struct Sample {
    std::string name;
    float time;
    float expected;
};

// The name is printed on failure, since a list of samples shares this one check line.
void ExpectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
    for (const Sample& s : samples)
        EXPECT_NEAR(curve.Evaluate(s.time), s.expected, 1e-5f) << s.name;
}

/// Loads nothing; curve fields never resolve objects, assets or templates.
class NoResources : public LoadContext {
  public:
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
    std::shared_ptr<Asset> LoadAsset(const std::string&, const std::type_info&) override {
        return nullptr;
    }
    std::shared_ptr<const Template> LoadTemplate(const std::string&) override { return nullptr; }
    const std::string& FileName() const override { return name_; }

  private:
    // Stored as a member because FileName returns a reference, which needs a string that outlives
    // the call.
    std::string name_ = "Settings/Test";
};

}  // namespace

TEST(AnimationCurve, LinearHitsKeysInterpolatesBetweenAndClampsOutside) {
    // The slope is (6 - 2) / (3 - 1) = 2 per second, so half a second after the first key gives 2
    // + 0.5 * 2 = 3. Outside the keys the nearest end value holds.
    ExpectSamples(AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f),
                  {{"before the first key", -5.0f, 2.0f},
                   {"at the first key", 1.0f, 2.0f},
                   {"a quarter in", 1.5f, 3.0f},
                   {"midway", 2.0f, 4.0f},
                   {"at the last key", 3.0f, 6.0f},
                   {"after the last key", 10.0f, 6.0f}});
}

TEST(AnimationCurve, HermiteSegmentUsesTheKeysTangents) {
    // Flat tangents: the classic smoothstep 3s^2 - 2s^3 between 0 and 1.
    ExpectSamples(
        AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
        {{"quarter", 0.25f, 0.15625f}, {"half", 0.5f, 0.5f}, {"three quarters", 0.75f, 0.84375f}});
    // Keys over two seconds: tangents are per second, so the slope scales with the span.
    const AnimationCurve bump(
        {Keyframe{0.0f, 0.0f, 0.0f, 2.0f}, Keyframe{2.0f, 0.0f, -2.0f, 0.0f}});
    // s = 0.5: h10 = 0.125, h11 = -0.125; m0 = 4, m1 = -4 -> 0.5 + 0.5.
    ExpectSamples(bump, {{"bump middle", 1.0f, 1.0f}, {"bump ends", 2.0f, 0.0f}});
}

TEST(AnimationCurve, MultipleKeysPickTheirSegmentAndUnsortedKeysAreOrdered) {
    const AnimationCurve curve({Keyframe{2.0f, 0.0f, -1.0f, -1.0f},
                                Keyframe{0.0f, 0.0f, 1.0f, 1.0f},
                                Keyframe{1.0f, 1.0f, 0.0f, 0.0f}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    // The keys were given as 2, 0, 1; picking a segment by time relies on their being sorted on
    // construction.
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[2].time, 2.0f);
    // Segment 1..2 mirrors segment 0..1.
    EXPECT_NEAR(curve.Evaluate(0.5f), curve.Evaluate(1.5f), 1e-6f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 1.0f, 1e-6f);
    // Halfway, the end values give 0.5 and the first key's tangent adds 0.125 * 1, so the curve
    // stands at 0.625.
    EXPECT_GT(curve.Evaluate(0.5f), 0.5f);  // the key's tangent pulls it above the chord
}

TEST(AnimationCurve, DegenerateCurves) {
    // A curve without keys has no value to hold, and answers 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    ExpectSamples(AnimationCurve({Keyframe{1.0f, 3.0f, 0.0f, 0.0f}}),
                  {{"single key before", 0.0f, 3.0f}, {"single key after", 2.0f, 3.0f}});
    ExpectSamples(AnimationCurve::Constant(0.0f, 1.0f, 0.4f), {{"constant", 0.7f, 0.4f}});
    // Both keys share one time, so there is no span to divide by; the later key's value wins.
    ExpectSamples(AnimationCurve::Linear(1.0f, 0.0f, 1.0f, 5.0f), {{"zero span", 1.0f, 5.0f}});
    // An infinite tangent marks a step: the segment holds its left value right up to the next key,
    // without putting infinity into the Hermite sum.
    const float infinity = std::numeric_limits<float>::infinity();
    ExpectSamples(
        AnimationCurve({Keyframe{0.0f, 1.0f, 0.0f, infinity}, Keyframe{1.0f, 2.0f, 0.0f, 0.0f}}),
        {{"step holds the left value", 0.99f, 1.0f}, {"step reaches the key", 1.0f, 2.0f}});
}

TEST(AnimationCurve, ReadsTheDesignerFormAndRejectsOtherShapes) {
    NoResources context;
    AnimationCurve curve;
    FieldCodec<AnimationCurve>::Read(
        Json::parse(R"({"keys": [{"time": 1, "value": 1, "inTangent": 1, "outTangent": 1},
                                 {"time": 0, "value": 0, "inTangent": 1, "outTangent": 1}]})"),
        curve, context);
    // Equality holds although the file lists its keys backwards, so reading sorts them as the
    // constructor does.
    EXPECT_EQ(curve, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));

    // In turn: a list where an object is expected, a wrong name for the key list, an unknown field
    // inside a key, and text where a number belongs.
    for (const char* bad : {R"([1, 2])", R"({"key": []})", R"({"keys": [{"time": 0, "speed": 1}]})",
                            R"({"keys": [{"time": "soon"}]})"}) {
        EXPECT_THROW(FieldCodec<AnimationCurve>::Read(Json::parse(bad), curve, context),
                     ResourceError)
            << bad;
    }
}

TEST(AnimationInfo, DefaultsToTwoTenthsOfASecondOnAStraightLineAndReadsItsFields) {
    const AnimationInfo defaults;
    EXPECT_FLOAT_EQ(defaults.duration, 0.2f);
    // The argument goes to the curve as it is, not divided by the duration: 0.3 is past the 0.2
    // seconds and still gives 0.3.
    EXPECT_FLOAT_EQ(defaults.Evaluate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(defaults.Evaluate(1.5f), 1.0f);

    NoResources context;
    AnimationInfo info;
    // The keys leave out their tangents, which then read as flat.
    FieldCodec<AnimationInfo>::Read(
        Json::parse(R"({"duration": 1.5, "curve": {"keys": [{"time": 0, "value": 1},
                                                            {"time": 1, "value": 0}]}})"),
        info, context);
    EXPECT_FLOAT_EQ(info.duration, 1.5f);
    EXPECT_FLOAT_EQ(info.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(info.Evaluate(0.5f), 0.5f);  // flat tangents, symmetric: the midpoint
    // A file that sets only the duration keeps the default curve.
    AnimationInfo partial;
    FieldCodec<AnimationInfo>::Read(Json::parse(R"({"duration": 0.5})"), partial, context);
    EXPECT_EQ(partial.curve, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    // An unknown field is an error here as well, so a misspelled setting cannot quietly leave the
    // default in place.
    EXPECT_THROW(FieldCodec<AnimationInfo>::Read(Json::parse(R"({"length": 1})"), info, context),
                 ResourceError);
}
