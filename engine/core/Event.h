#pragma once
// Code events: multicast lists of callbacks.
// - Add appends. A member-function subscription is removed by passing the same object and function; a
//   callable subscription by the token Add returned. Remove takes away the most recently added equal
//   subscription.
// - Raise calls the list as it stood when the raise began, in subscription order; a callback added or
//   removed during the raise does not change that raise.
// - A subscriber that is an engine Object (or a callable given an owner) is skipped and dropped once it
//   has been destroyed, so no callback reaches freed memory; one destroyed already is not added.
// - An exception in a callback ends the raise and reaches the raiser.
// Raising allocates nothing. Class-wide events are static members.

#include "engine/core/Object.h"

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Tallowmere::Engine {

struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const EventToken&, const EventToken&) = default;
};

namespace Detail {
uint64_t NextEventToken();
template <class T>
Object* AsObjectOrNull(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<Object*>(p);
    } else {
        return nullptr;
    }
}
} // namespace Detail

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // Copying an event copies nothing: subscriptions belong to the event they were made on.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        if (!object || !method) return;
        Object* owner = Detail::AsObjectOrNull(object);
        // An object already destroyed (at once) would be called once its memory is gone.
        if (owner && !owner->IsAlive()) return;
        Entry e;
        e.owner = Ref<Object>(owner);
        e.hasOwner = owner != nullptr;
        e.object = object;
        static_assert(sizeof(method) <= sizeof(e.method), "member function pointer too large");
        std::memcpy(e.method, &method, sizeof(method));
        e.methodSize = sizeof(method);
        e.invoke = &InvokeMember<T>;
        Append(std::move(e), object);
    }

    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        if (!m_list) return false;
        unsigned char bytes[sizeof(Entry::method)] = {};
        std::memcpy(bytes, &method, sizeof(method));
        // The search reads the compact list of subscriber addresses; the entries only on a match.
        const List& list = *m_list;
        const void* key = static_cast<const void*>(object);
        for (size_t i = list.keys.size(); i-- > 0;) {
            if (list.keys[i] != key) continue;
            const Entry& e = list.entries[i];
            if (e.invoke == &InvokeMember<T> && e.methodSize == sizeof(method) &&
                std::memcmp(e.method, bytes, sizeof(method)) == 0) {
                Erase(i);
                return true;
            }
        }
        return false;
    }

    // A callable subscription; with an owner it is skipped and dropped once the owner is destroyed (an
    // owner destroyed already adds nothing and returns an empty token).
    EventToken Add(Callback callback, const Object* owner = nullptr) {
        if (!callback || (owner && !owner->IsAlive())) return {};
        Entry e;
        if (owner) {
            e.owner = Ref<Object>(const_cast<Object*>(owner));
            e.hasOwner = true;
        }
        e.callback = std::make_shared<Callback>(std::move(callback));
        e.token = Detail::NextEventToken();
        e.invoke = &InvokeCallable;
        EventToken token{e.token};
        Append(std::move(e), nullptr);
        return token;
    }

    bool Remove(EventToken token) {
        if (!m_list || !token) return false;
        const auto& entries = m_list->entries;
        for (size_t i = entries.size(); i-- > 0;) {
            if (entries[i].invoke && entries[i].token == token.id) {
                Erase(i);
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        if (!m_list || m_list->entries.size() == m_list->removed) return;
        std::shared_ptr<const List> snapshot = m_list; // holds the list as it stands
        bool sawDead = false;
        for (const Entry& e : snapshot->entries) {
            if (!e.invoke) continue; // removed
            if (e.hasOwner && !e.owner) {
                sawDead = true;
                continue;
            }
            e.invoke(e, args...);
        }
        if (sawDead) DropDead();
    }

    // Number of live subscriptions.
    int Count() const {
        if (!m_list) return 0;
        int n = 0;
        for (const Entry& e : m_list->entries)
            if (e.invoke && (!e.hasOwner || e.owner)) ++n;
        return n;
    }
    bool IsEmpty() const { return Count() == 0; }
    void Clear() { m_list.reset(); }

private:
    struct Entry {
        Ref<Object> owner;
        bool hasOwner = false;
        void* object = nullptr;
        alignas(void*) unsigned char method[2 * sizeof(void*) + sizeof(void*)] = {};
        size_t methodSize = 0;
        std::shared_ptr<Callback> callback;
        uint64_t token = 0;
        // Null once removed: the entry stays in place until the list is compacted.
        void (*invoke)(const Entry&, Args...) = nullptr;
    };

    // The subscriptions in order, with the subscriber's address of each beside it (null for callables),
    // so that a removal searches a compact array. A removal leaves a hole that later changes compact
    // away once holes are half the list: removing one of thousands of subscribers (every coin listens to
    // the clear conditions) costs no shift of the whole list.
    struct List {
        std::vector<Entry> entries;
        std::vector<const void*> keys;
        size_t removed = 0;
    };

    template <class T>
    static void InvokeMember(const Entry& e, Args... args) {
        using Method = void (T::*)(Args...);
        Method m;
        std::memcpy(&m, e.method, sizeof(m));
        (static_cast<T*>(e.object)->*m)(args...);
    }

    static void InvokeCallable(const Entry& e, Args... args) { (*e.callback)(args...); }

    // The list for changing: copied first when a raise is walking it.
    List& Mutable() {
        if (!m_list) {
            m_list = std::make_shared<List>();
        } else if (m_list.use_count() > 1) {
            m_list = std::make_shared<List>(*m_list);
        }
        return *m_list;
    }

    void Append(Entry&& e, const void* key) {
        List& list = Mutable();
        list.entries.push_back(std::move(e));
        list.keys.push_back(key);
    }

    void Erase(size_t i) {
        List& list = Mutable();
        Entry& e = list.entries[i];
        e = Entry{};
        list.keys[i] = nullptr;
        if (++list.removed * 2 > list.entries.size()) Compact(list, [](const Entry& x) { return !x.invoke; });
    }

    template <class Drop>
    static void Compact(List& list, Drop&& drop) {
        size_t kept = 0;
        for (size_t i = 0; i < list.entries.size(); ++i) {
            if (!list.entries[i].invoke || drop(list.entries[i])) continue;
            if (kept != i) {
                list.entries[kept] = std::move(list.entries[i]);
                list.keys[kept] = list.keys[i];
            }
            ++kept;
        }
        list.entries.resize(kept);
        list.keys.resize(kept);
        list.removed = 0;
    }

    void DropDead() {
        if (!m_list) return;
        Compact(Mutable(), [](const Entry& e) { return e.hasOwner && !e.owner; });
    }

    std::shared_ptr<List> m_list;
};

} // namespace Tallowmere::Engine
