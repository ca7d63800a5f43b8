#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/resources/CloneMap.h"
#include "engine/resources/Json.h"
#include "engine/resources/LoadContext.h"

namespace Engine {

template <class T>
struct FieldCodec;

/// One designer field of a registered type: how to read it from a file and how to copy it
/// from an original when a live object is instantiated.
struct FieldInfo {
    std::string name;
    std::function<void(void* target, const Json& value, LoadContext& context)> read;
    std::function<void(const void* original, void* copy, const CloneMap& map)> copy;
};

/// The designer fields of one class, declared once in its `DescribeFields(auto& fields)`:
///
///     static void DescribeFields(auto& fields) {
///         Component::DescribeFields(fields);  // when the base has fields of its own
///         fields.Field("explosionPower", &Skittle::explosionPower);
///     }
///
/// The default of a field is the member's initial value.
template <class C>
class FieldList {
public:
    /// Declares a field stored in a data member of C or of one of its bases.
    template <class F, class Owner>
    FieldList& Field(std::string name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>, "member of an unrelated class");
        fields_.push_back(FieldInfo{
            std::move(name),
            [member](void* target, const Json& value, LoadContext& context) {
                FieldCodec<F>::Read(value, static_cast<C*>(target)->*member, context);
            },
            [member](const void* original, void* copy, const CloneMap& map) {
                FieldCodec<F>::Copy(static_cast<const C*>(original)->*member,
                                    static_cast<C*>(copy)->*member, map);
            }});
        return *this;
    }

    /// Declares a field kept behind a getter and a setter (for state owned by a server, such as
    /// a rigid body's mass).
    template <class Get, class Set>
    FieldList& Property(std::string name, Get getter, Set setter) {
        using Value = std::decay_t<std::invoke_result_t<Get, const C&>>;
        fields_.push_back(FieldInfo{
            std::move(name),
            [getter, setter](void* target, const Json& value, LoadContext& context) {
                C& object = *static_cast<C*>(target);
                Value v = std::invoke(getter, std::as_const(object));
                FieldCodec<Value>::Read(value, v, context);
                std::invoke(setter, object, v);
            },
            [getter, setter](const void* original, void* copy, const CloneMap& map) {
                Value v = std::invoke(getter, *static_cast<const C*>(original));
                Value mapped = v;
                FieldCodec<Value>::Copy(v, mapped, map);
                std::invoke(setter, *static_cast<C*>(copy), mapped);
            }});
        return *this;
    }

    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* Find(const std::string& name) const {
        for (const auto& field : fields_) {
            if (field.name == name) return &field;
        }
        return nullptr;
    }

private:
    std::vector<FieldInfo> fields_;
};

/// Types that declare designer fields.
template <class C>
concept HasDescribedFields = requires(FieldList<C>& fields) { C::DescribeFields(fields); };

/// Builds the field list of C.
template <class C>
    requires HasDescribedFields<C>
FieldList<C> DescribeFieldsOf() {
    FieldList<C> fields;
    C::DescribeFields(fields);
    return fields;
}

}  // namespace Engine
