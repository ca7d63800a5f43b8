#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// Identifies one listener of an Event, for removal.
using ListenerId = std::uint64_t;

/// Ends a listener's membership when it goes out of scope. Safe to outlive its event.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Removes the listener now.
    void Reset() {
        if (unsubscribe_) std::exchange(unsubscribe_, {})();
    }

private:
    std::function<void()> unsubscribe_;
};

/// A multicast event. Listeners run in the order they were added; a listener removed while the
/// event is being raised is not called afterwards, one added meanwhile waits for the next raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : listeners_(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a listener and returns its id.
    ListenerId Add(Listener listener) {
        const ListenerId id = ++listeners_->lastId;
        listeners_->entries.push_back({id, std::move(listener), true});
        return id;
    }
    /// Removes the listener with this id; unknown ids are ignored.
    void Remove(ListenerId id) {
        List::Drop(*listeners_, id);
    }
    /// Adds a listener that stays until the returned subscription is dropped.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        const ListenerId id = Add(std::move(listener));
        std::weak_ptr<List> weak = listeners_;
        return Subscription([weak, id] {
            if (auto list = weak.lock()) {
                List::Drop(*list, id);
            }
        });
    }
    /// Calls every listener with `args`.
    void Invoke(Args... args) const {
        auto keep = listeners_;  // a listener may destroy the event's owner
        auto& list = *keep;
        ++list.raising;
        const size_t count = list.entries.size();
        for (size_t i = 0; i < count; ++i) {
            // Entries never move while raising (deque, no sweep), so a listener may remove
            // itself or add others safely.
            if (list.entries[i].alive) list.entries[i].listener(args...);
        }
        --list.raising;
        if (list.raising == 0) List::Sweep(list);
    }
    /// Removes every listener.
    void Clear() {
        for (auto& entry : listeners_->entries) entry.alive = false;
        if (listeners_->raising == 0) List::Sweep(*listeners_);
    }
    /// Number of listeners.
    size_t Count() const {
        size_t n = 0;
        for (const auto& entry : listeners_->entries) n += entry.alive ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool alive = true;
    };
    struct List {
        std::deque<Entry> entries;
        ListenerId lastId = 0;
        int raising = 0;
        static void Sweep(List& list) {
            std::erase_if(list.entries, [](const Entry& e) { return !e.alive; });
        }
        static void Drop(List& list, ListenerId id) {
            for (auto& entry : list.entries) {
                if (entry.id == id) entry.alive = false;
            }
            if (list.raising == 0) Sweep(list);
        }
    };

    std::shared_ptr<List> listeners_;
};

}  // namespace Engine
