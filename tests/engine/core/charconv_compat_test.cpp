// The locale-free number text fallbacks give what the native library gives: the same values,
// the same stopping points and the same refusals, and the same shortest texts.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/charconv_compat.h"

#if defined(__cpp_lib_to_chars)

namespace {

namespace detail = engine::compat::detail;
using engine::compat::bit_cast;

// Checks the fallback number parser and formatter against std::from_chars and std::to_chars, so it
// is built only where __cpp_lib_to_chars is defined. Each text in kTexts is parsed both ways, as
// double and as float, and the stopping point, error code and value are compared. Listed, random
// and power-of-two values are then formatted both ways and the strings compared. The last test
// expects fixed answers instead, under another numeric locale and with a short buffer.
template <class T>
void ExpectParsesLikeNative(const std::string& text) {
    const char* b = text.data();
    const char* e = b + text.size();
    // Both outputs start at the same nonzero value, so a refused text must also leave the
    // fallback's output as the native call leaves it.
    T want = T(7.25), got = T(7.25);
    auto w = std::from_chars(b, e, want);
    auto g = detail::FloatFromChars(b, e, got);
    EXPECT_EQ(g.ptr - b, w.ptr - b) << "'" << text << "'";
    EXPECT_EQ(g.ec, w.ec) << "'" << text << "'";
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << "'" << text << "'";
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << "'" << text << "'";
    } else {
        // Comparing bits tells -0 from 0, which == would not. Widening a float to double is exact,
        // so this serves both types.
        EXPECT_EQ(bit_cast<std::uint64_t>(static_cast<double>(got)),
                  bit_cast<std::uint64_t>(static_cast<double>(want)))
            << "'" << text << "': " << got << " vs " << want;
    }
}

template <class T>
std::string NativeText(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

template <class T>
std::string FallbackText(T v) {
    char buf[64];
    auto r = detail::FloatToChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

// Native parsing takes the longest valid prefix: "1e+" stops after the 1, "0x1p3" after the 0,
// "infinit" after inf. A leading space or plus sign is refused.
const std::vector<std::string> kTexts = {
    // plain numbers and where they stop
    "0", "-0", "1", "1.5", "-2.25", ".5", "5.", "0.1", "123456789012345678901234567890", "3.14159abc", "1e10",
    "1E-5", "2.5e+3", "1e", "1e+", "1e-x", "7.e2", "0x1p3", "00012.5000", "0.30000000000000004",
    "4.9406564584124654e-324", "2.2250738585072014e-308", "1.7976931348623157e308", "3.4028235e38",
    "1.17549435e-38", "1.4e-45", "16777217", "9007199254740993",
    // out of range either way
    "1e400", "-1e400", "1e-400", "1e50", "1e-50", "1e39", "1e-46", "0e-400", "0e999",
    // words
    "inf", "-inf", "INF", "infinity", "Infinity", "infinit", "nan", "-nan", "NaN", "nan(123)", "nan(",
    "nan(x y)",
    // refusals
    "", "-", " 1", "+1", "\t2", ".", "-.", "e5", "abc", "--1", "- 1"};

TEST(CharconvCompat, ParsesLikeTheNativeLibrary) {
    // Both widths matter: 1e39 fits a double but overflows a float, and 16777217, which is 2^24 +
    // 1, must round to 16777216 as a float.
    for (const std::string& t : kTexts) {
        ExpectParsesLikeNative<double>(t);
        ExpectParsesLikeNative<float>(t);
    }
}

TEST(CharconvCompat, ShortestTextsMatchTheNativeLibrary) {
    // With no format given, to_chars picks the shorter of fixed and scientific, and fixed on a
    // tie: 0.001 stays fixed, 1e-4 becomes 1e-04, and 2^60 keeps all 19 digits.
    std::vector<double> doubles = {0.0,
                                   -0.0,
                                   1.0,
                                   -1.5,
                                   0.1,
                                   0.2 + 0.1,
                                   1e16,
                                   1e15,
                                   123456.0,
                                   1e-4,
                                   1e-3,
                                   5e-324,
                                   1.7976931348623157e308,
                                   2.2250738585072014e-308,
                                   1e21,
                                   1e22,
                                   0.5,
                                   100.0,
                                   1234.5678,
                                   std::ldexp(1.0, 60),
                                   std::ldexp(1.0, -60),
                                   INFINITY,
                                   -INFINITY,
                                   NAN};
    std::mt19937_64 random(12345);
    for (int i = 0; i < 5000; ++i) {
        double d = bit_cast<double>(random());
        if (!std::isnan(d)) doubles.push_back(d);
    }
    // Powers of two, where the spacing of neighbours changes.
    for (int e = -1074; e <= 1023; e += 7) doubles.push_back(std::ldexp(1.0, e));
    for (double d : doubles) {
        ASSERT_EQ(FallbackText(d), NativeText(d)) << "bits " << bit_cast<std::uint64_t>(d);
        ASSERT_EQ(FallbackText(static_cast<float>(d)), NativeText(static_cast<float>(d)))
            << "bits " << bit_cast<std::uint32_t>(static_cast<float>(d));
    }
    // Random doubles mostly lie outside float's range and narrow to infinity or zero, so floats
    // get random bit patterns of their own.
    for (int i = 0; i < 5000; ++i) {
        float f = bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isnan(f)) continue;
        ASSERT_EQ(FallbackText(f), NativeText(f)) << "bits " << bit_cast<std::uint32_t>(f);
    }
}

TEST(CharconvCompat, IgnoresTheLocaleAndRefusesShortBuffers) {
    // A locale with a decimal comma, where one is installed; the texts stay as in "C".
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    // The old name was copied first because this call may overwrite the string setlocale returned.
    // French is tried only if German is refused.
    bool changed = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(FallbackText(1.5), "1.5");
    double v = 0;
    const std::string_view text = "2.75";
    auto r = detail::FloatFromChars(text.data(), text.data() + text.size(), v);
    EXPECT_EQ(v, 2.75);
    EXPECT_EQ(r.ec, std::errc());
    // The locale is process-wide, so later tests need it restored. The checks above are EXPECTs,
    // which carry on to this line after a failure.
    std::setlocale(LC_NUMERIC, old.c_str());
    if (!changed) std::printf("no decimal-comma locale here; the texts were checked in the current one\n");

    // "1.25" needs four characters, one more than fits; the error must come with a pointer to the
    // buffer's end.
    char small[3];
    auto s = detail::FloatToChars(small, small + sizeof small, 1.25);
    EXPECT_EQ(s.ec, std::errc::value_too_large);
    EXPECT_EQ(s.ptr, small + sizeof small);
}

}  // namespace

#endif
