#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/resources/Json.h"
#include "engine/resources/JsonReader.h"
#include "library/collections/SerializableDictionary.h"
#include "library/save/SaveFileReader.h"
#include "library/save/SaveFileWriter.h"
#include "library/save/SaveFormatError.h"
#include "library/save/SaveTypeName.h"

namespace TorvaneCommon::SaveSystem {

/// A class saved as an object of its own: it names itself with `static constexpr SaveTypeName
/// SaveType` and lists its saved members once in `static void DescribeSaveMembers(auto& members)`
/// with `members.Member("name in the file", &Class::member)`, in file order.
template <class T>
concept SavedObject = std::is_class_v<T> && requires {
    { T::SaveType } -> std::convertible_to<SaveTypeName>;
};

/// How one kind of value is written to and read from a save file. Reading a value of the wrong
/// kind raises `SaveFormatError`.
template <class T>
struct SaveValue;

template <>
struct SaveValue<bool> {
    static std::string TypeName() { return "System.Boolean, BaseTypes"; }
    static void Write(SaveFileWriter& writer, bool value) { writer.Boolean(value); }
    static void Read(const Engine::Json& json, bool& out) {
        if (!json.is_boolean())
            throw SaveFormatError(
                fmt::format("{} is not true or false", Engine::JsonReader::Describe(json)));
        out = json.get<bool>();
    }
};

/// The integers a record may hold: 32-bit and 64-bit signed.
template <class T>
requires std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>
struct SaveValue<T> {
    static std::string TypeName() {
        return std::same_as<T, std::int32_t> ? "System.Int32, BaseTypes"
                                             : "System.Int64, BaseTypes";
    }
    static void Write(SaveFileWriter& writer, T value) { writer.Integer(value); }
    static void Read(const Engine::Json& json, T& out) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(number);
                return;
            }
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            if (number >= std::numeric_limits<T>::min() &&
                number <= std::numeric_limits<T>::max()) {
                out = static_cast<T>(number);
                return;
            }
        }
        throw SaveFormatError(fmt::format("{} is not a {}-bit integer",
                                          Engine::JsonReader::Describe(json), sizeof(T) * 8));
    }
};

template <>
struct SaveValue<std::string> {
    static std::string TypeName() { return "System.String, BaseTypes"; }
    static void Write(SaveFileWriter& writer, const std::string& value) { writer.String(value); }
    static void Read(const Engine::Json& json, std::string& out) {
        if (!json.is_string())
            throw SaveFormatError(
                fmt::format("{} is not a string", Engine::JsonReader::Describe(json)));
        out = json.get<std::string>();
    }
};

/// A value that may be absent, written as null when it is.
template <class T>
struct SaveValue<std::optional<T>> {
    static std::string TypeName() { return SaveValue<T>::TypeName(); }
    static void Write(SaveFileWriter& writer, const std::optional<T>& value) {
        if (value) {
            SaveValue<T>::Write(writer, *value);
        } else {
            writer.Null();
        }
    }
    static void Read(const Engine::Json& json, std::optional<T>& out) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        T value{};
        SaveValue<T>::Read(json, value);
        out = std::move(value);
    }
};

/// Writes and reads the members a class declares in `DescribeSaveMembers`.
template <class Object>
class SaveMemberWriter {
  public:
    SaveMemberWriter(const Object& object, SaveFileWriter& writer)
        : object_(object), writer_(writer) {}

    /// Writes one member under `name`.
    template <class Value, class Owner>
    requires std::derived_from<Object, Owner>
    void Member(std::string_view name, Value Owner::*member) {
        writer_.Name(name);
        SaveValue<Value>::Write(writer_, object_.*member);
    }

  private:
    const Object& object_;
    SaveFileWriter& writer_;
};

/// Fills the declared members found in a file object; the others keep their current values and
/// names the class does not declare are ignored.
template <class Object>
class SaveMemberReader {
  public:
    SaveMemberReader(Object& object, const Engine::Json& json) : object_(object), json_(json) {}

    /// Reads one member from `name` when the file has it.
    template <class Value, class Owner>
    requires std::derived_from<Object, Owner>
    void Member(std::string_view name, Value Owner::*member) {
        const auto found = json_.find(name);
        if (found == json_.end()) return;
        try {
            SaveValue<Value>::Read(*found, object_.*member);
        } catch (const SaveFormatError& error) {
            throw SaveFormatError(fmt::format("\"{}\": {}", name, error.what()));
        }
    }

  private:
    Object& object_;
    const Engine::Json& json_;
};

