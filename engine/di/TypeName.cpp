/*
 * Turns the compiler's type names into readable ones through the C++ ABI's demangler. The
 * functions here go through Demangle, which falls back to the raw name when demangling fails.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string TypeName(std::type_index type) {
    return Demangle(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = Demangle(type.name());
    const size_t colon = full.rfind("::");
    // "Bowling::LevelController" has its "::" at index 7, so the text from index 9 on is kept.
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace Engine
