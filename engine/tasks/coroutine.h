// The coroutine header, from wherever this standard library keeps it: <coroutine> on current
// toolchains, <experimental/coroutine> on the web toolchain's older libc++.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::tasks::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::tasks::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
// This compiler still takes the experimental traits, and says so at every co_await.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace engine::tasks::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::tasks::coro
#else
#error "no coroutine header found"
#endif
