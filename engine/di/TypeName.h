#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

/// Readable C++ name of a type ("Bowling::LevelController"), for messages.
std::string TypeName(const std::type_info& type);

/// Readable C++ name of an indexed type.
std::string TypeName(std::type_index type);

/// Readable C++ name of T.
template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

/// The last part of a type's name, without namespaces ("LevelController").
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
