#pragma once

#include "engine/core/Random.h"

#include <concepts>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tallowmere::Core {

// Searches over arrays (any contiguous sequence: std::vector, std::array, C arrays, spans), in order.
//
//     Enemy* first = ArrayOperations::Find(enemies, [](Enemy* e) { return e->IsAlive(); });
//     int at = ArrayOperations::IndexOf(names, "boss");          // by value, or by a predicate
class ArrayOperations {
public:
    // The first element satisfying the predicate, or the empty value (T{}: null for pointers).
    template <class T, std::predicate<const T&> P>
    static T Find(std::span<const T> array, P predicate) {
        for (const T& item : array)
            if (predicate(item)) return item;
        return T{};
    }
    // A new array of all elements satisfying the predicate, in order.
    template <class T, std::predicate<const T&> P>
    static std::vector<T> FindAll(std::span<const T> array, P predicate) {
        std::vector<T> result;
        for (const T& item : array)
            if (predicate(item)) result.push_back(item);
        return result;
    }
    template <class T, std::predicate<const T&> P>
    static bool Exists(std::span<const T> array, P predicate) {
        for (const T& item : array)
            if (predicate(item)) return true;
        return false;
    }
    // The index of the first element equal to `value`, or -1.
    template <class T>
    static int IndexOf(std::span<const T> array, const std::type_identity_t<T>& value) {
        for (size_t i = 0; i < array.size(); ++i)
            if (array[i] == value) return static_cast<int>(i);
        return -1;
    }
    // The index of the first element satisfying the predicate, or -1.
    template <class T, std::predicate<const T&> P>
    static int IndexOf(std::span<const T> array, P predicate) {
        for (size_t i = 0; i < array.size(); ++i)
            if (predicate(array[i])) return static_cast<int>(i);
        return -1;
    }
    // The element at a uniform index from the engine's generator. Throws std::out_of_range for an empty
    // array, which has no element to give.
    template <class T>
    static const T& GetRandom(std::span<const T> array) {
        if (array.empty()) throw std::out_of_range("ArrayOperations::GetRandom of an empty array");
        return array[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
    }

    // The same for any contiguous container (its element type named, so that a value converts to it).
    template <class C, class P>
    static auto Find(const C& array, P predicate) {
        return Find<Element<C>>(Span(array), std::move(predicate));
    }
    template <class C, class P>
    static auto FindAll(const C& array, P predicate) {
        return FindAll<Element<C>>(Span(array), std::move(predicate));
    }
    template <class C, class P>
    static bool Exists(const C& array, P predicate) {
        return Exists<Element<C>>(Span(array), std::move(predicate));
    }
    template <class C, class X>
    static int IndexOf(const C& array, const X& valueOrPredicate) {
        return IndexOf<Element<C>>(Span(array), valueOrPredicate);
    }
    template <class C>
    static const auto& GetRandom(const C& array) {
        return GetRandom<Element<C>>(Span(array));
    }

private:
    template <class C>
    using Element = std::remove_cvref_t<decltype(*std::data(std::declval<const C&>()))>;
    template <class C>
    static std::span<const Element<C>> Span(const C& array) {
        return std::span<const Element<C>>(std::data(array), std::size(array));
    }
};

} // namespace Tallowmere::Core
