/*
 * Labels the limbs of a figure with fixed numbers and pairs each number with a text name through a
 * specialisation of the engine's EnumNames template.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "engine/resources/FieldCodec.h"

namespace Bowling {

/// Which bone of a figure a limb is; designers label each bone with it.
enum class BoneType : std::int32_t {
    Pelvis = 0,
    Head = 1,
    MiddleSpine = 2,
    LeftArm = 3,
    LeftElbow = 4,
    RightArm = 5,
    RightElbow = 6,
    LeftHips = 7,
    // Unlike its neighbours this name starts in lower case, and the text table below spells it the
    // same way.
    leftKnee = 8,
    RightHips = 9,
    RightKnee = 10,
};

}  // namespace Bowling

// A new bone needs its own row here; the enum does not supply it.
template <>
struct Engine::EnumNames<Bowling::BoneType> {
    static constexpr std::pair<Bowling::BoneType, const char*> Names[] = {
        {Bowling::BoneType::Pelvis, "Pelvis"},
        {Bowling::BoneType::Head, "Head"},
        {Bowling::BoneType::MiddleSpine, "MiddleSpine"},
        {Bowling::BoneType::LeftArm, "LeftArm"},
        {Bowling::BoneType::LeftElbow, "LeftElbow"},
        {Bowling::BoneType::RightArm, "RightArm"},
        {Bowling::BoneType::RightElbow, "RightElbow"},
        {Bowling::BoneType::LeftHips, "LeftHips"},
        {Bowling::BoneType::leftKnee, "leftKnee"},
        {Bowling::BoneType::RightHips, "RightHips"},
        {Bowling::BoneType::RightKnee, "RightKnee"},
    };
};
