// Programmer-error checks: active in debug and sanitizer builds, gone in release.
#pragma once

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* cond, const char* message, const char* file, int line);
}

#ifdef NDEBUG
#define ENGINE_ASSERT(cond, message) ((void)0)
#else
#define ENGINE_ASSERT(cond, message) \
    ((cond) ? (void)0 : ::engine::detail::AssertFailed(#cond, message, __FILE__, __LINE__))
#endif
