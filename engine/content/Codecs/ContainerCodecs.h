#pragma once
// The codecs of collections: std::vector<T> and std::array<T, N> as lists; std::map and
// std::unordered_map<std::string, T> and std::vector<std::pair<std::string, T>> (which keeps file order)
// as objects keyed by name. A list or dictionary that fails to read leaves the value as it was.

#include "engine/content/Codecs/RecordCodecs.h"
#include "engine/content/Codecs/ScalarCodecs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {

template <class T>
struct Codec<std::vector<T>> {
    static std::string Describe(const TypeRegistry& types) {
        return "a list of " + Codec<T>::Describe(types);
    }
    static bool Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
        if (!JsonAccess::IsArray(j)) return ctx.Expected(Describe(ctx.Types()), j);
        const size_t n = JsonAccess::SizeOf(j);
        std::vector<T> items(n);
        bool ok = true;
        for (size_t i = 0; i < n; ++i) {
            ReadScope scope(ctx, i);
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                if (Codec<bool>::Read(JsonAccess::ElementAt(j, i), b, ctx)) {
                    items[i] = b;
                } else {
                    ok = false;
                }
            } else {
                if (!Codec<T>::Read(JsonAccess::ElementAt(j, i), items[i], ctx)) ok = false;
            }
        }
        if (ok) v = std::move(items);
        return ok;
    }
    static void Write(const std::vector<T>& v, Json& j, WriteContext& ctx) {
        JsonAccess::MakeArray(j);
        for (size_t i = 0; i < v.size(); ++i) {
            ctx.Push(i);
            if constexpr (std::is_same_v<T, bool>) {
                JsonAccess::SetBool(JsonAccess::Append(j), v[i]);
            } else {
                Codec<T>::Write(v[i], JsonAccess::Append(j), ctx);
            }
            ctx.Pop();
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, CopyContext& ctx) {
        to.clear();
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                to[i] = static_cast<bool>(from[i]);
            } else {
                Codec<T>::Copy(from[i], to[i], ctx);
            }
        }
    }
    static void Needs(std::vector<TypeNeed>& out) { Codec<T>::Needs(out); }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static std::string Describe(const TypeRegistry& types) {
        return "a list of " + std::to_string(N) + " values, each " + Codec<T>::Describe(types);
    }
    static bool Read(const Json& j, std::array<T, N>& v, ReadContext& ctx) {
        if (!JsonAccess::IsArray(j) || JsonAccess::SizeOf(j) != N)
            return ctx.Expected(Describe(ctx.Types()), j);
        std::array<T, N> items{};
        bool ok = true;
        for (size_t i = 0; i < N; ++i) {
            ReadScope scope(ctx, i);
            if (!Codec<T>::Read(JsonAccess::ElementAt(j, i), items[i], ctx)) ok = false;
        }
        if (ok) v = std::move(items);
        return ok;
    }
    static void Write(const std::array<T, N>& v, Json& j, WriteContext& ctx) {
        JsonAccess::MakeArray(j);
        for (size_t i = 0; i < N; ++i) {
            ctx.Push(i);
            Codec<T>::Write(v[i], JsonAccess::Append(j), ctx);
            ctx.Pop();
        }
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, CopyContext& ctx) {
        for (size_t i = 0; i < N; ++i)
            Codec<T>::Copy(from[i], to[i], ctx);
    }
    static void Needs(std::vector<TypeNeed>& out) { Codec<T>::Needs(out); }
};

// Dictionaries keyed by string. Map is std::map, std::unordered_map or (keeping file order)
// std::vector<std::pair<std::string, T>>.
template <class Map, class T, bool Ordered>
struct DictionaryCodec {
    static std::string Describe(const TypeRegistry& types) {
        return "an object of names to " + Codec<T>::Describe(types);
    }
    static bool Read(const Json& j, Map& v, ReadContext& ctx) {
        if (!JsonAccess::IsObject(j)) return ctx.Expected(Describe(ctx.Types()), j);
        Map items;
        bool ok = true;
        for (size_t i = 0; i < JsonAccess::SizeOf(j); ++i) {
            const std::string& key = JsonAccess::MemberKey(j, i);
            ReadScope scope(ctx, key);
            if constexpr (Ordered) {
                items.emplace_back(key, T{});
                if (!Codec<T>::Read(JsonAccess::MemberValue(j, i), items.back().second, ctx)) ok = false;
            } else {
                if (!Codec<T>::Read(JsonAccess::MemberValue(j, i), items[key], ctx)) ok = false;
            }
        }
        if (ok) v = std::move(items);
        return ok;
    }
    static void Write(const Map& v, Json& j, WriteContext& ctx) {
        JsonAccess::MakeObject(j);
        if constexpr (Ordered) {
            for (const auto& [key, value] : v) {
                ctx.Push(key);
                Codec<T>::Write(value, JsonAccess::Member(j, key), ctx);
                ctx.Pop();
            }
        } else {
            std::vector<const std::string*> keys;
            for (const auto& entry : v)
                keys.push_back(&entry.first);
            std::sort(keys.begin(), keys.end(),
                      [](const std::string* a, const std::string* b) { return *a < *b; });
            for (const std::string* key : keys) {
                ctx.Push(*key);
                Codec<T>::Write(v.at(*key), JsonAccess::Member(j, *key), ctx);
                ctx.Pop();
            }
        }
    }
    static void Copy(const Map& from, Map& to, CopyContext& ctx) {
        to.clear();
        for (const auto& [key, value] : from) {
            if constexpr (Ordered) {
                to.emplace_back(key, T{});
                Codec<T>::Copy(value, to.back().second, ctx);
            } else {
                Codec<T>::Copy(value, to[key], ctx);
            }
        }
    }
    static void Needs(std::vector<TypeNeed>& out) { Codec<T>::Needs(out); }
};
template <class T>
struct Codec<std::map<std::string, T>> : DictionaryCodec<std::map<std::string, T>, T, false> {};
template <class T>
struct Codec<std::unordered_map<std::string, T>>
    : DictionaryCodec<std::unordered_map<std::string, T>, T, false> {};
template <class T>
struct Codec<std::vector<std::pair<std::string, T>>>
    : DictionaryCodec<std::vector<std::pair<std::string, T>>, T, true> {};

} // namespace Tallowmere::Engine
