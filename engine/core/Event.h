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
        Mutable().push_back(std::move(e));
    }

    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        if (!m_list) return false;
        unsigned char bytes[sizeof(Entry::method)] = {};
        std::memcpy(bytes, &method, sizeof(method));
        const auto& list = *m_list;
        for (size_t i = list.size(); i-- > 0;) {
            const Entry& e = list[i];
            if (e.object == static_cast<void*>(object) && e.invoke == &InvokeMember<T> &&
                e.methodSize == sizeof(method) && std::memcmp(e.method, bytes, sizeof(method)) == 0) {
                auto& m = Mutable();
                m.erase(m.begin() + static_cast<std::ptrdiff_t>(i));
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
        Mutable().push_back(std::move(e));
        return token;
    }

    bool Remove(EventToken token) {
        if (!m_list || !token) return false;
        const auto& list = *m_list;
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].token == token.id) {
                auto& m = Mutable();
                m.erase(m.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        if (!m_list || m_list->empty()) return;
        std::shared_ptr<const std::vector<Entry>> snapshot = m_list; // holds the list as it stands
        bool sawDead = false;
        for (const Entry& e : *snapshot) {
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
        for (const Entry& e : *m_list)
            if (!e.hasOwner || e.owner) ++n;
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
        void (*invoke)(const Entry&, Args...) = nullptr;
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
    std::vector<Entry>& Mutable() {
        if (!m_list) {
            m_list = std::make_shared<std::vector<Entry>>();
        } else if (m_list.use_count() > 1) {
            m_list = std::make_shared<std::vector<Entry>>(*m_list);
        }
        return *m_list;
    }

    void DropDead() {
        if (!m_list) return;
        auto& m = Mutable();
        std::erase_if(m, [](const Entry& e) { return e.hasOwner && !e.owner; });
    }

    std::shared_ptr<std::vector<Entry>> m_list;
};

} // namespace Tallowmere::Engine
