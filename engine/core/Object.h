#pragma once
// Every scene object, component and data asset is an Object with an identity. Ref<T> refers to one and
// reads as absent once the object has been destroyed (its memory released at the end of the frame), so a
// reference never dangles. Code tests existence only through that rule: `if (ref)`.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Tallowmere::Engine {

class Object;

// The record shared by an object and every reference to it. The object clears `object` when it goes;
// the record itself lives while references hold it.
struct ObjectHandle {
    Object* object = nullptr;
    uint32_t refs = 1;

    void Retain() noexcept { ++refs; }
    void Release() noexcept {
        if (--refs == 0) delete this;
    }
};

// Thrown when code reaches through an absent reference. It ends the handler that did it (the engine logs
// it at the handler boundary) instead of crashing the game.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    // The default text of an object, used in log lines: its name.
    virtual std::string ToString() const { return Name(); }
    // Unique for the process, never reused.
    int64_t InstanceId() const { return m_instanceId; }
    ObjectHandle* Handle() const noexcept { return m_handle; }
    // False once the object's memory is released (or it was destroyed at once).
    bool IsAlive() const noexcept { return m_handle->object != nullptr; }

    // Destroys a scene object (with its children) or a component at the end of the current frame, or
    // after `delay` seconds of scaled time. Other objects (data assets) read as absent from then on.
    // Destroying twice, or destroying nothing, is quiet.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once: handlers run now and references read as absent now.
    static void DestroyImmediate(Object* object);

protected:
    friend class World;

    // Subclasses decide what destruction means for them.
    virtual void RequestDestroy(float delay);
    virtual void DestroyNow();
    // References read as absent from now on.
    void Invalidate() noexcept;

    std::string m_name;

private:
    ObjectHandle* m_handle;
    int64_t m_instanceId;
};

namespace Detail {
template <class T>
Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else {
        return dynamic_cast<Object*>(p);
    }
}
[[noreturn]] void ThrowMissingReference(const char* typeName, bool wasSet);
} // namespace Detail

// A reference to an object (or to an interface that an object implements). It reads as absent (null)
// when never set or when its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) { Assign(p); }
    Ref(const Ref& o) noexcept : m_handle(o.m_handle), m_ptr(o.m_ptr) {
        if (m_handle) m_handle->Retain();
    }
    Ref(Ref&& o) noexcept : m_handle(o.m_handle), m_ptr(o.m_ptr) {
        o.m_handle = nullptr;
        o.m_ptr = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) { Assign(static_cast<T*>(o.Get())); }
    ~Ref() {
        if (m_handle) m_handle->Release();
    }

    Ref& operator=(const Ref& o) noexcept {
        if (this != &o) {
            if (o.m_handle) o.m_handle->Retain();
            if (m_handle) m_handle->Release();
            m_handle = o.m_handle;
            m_ptr = o.m_ptr;
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            if (m_handle) m_handle->Release();
            m_handle = o.m_handle;
            m_ptr = o.m_ptr;
            o.m_handle = nullptr;
            o.m_ptr = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* p) {
        Reset();
        Assign(p);
        return *this;
    }
    Ref& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }

    // The object, or nullptr when absent.
    T* Get() const noexcept { return (m_handle && m_handle->object) ? m_ptr : nullptr; }
    operator T*() const noexcept { return Get(); }
    T* operator->() const {
        T* p = Get();
        if (!p) Detail::ThrowMissingReference(typeid(T).name(), m_handle != nullptr);
        return p;
    }
    T& operator*() const { return *operator->(); }

    // Whether this reference was ever set to an object (even one that is gone now).
    bool WasSet() const noexcept { return m_handle != nullptr; }
    ObjectHandle* Handle() const noexcept { return m_handle; }

    void Reset() noexcept {
        if (m_handle) m_handle->Release();
        m_handle = nullptr;
        m_ptr = nullptr;
    }

private:
    void Assign(T* p) {
        if (!p) return;
        Object* o = Detail::AsObject(p);
        if (!o || !o->IsAlive()) return;
        m_handle = o->Handle();
        m_handle->Retain();
        m_ptr = p;
    }

    ObjectHandle* m_handle = nullptr;
    T* m_ptr = nullptr;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

} // namespace Tallowmere::Engine

template <class T>
struct std::hash<Tallowmere::Engine::Ref<T>> {
    size_t operator()(const Tallowmere::Engine::Ref<T>& r) const noexcept {
        return std::hash<const void*>()(static_cast<const void*>(r.Get()));
    }
};
