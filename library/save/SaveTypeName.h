#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace TorvaneCommon::SaveSystem {

/// How a saved type is named in the "$type" member of its object: its namespace-qualified name
/// and the short name of the code module that holds it. Every record and nested record declares
/// one as `static constexpr SaveTypeName SaveType{...}`; names found in a file are only ever
/// compared with these, never used to pick a type.
struct SaveTypeName {
    std::string_view qualifiedName;
    std::string_view moduleName;

    /// "Qualified.Name, Module", the form written after "$type".
    std::string Full() const { return std::string(qualifiedName) + ", " + std::string(moduleName); }
    /// The name without its namespace, used for the record's file name.
    std::string_view Short() const {
        const auto dot = qualifiedName.rfind('.');
        return dot == std::string_view::npos ? qualifiedName : qualifiedName.substr(dot + 1);
    }
};

/// The module name of the basic types that appear inside generic type names.
inline constexpr std::string_view BasicTypesModule = "BaseTypes";
/// The module name of the shared library's types.
inline constexpr std::string_view LibraryModule = "TorvaneCommon";

}  // namespace TorvaneCommon::SaveSystem
