// The remote-configuration store: typed reads with defaults, and filling from a JSON file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "economy/remote_config.h"
#include "engine/core/file_read.h"
#include "game_support/game_test_world.h"

namespace tandrel::economy {
namespace {

using tandrel::testing::GameTestWorld;

// The stream is a temporary, so it is flushed and closed when the statement ends and the file is
// complete before a caller relaunches. Binary mode keeps the bytes exactly as given.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(RemoteConfig, TypedReadsFallBackToTheDefaultWhenTheTextDoesNotRead) {
    GameTestWorld w;
    auto& c = RemoteConfig::GetInstance();
    struct IntCase {
        const char* text;
        int32_t expected;
    };
    // Blanks around the number and a leading sign are accepted; a fraction, an exponent or an
    // empty text is not. 2147483648 is one past the largest int32_t and must give the default, not
    // wrap to a negative number. No text here spells -1, so that result can only be the default.
    for (auto [text, expected] :
         {IntCase{"12 ", 12}, IntCase{" -7", -7}, IntCase{"+3", 3}, IntCase{"12.5", -1}, IntCase{"", -1},
          IntCase{"1e3", -1}, IntCase{"2147483648", -1}, IntCase{"x", -1}}) {
        c.variables["k"] = text;
        EXPECT_EQ(c.GetInt("k", -1), expected) << '"' << text << '"';
    }
    struct BoolCase {
        const char* text;
        bool read;   // read as a boolean
        bool value;  // its value when read
    };
    for (auto [text, read, value] :
         {BoolCase{"TRUE", true, true}, BoolCase{" false ", true, false}, BoolCase{"True", true, true},
          BoolCase{"1", false, false}, BoolCase{"yes", false, false}, BoolCase{"", false, false}}) {
        c.variables["b"] = text;
        // Each text is read with both defaults. "yes" must give false and then true, which proves
        // the default came back; with a single default, a wrong reading that happened to equal it
        // would pass.
        EXPECT_EQ(c.GetBool("b", false), read ? value : false) << '"' << text << '"';
        EXPECT_EQ(c.GetBool("b", true), read ? value : true) << '"' << text << '"';
    }
    struct FloatCase {
        const char* text;
        float expected;
    };
    // Commas are skipped wherever they stand, so "1,5" is 15 and not 1.5, and brackets negate, so
    // "(3)" is -3. 1e99 does not fit a float and gives the default. One literal is split after its
    // hex escape because the escape would otherwise take the following 4 as another hex digit.
    for (auto [text, expected] :
         {FloatCase{"1.5", 1.5f}, FloatCase{" -2.25 ", -2.25f}, FloatCase{"1,000.5", 1000.5f},
          FloatCase{"(3)", -3.0f}, FloatCase{"2e2", 200.0f},
          FloatCase{"\xC2\xA4"
                    "4.5",
                    4.5f},
          FloatCase{".5", 0.5f}, FloatCase{"1,5", 15.0f}, FloatCase{"abc", 9.0f}, FloatCase{"", 9.0f},
          FloatCase{"1e99", 9.0f}, FloatCase{"NaN", 9.0f}, FloatCase{"1.5.2", 9.0f}}) {
        c.variables["f"] = text;
        EXPECT_FLOAT_EQ(c.GetFloat("f", 9.0f), expected) << '"' << text << '"';
    }
}

TEST(RemoteConfig, AbsentKeysAndNoneValuesGiveTheDefault) {
    GameTestWorld w;
    auto& c = RemoteConfig::GetInstance();
    c.variables["none"] = std::nullopt;
    EXPECT_EQ(c.Get("missing", "d"), "d");
    EXPECT_EQ(c.Get("none", "d"), "d");
    EXPECT_EQ(c.GetInt("none", 4), 4);
    // An empty text is a stored value, so Get returns it, unlike the key without a value above.
    c.variables["empty"] = "";
    EXPECT_EQ(c.Get("empty", "d"), "");
}

TEST(RemoteConfig, IsFilledFromTheFileInTheDataFolder) {
    GameTestWorld w;
    WriteFile(w.dataDir() / "remote_config.json", R"({"levels": "3,1,2", "gone": null, "loop": 5})");
    // The file has to be written before the relaunch, and the store is fetched only afterwards.
    // The null entry then reads like an absent key.
    w.Relaunch();
    auto& c = RemoteConfig::GetInstance();
    EXPECT_EQ(c.Get("levels", ""), "3,1,2");
    EXPECT_EQ(c.Get("gone", "d"), "d");
    // A value that is not a text is named in the log and left out; the others serve.
    EXPECT_EQ(c.GetInt("loop", 1), 1);
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Warning, "\"loop\""));
}

TEST(RemoteConfig, AMissingFileIsNormalAndAMalformedOneIsReported) {
    GameTestWorld w;
    EXPECT_TRUE(RemoteConfig::GetInstance().variables.empty());
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error) + w.log().Count(engine::LogLevel::Warning), 0);

    struct Case {
        std::string text;
        const char* reason;
    };
    // A number beyond double range, anywhere, and a file far larger than any configuration.
    const std::string huge = R"({"levels": ")" + std::string(engine::kMiB, '1') + R"("})";
    // The huge text is kMiB digits plus 14 characters of JSON around them, so it only just passes
    // the limit. The two number cases show that the range check covers a top-level value and one
    // nested in an object and an array.
    for (const auto& [text, reason] :
         {Case{R"({"levels": "1,2",)", "not valid JSON"}, Case{R"(["1"])", "JSON object"},
          Case{"", "not valid JSON"}, Case{R"({"x": -1e309})", "out of range"},
          Case{R"({"a": {"b": [1e400]}})", "out of range"}, Case{huge, "larger than 1 MiB"}}) {
        auto path = w.dataDir() / "given.json";
        WriteFile(path, text);
        RemoteConfig::SetSourceFile(path);
        w.Relaunch();
        auto& c = RemoteConfig::GetInstance();
        // Only the first 40 characters go into a failure message, or the huge case would flood the
        // output.
        const std::string shown = text.substr(0, 40);
        EXPECT_TRUE(c.variables.empty()) << shown;
        EXPECT_TRUE(w.log().Contains(engine::LogLevel::Error, path.string())) << shown;
        EXPECT_TRUE(w.log().Contains(engine::LogLevel::Error, reason)) << shown;
    }
    // The source path is set on the class and not on the world, so it is cleared here lest a later
    // test in the same process start with it.
    RemoteConfig::SetSourceFile({});
}

TEST(RemoteConfig, AGivenFileWinsOverTheDataFolder) {
    GameTestWorld w;
    // Both files define the same key with different values, so reading "2" shows which one was
    // used.
    WriteFile(w.dataDir() / "remote_config.json", R"({"levels": "1"})");
    auto given = w.dataDir() / "given.json";
    WriteFile(given, R"({"levels": "2"})");
    RemoteConfig::SetSourceFile(given);
    w.Relaunch();
    EXPECT_EQ(RemoteConfig::GetInstance().Get("levels", ""), "2");
    RemoteConfig::SetSourceFile({});
}

}  // namespace
}  // namespace tandrel::economy
