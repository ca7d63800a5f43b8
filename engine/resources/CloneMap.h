#pragma once
#include <unordered_map>

namespace Engine {

class Object;

/// Maps the objects and components of an original tree to their copies while a live object is
/// being instantiated, so references inside the tree point into the copy.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    /// The copy of `original`, or `original` itself when it lies outside the copied tree.
    Object* Remap(Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace Engine