/// A nested record: an object that starts with its "$type".
template <SavedObject T>
struct SaveValue<T> {
    static std::string TypeName() { return T::SaveType.Full(); }
    static void Write(SaveFileWriter& writer, const T& value) {
        writer.BeginObject();
        writer.Name("$type");
        writer.String(TypeName());
        SaveMemberWriter<T> members(value, writer);
        T::DescribeSaveMembers(members);
        writer.EndObject();
    }
    static void Read(const Engine::Json& json, T& out) {
        SaveFileReader::ExpectTypedObject(json, TypeName());
        SaveMemberReader<T> members(out, json);
        T::DescribeSaveMembers(members);
    }
};

/// The library's map: an object with its "$type" and then one member per entry, in insertion
/// order, named by the key (strings unchanged, integers in plain decimal).
template <class Key, class Value>
requires std::same_as<Key, std::string> || std::same_as<Key, std::int32_t> ||
    std::same_as<Key, std::int64_t>
struct SaveValue<Common::Types::SerializableDictionary<Key, Value>> {
    using Dictionary = Common::Types::SerializableDictionary<Key, Value>;

    static std::string TypeName() {
        return fmt::format("TorvaneCommon.Common.Types.SerializableDictionary`2[[{}],[{}]], {}",
                           SaveValue<Key>::TypeName(), SaveValue<Value>::TypeName(), LibraryModule);
    }
    static void Write(SaveFileWriter& writer, const Dictionary& dictionary) {
        writer.BeginObject();
        writer.Name("$type");
        writer.String(TypeName());
        for (const auto& [key, value] : dictionary) {
            writer.Name(KeyText(key));
            SaveValue<Value>::Write(writer, value);
        }
        writer.EndObject();
    }
    static void Read(const Engine::Json& json, Dictionary& out) {
        SaveFileReader::ExpectTypedObject(json, TypeName());
        Dictionary read;
        for (auto member = std::next(json.begin()); member != json.end(); ++member) {
            Key key = ParseKey(member.key());
            if (read.ContainsKey(key)) {
                throw SaveFormatError(
                    fmt::format("map key {} appears twice", KeyInMessage(member.key())));
            }
            Value value{};
            try {
                SaveValue<Value>::Read(member.value(), value);
            } catch (const SaveFormatError& error) {
                throw SaveFormatError(
                    fmt::format("entry {}: {}", KeyInMessage(member.key()), error.what()));
            }
            read.Add(std::move(key), std::move(value));
        }
        out = std::move(read);
    }

  private:
    // Keys come from the file: quoted whole only when they are short.
    static std::string KeyInMessage(const std::string& key) {
        return Engine::JsonReader::Describe(Engine::Json(key));
    }
    static std::string KeyText(const Key& key) {
        if constexpr (std::same_as<Key, std::string>) {
            // The member name "$type" already opens the object; an entry of that name could
            // never be read back, so the record refuses to be written with it.
            if (key == "$type") throw SaveFormatError("a map key \"$type\" cannot be saved");
            return key;
        } else {
            return fmt::format("{}", key);
        }
    }
    static Key ParseKey(const std::string& text) {
        if constexpr (std::same_as<Key, std::string>) {
            return text;
        } else {
            Key key{};
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, key);
            // Only the plain decimal form the writer produces: no sign but '-', no leading
            // zeros, no spaces, so two spellings can never name one entry.
            const bool plain =
                error == std::errc() && stop == end && text == fmt::format("{}", key);
            if (!plain)
                throw SaveFormatError(
                    fmt::format("map key {} is not a plain integer", KeyInMessage(text)));
            return key;
        }
    }
};

/// A list: an object with its "$type" and the elements as a JSON array under "$values".
template <class Element>
struct SaveValue<std::vector<Element>> {
    static std::string TypeName() {
        return fmt::format("System.Collections.Generic.List`1[[{}]], {}",
                           SaveValue<Element>::TypeName(), BasicTypesModule);
    }
    static void Write(SaveFileWriter& writer, const std::vector<Element>& list) {
        writer.BeginObject();
        writer.Name("$type");
        writer.String(TypeName());
        writer.Name("$values");
        writer.BeginArray();
        for (const Element& element : list) {
            writer.Element();
            SaveValue<Element>::Write(writer, element);
        }
        writer.EndArray();
        writer.EndObject();
    }
    static void Read(const Engine::Json& json, std::vector<Element>& out) {
        SaveFileReader::ExpectTypedObject(json, TypeName());
        const auto values = json.find("$values");
        if (values == json.end() || !values->is_array())
            throw SaveFormatError(fmt::format("the list of {} has no \"$values\" array",
                                              SaveValue<Element>::TypeName()));
        std::vector<Element> read;
        read.reserve(values->size());
        for (std::size_t i = 0; i < values->size(); ++i) {
            Element element{};
            try {
                SaveValue<Element>::Read((*values)[i], element);
            } catch (const SaveFormatError& error) {
                throw SaveFormatError(fmt::format("element {}: {}", i, error.what()));
            }
            read.push_back(std::move(element));
        }
        out = std::move(read);
    }
};

}  // namespace TorvaneCommon::SaveSystem
