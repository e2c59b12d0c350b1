// Number text without the locale: from_chars / to_chars for every arithmetic type, and
// bit_cast, also where the standard library lacks them (the web toolchain's libc++ has no
// floating-point from_chars / to_chars and no bit_cast). Callers write compat::from_chars and
// compat::to_chars; the fallbacks in `detail` are always built so tests hold them to the
// native results.
#pragma once

#include <charconv>
#include <cstring>
#include <system_error>
#include <type_traits>
#include <version>

namespace engine::compat {

namespace detail {
// from_chars in its general format: an optional '-', digits with an optional point and
// exponent, "inf", "infinity", "nan" or "nan(chars)"; no blanks, '+' or hex. Exact (correctly
// rounded). Out of range (overflow, or a non-zero value that rounds to zero) leaves `value`
// as it was.
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
// to_chars without a format: the shortest text that reads back exactly, fixed or scientific,
// whichever is shorter (fixed on a tie).
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToChars(char* first, char* last, float value);
}  // namespace detail

using std::from_chars;
using std::to_chars;

#if !defined(__cpp_lib_to_chars)
inline std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    return detail::FloatFromChars(first, last, value);
}
inline std::from_chars_result from_chars(const char* first, const char* last, float& value) {
    return detail::FloatFromChars(first, last, value);
}
inline std::to_chars_result to_chars(char* first, char* last, double value) {
    return detail::FloatToChars(first, last, value);
}
inline std::to_chars_result to_chars(char* first, char* last, float value) {
    return detail::FloatToChars(first, last, value);
}
#endif

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}

}  // namespace engine::compat
