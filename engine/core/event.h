// Multicast notification: listeners are called in the order they subscribed; a listener
// added twice is called twice; removing takes out the last matching entry; dispatch runs
// over a snapshot, so listeners may subscribe or unsubscribe while it runs.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
// Identity of a listener: the target object and the member function, compared bytewise.
struct ListenerKey {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    std::uint64_t token = 0;  // non-zero for listeners added as plain callables
    bool operator==(const ListenerKey& o) const {
        return target == o.target && method == o.method && token == o.token;
    }
};

template <class M>
ListenerKey MakeKey(const void* target, M method) {
    static_assert(sizeof(M) <= 16, "member pointer too large");
    ListenerKey key;
    key.target = target;
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
}

std::uint64_t NextListenerToken();
}  // namespace detail

class Connection;

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a member function of `target` (its own or a base class's); remove it with
    // Remove(target, method).
    template <class T, class C, class = std::enable_if_t<std::is_base_of_v<C, T>>>
    void Add(T* target, void (C::*method)(Args...)) {
        C* self = target;
        Push(detail::MakeKey(self, method), [self, method](Args... a) { (self->*method)(a...); });
    }
    template <class T, class C, class = std::enable_if_t<std::is_base_of_v<C, T>>>
    void Remove(T* target, void (C::*method)(Args...)) {
        C* self = target;
        RemoveKey(detail::MakeKey(self, method));
    }
    // Adds a plain callable; returns a token that removes it.
    std::uint64_t Add(Callback cb) {
        detail::ListenerKey key;
        key.token = detail::NextListenerToken();
        Push(key, std::move(cb));
        return key.token;
    }
    void Remove(std::uint64_t token) {
        detail::ListenerKey key;
        key.token = token;
        RemoveKey(key);
    }
    // Adds a plain callable held by the returned connection (removed when it goes away).
    Connection Connect(Callback cb);

    bool HasListeners() const { return !entries_->empty(); }
    std::size_t ListenerCount() const { return entries_->size(); }
    void Clear() { Mutable().clear(); }

    void Invoke(Args... args) const {
        // Snapshot: shared ownership of the current list; edits during dispatch copy it.
        auto snapshot = entries_;
        for (const auto& e : *snapshot) e.callback(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        detail::ListenerKey key;
        Callback callback;
    };
    using List = std::vector<Entry>;

    List& Mutable() {
        if (entries_.use_count() > 1) entries_ = std::make_shared<List>(*entries_);
        return *entries_;
    }
    void Push(detail::ListenerKey key, Callback cb) { Mutable().push_back({key, std::move(cb)}); }
    void RemoveKey(const detail::ListenerKey& key) {
        auto& list = Mutable();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->key == key) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    std::shared_ptr<List> entries_ = std::make_shared<List>();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    friend class Connection;
};

// RAII subscription: removes its listener when destroyed or reset. Safe if the event is
// gone first.
class Connection {
public:
    Connection() = default;
    Connection(Connection&& o) noexcept { *this = std::move(o); }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Reset();
            remove_ = std::move(o.remove_);
            o.remove_ = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Reset(); }
    void Reset() {
        if (remove_) remove_();
        remove_ = nullptr;
    }
    bool Connected() const { return static_cast<bool>(remove_); }

private:
    template <class... A>
    friend class Event;
    std::function<void()> remove_;
};

template <class... Args>
Connection Event<Args...>::Connect(Callback cb) {
    auto token = Add(std::move(cb));
    Connection c;
    std::weak_ptr<bool> alive = alive_;
    c.remove_ = [this, alive, token] {
        if (alive.lock()) Remove(token);
    };
    return c;
}

}  // namespace engine
