#pragma once
// How a component or an asset holds a shared asset (a controller, a clip, a sprite) that either code or
// the content made. An asset that code made and shares through a std::shared_ptr is kept alive here; a
// data asset that the content loaded belongs to its asset database and is only referred to (it reads as
// absent once its library lets it go, never dangling). Either way it reads as absent once the asset is
// destroyed with Object::Destroy. It reads like a pointer:
//
//   image->sprite = UISprites::Circle();                       // code's asset, shared
//   image->sprite = LoadAsset<Sprite>("ui/coin-sprite.json");  // the content's asset, referred to
//   if (image->sprite) Use(*image->sprite);
//
// In content it is written as a reference: "path.json", "path.json#id" or null.

#include "engine/content/ValueCodecs.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Tallowmere::Engine {

template <class T>
class AssetPtr {
    static_assert(std::is_base_of_v<Object, T>, "AssetPtr holds engine objects (assets)");

public:
    AssetPtr() = default;
    AssetPtr(std::nullptr_t) {}
    // Shares the asset (keeps it alive).
    template <class U>
    requires std::is_convertible_v<U*, T*> AssetPtr(std::shared_ptr<U> shared)
        : m_ref(shared.get()), m_shared(std::move(shared)) {}
    // Refers to an asset that someone else owns (the content's asset database, usually).
    AssetPtr(T* asset) : m_ref(asset) {}

    // The asset, or null when there is none or it is gone.
    T* get() const noexcept { return m_ref.Get(); }
    T* operator->() const { return m_ref.operator->(); }
    T& operator*() const { return *m_ref; }
    explicit operator bool() const noexcept { return get() != nullptr; }

    // The owning pointer when code shared the asset; empty for an asset that is only referred to.
    const std::shared_ptr<T>& Shared() const noexcept { return m_shared; }
    void reset() noexcept {
        m_ref = nullptr;
        m_shared.reset();
    }

    friend bool operator==(const AssetPtr& a, const AssetPtr& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const AssetPtr& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const AssetPtr& a, const std::shared_ptr<U>& b) noexcept {
        return a.get() == b.get();
    }
    friend bool operator==(const AssetPtr& a, const T* b) noexcept { return a.get() == b; }

private:
    Ref<T> m_ref;
    std::shared_ptr<T> m_shared;
};

// Content reads and writes an AssetPtr as a reference; a copy shares the same asset.
template <class T>
struct Codec<AssetPtr<T>> {
    static std::string Describe(const TypeRegistry& types) { return Codec<Ref<T>>::Describe(types); }
    static bool Read(const Json& j, AssetPtr<T>& v, ReadContext& ctx) {
        Ref<T> ref(v.get());
        if (!Codec<Ref<T>>::Read(j, ref, ctx)) return false;
        if (ref.Get() != v.get()) v = AssetPtr<T>(ref.Get());
        return true;
    }
    static void Write(const AssetPtr<T>& v, Json& j, WriteContext& ctx) { ctx.WriteReference(v.get(), j); }
    static void Copy(const AssetPtr<T>& from, AssetPtr<T>& to, CopyContext& ctx) {
        T* redirected = Detail::RedirectedAs<T>(from.get(), ctx);
        if (redirected == from.get()) {
            to = from;
        } else {
            to = AssetPtr<T>(redirected);
        }
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
