// Trace text: whatever bytes a message carries, each line is valid JSON in valid UTF-8.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/trace.h"

namespace engine {
namespace {

TEST(Trace, QuotedTextIsValidUtf8WithBadBytesReplaced) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x99\x82", "\"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x99\x82\""},
        {"a\"b\\c\n\x01", "\"a\\\"b\\\\c\\n\\u0001\""},
        {"\xff", "\"\\ufffd\""},
        {"x\xc3", "\"x\\ufffd\""},                                 // cut short at the end
        {"\xc3(", "\"\\ufffd(\""},                                 // lead byte without its follower
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},                        // overlong
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a surrogate
        {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // past U+10FFFF
        {"\x80 ok", "\"\\ufffd ok\""},
    };
    for (const auto& c : cases) {
        const std::string quoted = JsonQuote(c.text);
        EXPECT_EQ(quoted, c.quoted);
        // The JSON reader refuses ill-formed UTF-8, so this also checks the encoding.
        EXPECT_TRUE(nlohmann::json::accept(quoted)) << quoted;
    }
}

TEST(Trace, AnEventWithBadBytesIsOneValidJsonLine) {
    std::string line;
    Trace::SetSink([&](const std::string& l) { line = l; });
    Trace::Emit("log", {{"text", std::string("bad \xfe\xff file")}, {"k\xff", 1}});
    Trace::SetSink(nullptr);
    const auto parsed = nlohmann::json::parse(line);
    EXPECT_EQ(parsed["text"], "bad \xef\xbf\xbd\xef\xbf\xbd file");
}

}  // namespace
}  // namespace engine
