#pragma once
#include <string>
#include <utility>

#include "engine/resources/FieldCodec.h"

namespace Engine {

/// Kinds of animator parameters. A trigger is a bool that the transition it fires resets.
enum class AnimatorParameterType { Trigger = 0, Bool = 1, Float = 2, Int = 3 };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, const char*> Names[] = {
        {AnimatorParameterType::Trigger, "Trigger"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"}};
};

/// A named input of a controller's transitions, with its value when an animator starts.
/// Only the default matching `type` is used.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    int defaultInt = 0;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("name", &AnimatorParameter::name);
        fields.Field("type", &AnimatorParameter::type);
        fields.Field("defaultBool", &AnimatorParameter::defaultBool);
        fields.Field("defaultFloat", &AnimatorParameter::defaultFloat);
        fields.Field("defaultInt", &AnimatorParameter::defaultInt);
    }
};

}  // namespace Engine
