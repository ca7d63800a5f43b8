/*
 * Keeps the type descriptions in one vector, with two maps that turn a name or a C++ type into an
 * index.
 */
#include "engine/resources/TypeRegistry.h"

#include <stdexcept>

namespace Engine {

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    for (const auto& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

void TypeRegistry::Add(TypeInfo info) {
    if (byName_.contains(info.name)) {
        throw std::logic_error("type registered twice: " + info.name);
    }
    // The size before the push is the new entry's index, 0 for the first. Indices survive growth
    // of the vector; pointers returned by Find may not.
    byName_[info.name] = types_.size();
    byType_[info.type] = types_.size();
    types_.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &types_[it->second];
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : &types_[it->second];
}

// Matches the exact type: an unregistered subclass gives nullptr even when its base is registered.
const TypeInfo* TypeRegistry::FindFor(const Object& instance) const {
    return Find(std::type_index(typeid(instance)));
}

}  // namespace Engine
