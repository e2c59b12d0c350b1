// The analytics parameter bag: four values of each kind, the limit tested before replacing.
#include <gtest/gtest.h>

#include "economy/params.h"
#include "engine/core/log.h"

namespace tandrel::economy {
namespace {

constexpr const char* kLimitMessage = "You cannot set more than 4 string values for event parameters.";

TEST(Params, FifthValueOfAKindIsRefusedWhileOtherKindsStillTakeValues) {
    engine::LogRecorder log;
    Params p = Params::New().Set("a", "1").Set("b", "2").Set("c", "3").Set("d", "4");
    p.Set("e", "5");
    EXPECT_EQ(p.stringVals.size(), 4u);
    EXPECT_FALSE(p.stringVals.contains("e"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kLimitMessage));

    log.Clear();
    p.Set("n", 7);
    p.Set("x", 0.5);
    EXPECT_EQ(p.intVals.at("n"), 7);
    EXPECT_EQ(p.doubleVals.at("x"), 0.5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(Params, ReplacingAKeyNeedsRoomInItsMap) {
    engine::LogRecorder log;
    Params p = Params::New().Set("k", "first").Set("k", "second");
    EXPECT_EQ(p.stringVals.size(), 1u);
    EXPECT_EQ(p.stringVals.at("k"), "second");

    // With four whole numbers even a new value for a key already there is refused, with the
    // same message as for texts.
    p.Set("i1", 1).Set("i2", 2).Set("i3", 3).Set("i4", 4);
    p.Set("i1", 100);
    EXPECT_EQ(p.intVals.at("i1"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kLimitMessage));
}

TEST(Params, JsonHoldsEveryKindInKeyOrder) {
    Params p = Params::New().Set("t", "a\"b").Set("n", -3).Set("x", 45.5);
    EXPECT_EQ(p.ToJson(),
              "{\"stringVals\":{\"t\":\"a\\\"b\"},\"intVals\":{\"n\":-3},\"doubleVals\":{\"x\":45.5},"
              "\"customData\":\"\"}");
}

}  // namespace
}  // namespace tandrel::economy
