#pragma once
// The C++20 coroutine support library, where the standard library has it and where it has only the older
// <experimental/coroutine> (the libc++ of the WebAssembly toolchain). Include this instead of <coroutine>:
// std::coroutine_handle, std::suspend_always, std::suspend_never and std::coroutine_traits then name the
// same types in both cases, and the compiler's coroutine lowering finds them in std.

#if __has_include(<coroutine>)
#include <coroutine>
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#else
#error "this standard library has no coroutine support"
#endif
