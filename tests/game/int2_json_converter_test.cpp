/*
 * Pins down how an integer pair goes to and from JSON: the exact text written, the types accepted,
 * and the pair or error text that reading gives. Reading is tested with tables whose texts are
 * parsed into ordered documents, so the converter meets the members in the order written.
 */
#include "game/int2_json_converter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tandrel::game {
namespace {

TEST(Int2JsonConverter, WritesXThenY) {
    EXPECT_EQ(Int2JsonConverter::WriteJson({3, -7}).dump(), R"({"x":3,"y":-7})");
    EXPECT_TRUE(Int2JsonConverter::CanConvert(typeid(engine::Int2)));
    EXPECT_FALSE(Int2JsonConverter::CanConvert(typeid(engine::Vec2)));
    EXPECT_FALSE(Int2JsonConverter::CanConvert(typeid(int)));
}

TEST(Int2JsonConverter, ReadsPairsInAnyOrderSkippingOtherMembersWhole) {
    struct Case {
        const char* json;
        engine::Int2 expected;
    };
    // A missing member reads as 0, so {"x": 2} gives (2, 0) and an empty object gives (0, 0).
    const Case cases[] = {
        {R"({"y": 7, "x": 3})", {3, 7}},
        {R"({"x": 2})", {2, 0}},
        {R"({})", {0, 0}},
        {R"({"magnitude": 5.5, "x": -1, "y": 2147483647})", {-1, 2147483647}},
        // A nested object's own "x" and "y" and its end do not stop or feed the reading.
        {R"({"inner": {"x": 9, "y": 9}, "x": 1})", {1, 0}},
        {R"({"list": [{"y": 8}, [1, {"x": 4}]], "y": 5, "more": {"a": {"b": {}}}, "x": 6})", {6, 5}},
        {R"({"x": -2147483648, "y": 0})", {-2147483648, 0}},
        // Reals are converted to the nearest whole number, halves to even.
        {R"({"x": 2.5, "y": -3.7})", {2, -4}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto pair = Int2JsonConverter::ReadJson(nlohmann::ordered_json::parse(c.json), error);
        // Stops the test on a failed read, because the next check dereferences the result.
        ASSERT_TRUE(pair) << c.json << ": " << error;
        EXPECT_EQ(*pair, c.expected) << c.json;
    }
}

TEST(Int2JsonConverter, RejectsWhatIsNoPair) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The whole-number limits are missed by one: 2147483648 is one above the largest 32-bit value
    // and -2147483649 one below the smallest, while the accepted cases hold both limits
    // themselves.
    const Case cases[] = {
        {R"([1, 2])", "an integer pair must be an object with \"x\" and \"y\", not array"},
        {R"(null)", "an integer pair must be an object with \"x\" and \"y\", not null"},
        {R"({"x": "3"})", "\"x\" must be a number, not string"},
        {R"({"y": true})", "\"y\" must be a number, not boolean"},
        {R"({"y": {"x": 1}})", "\"y\" must be a number, not object"},
        {R"({"x": 2147483648})", "\"x\" is 2147483648, beyond a 32-bit integer"},
        {R"({"y": -2147483649})", "\"y\" is -2147483649, beyond a 32-bit integer"},
        {R"({"x": 1e300})", "\"x\" is 1e+300, beyond a 32-bit integer"},
    };
    for (const Case& c : cases) {
        // A fresh string per case keeps one case's message from satisfying the next.
        std::string error;
        EXPECT_FALSE(Int2JsonConverter::ReadJson(nlohmann::ordered_json::parse(c.json), error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

}  // namespace
}  // namespace tandrel::game
