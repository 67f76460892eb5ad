#pragma once

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {
class Camera;
class EventSystem;
class Graphic;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Core {

// Collection helpers, real-time delayed operations and scene shortcuts that the whole code base calls.
class HelperFunctions {
public:
    // A callback list taking one int (coin amount notifications).
    using IntDelegate = Engine::Event<int>;

    // The main camera (Engine::Camera::Main()), looked up once and kept; looked up again only once the
    // kept one is destroyed (or while none was found). A kept camera that is disabled or untagged
    // later is still returned.
    static Engine::Camera* Camera();
    // False when no finger touches the screen; otherwise whether the event system reports the first
    // touch's finger over a UI element. False for an absent event system.
    static bool IsPointerOverUIElementMultiPlatform(const Engine::EventSystem* eventSystem);
    // Replaces the alpha of the graphic's colour, keeping red, green and blue. Nothing for an absent
    // graphic.
    static void SetAlpha(Engine::Graphic* graphic, float alpha);

    // After `duration` seconds of real time, destroys obj if the application is still running.
    static void DestroyAfterSeconds(Engine::Object* obj, float duration);
    // After `duration` seconds of real time, if the application is running: when child and parent both
    // still exist, attaches child to parent (keeping its world pose), sets its local position and calls
    // the callback if one is given; otherwise destroys the child's scene object.
    static void SetParentAfterSeconds(Engine::Transform* child, Engine::Transform* parent,
                                      Engine::Vector3 localPosition, float duration,
                                      std::function<void()> callback = {});

    // A new array without the element at index. An index out of range logs an error and returns the
    // array unchanged.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, int index);
    // Moves the last element into index and removes the last (order is not kept). Throws
    // std::out_of_range for an index outside the list.
    template <class T>
    static void RemoveAtFast(std::vector<T>& list, int index);
    // RemoveAtFast of the first occurrence of item; nothing when the item is not in the list.
    template <class T>
    static void RemoveEfficient(std::vector<T>& list, const T& item);
    // An element at a uniform index. Throws std::out_of_range for an empty collection.
    template <class Container>
    static auto& GetRandomElement(Container& collection);
    // In place: for i from 0 to n - 2, swaps element i with a uniformly chosen one from i to n - 1.
    template <class Container>
    static void Shuffle(Container& collection);
    template <class T>
    static int GetTotalCountOfNestedList(const std::vector<std::vector<T>>& lists);
    template <class T>
    static std::vector<T> Flatten(const std::vector<std::vector<T>>& lists);

private:
    static void LogIndexBelowZero();
    static void LogIndexPastEnd();
    [[noreturn]] static void ThrowIndexOutOfRange(int index, size_t count);
    [[noreturn]] static void ThrowEmpty();
};

template <class T>
std::vector<T> HelperFunctions::RemoveAt(const std::vector<T>& array, int index) {
    if (index < 0) {
        LogIndexBelowZero();
        return array;
    }
    if (static_cast<size_t>(index) >= array.size()) {
        LogIndexPastEnd();
        return array;
    }
    std::vector<T> result;
    result.reserve(array.size() - 1);
    for (size_t i = 0; i < array.size(); ++i)
        if (i != static_cast<size_t>(index)) result.push_back(array[i]);
    return result;
}

template <class T>
void HelperFunctions::RemoveAtFast(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) ThrowIndexOutOfRange(index, list.size());
    if (static_cast<size_t>(index) != list.size() - 1)
        list[static_cast<size_t>(index)] = std::move(list.back());
    list.pop_back();
}

template <class T>
void HelperFunctions::RemoveEfficient(std::vector<T>& list, const T& item) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == item) {
            RemoveAtFast(list, static_cast<int>(i));
            return;
        }
    }
}

template <class Container>
auto& HelperFunctions::GetRandomElement(Container& collection) {
    if (std::size(collection) == 0) ThrowEmpty();
    int index = Engine::Random::Range(0, static_cast<int>(std::size(collection)));
    return collection[static_cast<size_t>(index)];
}

template <class Container>
void HelperFunctions::Shuffle(Container& collection) {
    using std::swap;
    const int n = static_cast<int>(std::size(collection));
    for (int i = 0; i < n - 1; ++i) {
        int j = Engine::Random::Range(i, n);
        swap(collection[static_cast<size_t>(i)], collection[static_cast<size_t>(j)]);
    }
}

template <class T>
int HelperFunctions::GetTotalCountOfNestedList(const std::vector<std::vector<T>>& lists) {
    size_t total = 0;
    for (const auto& inner : lists)
        total += inner.size();
    return static_cast<int>(total);
}

template <class T>
std::vector<T> HelperFunctions::Flatten(const std::vector<std::vector<T>>& lists) {
    std::vector<T> result;
    result.reserve(static_cast<size_t>(GetTotalCountOfNestedList(lists)));
    for (const auto& inner : lists)
        result.insert(result.end(), inner.begin(), inner.end());
    return result;
}

} // namespace Tallowmere::Core
