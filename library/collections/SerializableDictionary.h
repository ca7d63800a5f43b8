#pragma once
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TorvaneCommon::Common::Types {

/// A key-value map that remembers the order in which keys were first added, so that a saved
/// record lists its entries the same way on every save.
template <class Key, class Value>
class SerializableDictionary {
  public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    /// Number of entries.
    std::size_t Count() const { return entries_.size(); }
    /// True when an entry exists for `key`.
    bool ContainsKey(const Key& key) const { return index_.contains(key); }

    /// The value for `key`, or null when there is none. Valid until the next insertion.
    Value* Find(const Key& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    /// The value for `key`, or null when there is none. Valid until the next insertion.
    const Value* Find(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    /// Adds a new entry at the end; fails when `key` is already present.
    void Add(Key key, Value value) {
        if (ContainsKey(key))
            throw std::invalid_argument("An item with the same key has already been added.");
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
    }
    /// The value for `key`, adding a value-initialised entry at the end when it is missing.
    /// Valid until the next insertion.
    Value& operator[](const Key& key) {
        if (Value* existing = Find(key)) return *existing;
        Add(key, Value{});
        return entries_.back().second;
    }
    /// Removes the entry for `key`, keeping the order of the others. Returns whether it existed.
    bool Remove(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t position = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [indexedKey, indexedPosition] : index_) {
            if (indexedPosition > position) --indexedPosition;
        }
        return true;
    }

    /// Entries in insertion order.
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    /// Same entries in the same order.
    friend bool operator==(const SerializableDictionary& a, const SerializableDictionary& b) {
        return a.entries_ == b.entries_;
    }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> index_;
};

}  // namespace TorvaneCommon::Common::Types
