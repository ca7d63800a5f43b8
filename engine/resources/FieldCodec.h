/*
 * Converts JSON values into typed fields and copies fields between instances, picking the code by
 * field type at compile time. FieldList stores each field's Read and Copy as functions, and the
 * codecs for lists and described structs call back into the codecs of their parts. Reading may go
 * through LoadContext to find objects, assets and templates, while copying takes a CloneMap that
 * redirects handles into the new tree. A refused value throws ResourceError, and struct readers
 * put the field name in front as it travels outwards.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/resources/Asset.h"
#include "engine/resources/FieldList.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/TemplateRef.h"

namespace Engine {

/// Optional names for enum values in designer files; specialise with a `Names` array of
/// {value, "Name"} pairs. Without it enums are written as their numbers.
template <class E>
struct EnumNames;

namespace Detail {
// Being noreturn, it lets the readers carry on after a failed check without an else or a dummy
// value.
[[noreturn]] void ThrowFieldError(const LoadContext& context, const std::string& what);
float ReadFloat(const Json& value, const LoadContext& context);
// An array must have exactly N numbers, while an object may leave components out. Those become 0
// and do not keep the field's earlier value: {"y": 2} read as three components gives (0, 2, 0). N
// can be at most 4, the number of names.
template <int N>
glm::vec<N, float> ReadVector(const Json& value, const LoadContext& context) {
    glm::vec<N, float> out(0.0f);
    static const char* names[] = {"x", "y", "z", "w"};
    if (value.is_array()) {
        if (value.size() != N) ThrowFieldError(context, "expected " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) out[i] = ReadFloat(value[i], context);
    } else if (value.is_object()) {
        for (int i = 0; i < N; ++i) {
            if (value.contains(names[i])) out[i] = ReadFloat(value[names[i]], context);
        }
    } else {
        ThrowFieldError(context, "expected a vector");
    }
    return out;
}
}  // namespace Detail

/// How a value of type T is read from a designer file and copied between instances. The
/// default copy is assignment; handles are re-pointed into the copied tree.
template <class T>
struct FieldCodec {
    static void Read(const Json& value, T& out, LoadContext& context) {
        // bool has to be tested before the integral branch, since it counts as an integral type
        // and would otherwise demand a number.
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) Detail::ThrowFieldError(context, "expected true or false");
            out = value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            // A number written with a fraction part is refused, even 2.0.
            if (!value.is_number_integer()) Detail::ThrowFieldError(context, "expected an integer");
            out = value.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(Detail::ReadFloat(value, context));
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(value, out, context);
        } else if constexpr (HasDescribedFields<T>) {
            ReadStruct(value, out, context);
        } else {
            // The condition depends on T, so it fails only when this branch is instantiated for an
            // unsupported type, not whenever the header is compiled.
            static_assert(sizeof(T) == 0, "no FieldCodec for this field type");
        }
    }
    static void Copy(const T& original, T& copy, const CloneMap&) { copy = original; }

private:
    static void ReadEnum(const Json& value, T& out, LoadContext& context) {
        // Numbers are accepted even for enums that have names, and are not checked against them.
        if (value.is_number_integer()) {
            out = static_cast<T>(value.get<long long>());
            return;
        }
        // EnumNames is declared without a body, so this test is false for enums without a
        // specialisation. For those a text falls through to the general error below.
        if constexpr (requires { EnumNames<T>::Names; }) {
            if (value.is_string()) {
                for (const auto& [enumValue, name] : EnumNames<T>::Names) {
                    if (value.get<std::string>() == name) {
                        out = enumValue;
                        return;
                    }
                }
                Detail::ThrowFieldError(context, "unknown value '" + value.get<std::string>() + "'");
            }
        }
        Detail::ThrowFieldError(context, "expected an enumeration value");
    }
    // Walks the members in the file rather than the declared fields, so a misspelt name is refused
    // and a field the file omits keeps its present value.
    static void ReadStruct(const Json& value, T& out, LoadContext& context) {
        if (!value.is_object()) Detail::ThrowFieldError(context, "expected an object");
        const FieldList<T> fields = DescribeFieldsOf<T>();
        for (const auto& [key, member] : value.items()) {
            const FieldInfo* field = fields.Find(key);
            if (!field) Detail::ThrowFieldError(context, "unknown field '" + key + "'");
            try {
                field->read(&out, member, context);
            } catch (const ResourceError& error) {
                // Each level adds its own name: a bad segments value inside a field called shape
                // arrives as "shape: segments: expected an integer".
                Detail::ThrowFieldError(context, key + ": " + error.what());
            }
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& value, std::string& out, LoadContext& context);
    static void Copy(const std::string& original, std::string& copy, const CloneMap&) { copy = original; }
};

template <int N>
struct FieldCodec<glm::vec<N, float>> {
    static void Read(const Json& value, glm::vec<N, float>& out, LoadContext& context) {
        out = Detail::ReadVector<N>(value, context);
    }
    static void Copy(const glm::vec<N, float>& o, glm::vec<N, float>& c, const CloneMap&) { c = o; }
};

/// Rotations are written as Euler angles in degrees, [x, y, z].
template <>
struct FieldCodec<Quaternion> {
    static void Read(const Json& value, Quaternion& out, LoadContext& context) {
        // An angle left out of the object form counts as 0 degrees.
        out = Math::Euler(Detail::ReadVector<3>(value, context));
    }
    static void Copy(const Quaternion& o, Quaternion& c, const CloneMap&) { c = o; }
};

/// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> {
    static void Read(const Json& value, Color& out, LoadContext& context);
    static void Copy(const Color& o, Color& c, const CloneMap&) { c = o; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& value, std::vector<T>& out, LoadContext& context) {
        if (!value.is_array()) Detail::ThrowFieldError(context, "expected a list");
        // The file's list replaces the default entries instead of extending them.
        out.clear();
        out.reserve(value.size());
        for (const auto& item : value) {
            // A fresh element for each item means that fields omitted by one item take T's initial
            // values, not those of the item before.
            T element{};
            FieldCodec<T>::Read(item, element, context);
            out.push_back(std::move(element));
        }
    }
    // Copies element by element rather than assigning the vector, because handles in the list must
    // be remapped one at a time.
    static void Copy(const std::vector<T>& original, std::vector<T>& copy, const CloneMap& map) {
        copy.resize(original.size());
        for (size_t i = 0; i < original.size(); ++i) FieldCodec<T>::Copy(original[i], copy[i], map);
    }
};

/// A reference to an object of the same file, by relative path; for components, the first
/// component of that type on the object. null means no reference.
template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(const Json& value, Handle<T>& out, LoadContext& context) {
        if (value.is_null()) {
            out.Reset();
            return;
        }
        if (!value.is_string()) Detail::ThrowFieldError(context, "expected an object path");
        const std::string path = value.get<std::string>();
        // The path is resolved at once, so the object it names must already be findable through
        // the context when this field is read.
        GameObject* object = context.ResolveObject(path);
        if (!object) Detail::ThrowFieldError(context, "no object at path '" + path + "'");
        if constexpr (std::is_same_v<T, GameObject>) {
            out = object;
        } else {
            T* component = object->GetComponent<T>();
            if (!component) Detail::ThrowFieldError(context, "object '" + path + "' lacks the component");
            out = component;
        }
    }
    static void Copy(const Handle<T>& original, Handle<T>& copy, const CloneMap& map) {
        T* target = original.Get();
        // Clears the copy explicitly, so that a reference the new instance set up by default does
        // not survive when the original has none.
        if (!target) {
            copy.Reset();
            return;
        }
        Object* asObject = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            asObject = target;
        } else {
            // T may be an interface that does not derive from Object. The map is keyed by Object
            // pointers, so the cast crosses over to the object's Object part and, after the
            // lookup, back to T.
            asObject = dynamic_cast<Object*>(target);
        }
        // A target missing from the map comes back unchanged. Copies must therefore be added
        // before handles to them are copied, or the new tree would keep pointing into the
        // original.
        Object* mapped = map.Remap(asObject);
        if constexpr (std::is_base_of_v<Object, T>) {
            // The unchecked cast relies on the map pairing an object with a copy of the same type.
            copy = static_cast<T*>(mapped);
        } else {
            copy = dynamic_cast<T*>(mapped);
        }
    }
};

/// A designer asset by resource path.
template <class T>
    requires std::is_base_of_v<Asset, T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const Json& value, std::shared_ptr<T>& out, LoadContext& context) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (!value.is_string()) Detail::ThrowFieldError(context, "expected a resource path");
        // The wanted type is passed to the loader and checked again here, as the loader returns a
        // more general pointer; a failed cast gives null.
        out = std::dynamic_pointer_cast<T>(context.LoadAsset(value.get<std::string>(), typeid(T)));
        if (!out) Detail::ThrowFieldError(context, "'" + value.get<std::string>() + "' is of another type");
    }
    // Copies the pointer, so instances share one asset and a change made through one is seen by
    // the others.
    static void Copy(const std::shared_ptr<T>& o, std::shared_ptr<T>& c, const CloneMap&) { c = o; }
};

/// A template by resource path.
template <class T>
struct FieldCodec<TemplateRef<T>> {
    static void Read(const Json& value, TemplateRef<T>& out, LoadContext& context) {
        if (value.is_null()) {
            out = {};
            return;
        }
        if (!value.is_string()) Detail::ThrowFieldError(context, "expected a template path");
        // The path is kept beside the loaded template, so the reference still knows where it came
        // from.
        out.path = value.get<std::string>();
        out.asset = context.LoadTemplate(out.path);
    }
    static void Copy(const TemplateRef<T>& o, TemplateRef<T>& c, const CloneMap&) { c = o; }
};

}  // namespace Engine
