#pragma once

#include <concepts>
#include <type_traits>

namespace Tallowmere::Core {

// Shallow copies of plain data: a new (or an existing) object whose members declared by the source's
// type hold the source's values. Each member is copied by its own assignment, so pointers and references
// (Ref<T>, shared_ptr) end up shared with the source, while values held directly (numbers, strings,
// vectors of values) are copied. The target may be of a type derived from the source's; its own members
// keep their values.
//
//     Stats boosted = ShallowCopy::GetShallowCopy<Stats>(baseStats);
//     ShallowCopy::GetShallowCopyNonAlloc(baseStats, m_current);   // refills an existing object
class ShallowCopy {
public:
    template <class T, class S>
    requires std::derived_from<T, S> && std::default_initializable<T> && std::is_copy_assignable_v<S>
    static T GetShallowCopy(const S& source) {
        T clone{};
        static_cast<S&>(clone) = source;
        return clone;
    }
    // Copies the source's members into `clone` and returns it.
    template <class S, class T>
    requires std::derived_from<T, S> && std::is_copy_assignable_v<S>
    static T& GetShallowCopyNonAlloc(const S& source, T& clone) {
        static_cast<S&>(clone) = source;
        return clone;
    }
};

} // namespace Tallowmere::Core
