#pragma once
// An authored event list (a button's clicks, an amount changed, a death reaction): the calls bound in
// content, invoked in order, then the listeners that code adds. The list is an object of its own: copying
// an EventList shares the same list (so several owners can share one), assigning a fresh EventList
// replaces it. Instantiate and clone give the copy its own list with the authored calls (redirected into
// the copied tree) and no code listeners.
//
//   EventList<int> OnAmountChanged;            // raises with the new amount
//   OnAmountChanged.AddListener(this, &Bar::OnAmount);
//   OnAmountChanged.Invoke(amount);

#include "engine/content/EventCall.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace Tallowmere::Engine {

template <class... Args>
class EventList {
    static_assert(sizeof...(Args) <= 1, "an authored event list passes at most one argument");

public:
    // The kind of argument the calls that pass on the raiser's argument receive (None: they cannot).
    static constexpr ArgumentKind RaisedKind() {
        if constexpr (sizeof...(Args) == 0) {
            return ArgumentKind::None;
        } else {
            return Detail::ParameterTraits<std::tuple_element_t<0, std::tuple<Args...>>>::Kind;
        }
    }

    EventList() : m_data(std::make_shared<Data>()) {}

    // Calls the authored calls in order, then the code listeners: both as they stood when the raise
    // began (a call may clear, extend or replace the list; that counts from the next raise).
    void Invoke(Args... args) const {
        std::shared_ptr<Data> keep = m_data; // a call may replace its owner's list
        if (std::shared_ptr<const std::vector<EventCall>> calls = keep->calls; calls && !calls->empty()) {
            if constexpr (sizeof...(Args) == 0) {
                Detail::InvokeCalls(*calls, MethodArgument());
            } else {
                Detail::InvokeCalls(*calls, Detail::ToArgument(args...));
            }
        }
        keep->listeners.Raise(args...);
    }

    // --- Code listeners (see Event) ---
    template <class T>
    void AddListener(T* object, void (T::*method)(Args...)) {
        m_data->listeners.Add(object, method);
    }
    template <class T>
    bool RemoveListener(T* object, void (T::*method)(Args...)) {
        return m_data->listeners.Remove(object, method);
    }
    EventToken AddListener(std::function<void(Args...)> callback, const Object* owner = nullptr) {
        return m_data->listeners.Add(std::move(callback), owner);
    }
    bool RemoveListener(EventToken token) { return m_data->listeners.Remove(token); }
    void RemoveAllListeners() { m_data->listeners.Clear(); }
    int ListenerCount() const { return m_data->listeners.Count(); }

    // --- Authored calls ---
    const std::vector<EventCall>& Calls() const { return m_data->calls ? *m_data->calls : NoCalls(); }
    // For changing the calls; the reference is good until the next raise.
    std::vector<EventCall>& Calls() { return m_data->MutableCalls(); }
    void AddCall(EventCall call) { m_data->MutableCalls().push_back(std::move(call)); }
    int CallCount() const { return static_cast<int>(Calls().size()); }

    // Whether both name the same list.
    bool SharesWith(const EventList& other) const { return m_data == other.m_data; }
    // A separate list with the same authored calls and no listeners.
    EventList Clone() const {
        EventList copy;
        if (m_data->calls) copy.m_data->calls = std::make_shared<std::vector<EventCall>>(*m_data->calls);
        return copy;
    }

private:
    struct Data {
        // Shared with the raises walking it; changed through a copy while one does (copy on write).
        std::shared_ptr<std::vector<EventCall>> calls;
        Event<Args...> listeners;

        std::vector<EventCall>& MutableCalls() {
            if (!calls) {
                calls = std::make_shared<std::vector<EventCall>>();
            } else if (calls.use_count() > 1) {
                calls = std::make_shared<std::vector<EventCall>>(*calls);
            }
            return *calls;
        }
    };
    static const std::vector<EventCall>& NoCalls() {
        static const std::vector<EventCall> none;
        return none;
    }
    std::shared_ptr<Data> m_data;
};

} // namespace Tallowmere::Engine
