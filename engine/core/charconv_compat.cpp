/*
 * Converts floating-point numbers to and from text without regard to the process locale. Parsing
 * first scans by hand to find where the number ends, then gives just that slice to the C library's
 * reader under a fixed "C" locale. Formatting works the other way: it looks for the fewest digits
 * that the same reader turns back into the value, lays them out in fixed and scientific form, and
 * keeps the shorter text.
 */
#include "engine/core/charconv_compat.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine::compat::detail {

namespace {

// Made on the first call and kept for the life of the process, so it is never freed.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class T>
T ReadC(const char* text) {
    // A float is read directly as a float; going through double would round twice and could land
    // on a neighbouring value.
    if constexpr (std::is_same_v<T, float>)
        return strtof_l(text, nullptr, CLocale());
    else
        return strtod_l(text, nullptr, CLocale());
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    // Compares within `last`, because the range need not end in a null. Only the input is lowered,
    // so `word` must be given in lower case.
    auto startsWith = [&](const char* word) {
        std::size_t n = std::strlen(word);
        if (static_cast<std::size_t>(last - p) < n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (Lower(p[i]) != word[i]) return false;
        return true;
    };
    if (startsWith("inf")) {
        // A partial long form counts as the short one: "infinit" gives infinity and ends after
        // "inf".
        const char* end = p + (startsWith("infinity") ? 8 : 3);
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {end, std::errc()};
    }
    if (startsWith("nan")) {
        const char* end = p + 3;
        // The bracketed part is taken only when it closes properly; "nan(a-b)" ends right after
        // "nan".
        if (end != last && *end == '(') {
            const char* q = end + 1;
            while (q != last && (IsDigit(*q) || (Lower(*q) >= 'a' && Lower(*q) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') end = q + 1;
        }
        T nan = std::numeric_limits<T>::quiet_NaN();
        value = negative ? -nan : nan;
        return {end, std::errc()};
    }
    // `nonZero` covers the digits before the exponent, and later tells a true zero such as "0.00"
    // from a value too small to hold, such as "1e-999".
    bool digits = false, nonZero = false;
    auto takeDigits = [&] {
        for (; p != last && IsDigit(*p); ++p) {
            digits = true;
            nonZero = nonZero || *p != '0';
        }
    };
    takeDigits();
    if (p != last && *p == '.') {
        ++p;
        takeDigits();
    }
    // Reached for empty text, "-" or "."; returning `first` says that nothing was consumed.
    if (!digits) return {first, std::errc::invalid_argument};
    const char* end = p;
    // An exponent counts only with at least one digit; otherwise the number ends before 'e'.
    if (p != last && (*p == 'e' || *p == 'E')) {
        // `q` looks ahead without moving `end`, so "2e+" ends after the "2".
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            end = q;
        }
    }
    // The copy supplies the terminating null and hides what follows: "0x10" was scanned as "0", so
    // the C reader never sees it as hex.
    const std::string text(first, end);
    errno = 0;
    T v = ReadC<T>(text.c_str());
    // ERANGE alone is not enough to refuse, since it may also be set for subnormal results, which
    // are valid. Only infinity, or zero from non-zero digits, is out of range.
    if (errno == ERANGE && (std::isinf(v) || (v == 0 && nonZero)))
        return {end, std::errc::result_out_of_range};
    value = v;
    return {end, std::errc()};
}

// Adds `step` (+1 or -1) to the last digit; false when the result would change its length.
bool StepLastDigit(std::string& digits, int step) {
    // Carries or borrows from the right: "129" + 1 gives "130", while "99" + 1 and "10" - 1 fail.
    // A failed call leaves `digits` altered, so callers pass a copy.
    for (std::size_t i = digits.size(); i-- > 0;) {
        int d = digits[i] - '0' + step;
        if (d >= 0 && d <= 9) {
            digits[i] = static_cast<char>('0' + d);
            return !(i == 0 && d == 0);
        }
        digits[i] = step > 0 ? '0' : '9';
    }
    return false;
}

template <class T>
bool ReadsBack(const std::string& digits, int exponent, T value) {
    // Digits "123" with exponent 5 become "1.23e5"; a single digit gives "1.e5", which is also
    // valid.
    std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
    return ReadC<T>(text.c_str()) == value;
}

// The shortest digits (no trailing zeros) and the decimal exponent of the first one.
template <class T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
    // This many digits always identify a value of type T, so the last round is accepted without
    // needing the read-back.
    const int maxDigits = std::numeric_limits<T>::max_digits10;
    for (int precision = 1; precision <= maxDigits; ++precision) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(value));
        // "d<point>ddde<sign>xx"; the point is whatever the locale says, so only digits are kept.
        digits.clear();
        const char* c = buf;
        for (; *c && *c != 'e'; ++c)
            if (IsDigit(*c)) digits += *c;
        // Read anew each round because rounding can raise it: 9.96 has exponent 0, but with two
        // digits it prints as 1.0e+01.
        exponent = std::atoi(*c ? c + 1 : c);
        if (ReadsBack(digits, exponent, value) || precision == maxDigits) break;
        // Just under a power of two the nearest digits may miss while a neighbour reads back.
        std::string up = digits, down = digits;
        if (StepLastDigit(up, +1) && ReadsBack(up, exponent, value)) {
            digits = up;
            break;
        }
        if (StepLastDigit(down, -1) && ReadsBack(down, exponent, value)) {
            digits = down;
            break;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

template <class T>
std::to_chars_result Format(char* first, char* last, T value) {
    std::string out;
    // Tests the sign bit rather than `value < 0`, so negative zero becomes "-0".
    if (std::signbit(value)) out += '-';
    if (std::isnan(value)) {
        out += "nan";
    } else if (std::isinf(value)) {
        out += "inf";
    } else if (value == 0) {
        out += '0';
    } else {
        std::string digits;
        int e = 0;
        ShortestDigits(std::fabs(value), digits, e);
        const int n = static_cast<int>(digits.size());
        std::string scientific = digits.substr(0, 1);
        // Appended piece by piece: GCC 12 wrongly warns (-Wrestrict) on "." + string here.
        if (n > 1) {
            scientific += '.';
            scientific.append(digits, 1);
        }
        std::string exp = std::to_string(std::abs(e));
        if (exp.size() < 2) exp.insert(exp.begin(), '0');
        scientific += (e < 0 ? "e-" : "e+") + exp;
        std::string fixed;
        // True when no digit falls after the point: 1500 has digits "15", so n = 2 and e = 3.
        if (e >= n - 1) {
            // A whole number in fixed form shows all its digits, not the shortest and zeros.
            char whole[400];
            std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
            fixed = whole;
        } else if (e >= 0) {
            // Digits "1234" with e = 1 give "12.34".
            fixed = digits.substr(0, static_cast<std::size_t>(e + 1)) + "." + digits.substr(e + 1);
        } else {
            // Digits "5" with e = -3 need two zeros after the point: "0.005".
            fixed = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
        }
        // 0.005 ties with "5e-03" at five characters and stays fixed; 100000 loses to "1e+05".
        out += fixed.size() <= scientific.size() ? fixed : scientific;
    }
    // Checked before copying, so a buffer that is too small is left untouched. No terminating null
    // is written on success.
    if (static_cast<std::size_t>(last - first) < out.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, out.data(), out.size());
    return {first + out.size(), std::errc()};
}

}  // namespace

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return Format(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return Format(first, last, value);
}

}  // namespace engine::compat::detail
