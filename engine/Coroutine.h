#pragma once
// The coroutine library types under one name, whichever header the C++
// library has: <coroutine> (C++20 proper), or <experimental/coroutine> in the
// older library of the WebAssembly toolchain. The language feature is the same;
// only the namespace of the library half differs.

#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace Engine::Coro
#else
#include <experimental/coroutine>
namespace Engine::Coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Engine::Coro
#endif
