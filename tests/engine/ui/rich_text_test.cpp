#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/rich_text.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A compact picture of the runs: text between brackets, then the style letters
// (b, i, u, c=#RRGGBBAA when coloured, s=N when sized, sprite N).
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        out += r.spriteIndex >= 0 ? "{sprite " + std::to_string(r.spriteIndex) : "{[" + r.text + "]";
        if (r.bold) out += " b";
        if (r.italic) out += " i";
        if (r.underline) out += " u";
        if (r.hasColor) {
            char buf[16];
            std::snprintf(
                buf, sizeof buf, " c=%02X%02X%02X%02X", static_cast<unsigned>(r.color.r * 255 + 0.5f),
                static_cast<unsigned>(r.color.g * 255 + 0.5f), static_cast<unsigned>(r.color.b * 255 + 0.5f),
                static_cast<unsigned>(r.color.a * 255 + 0.5f));
            out += buf;
        }
        if (r.size > 0) out += " s=" + std::to_string(static_cast<int>(r.size));
        out += "}";
    }
    return out;
}

TEST(RichText, ParsesTagsIntoRuns) {
    struct Case {
        const char* text;
        const char* runs;
    } cases[] = {
        {"plain", "{[plain]}"},
        {"", ""},
        {"<b>bold</b> rest", "{[bold] b}{[ rest]}"},
        {"<color=#FF000080>red</color>", "{[red] c=FF000080}"},
        {"<color=#00FF00>green</color>", "{[green] c=00FF00FF}"},
        {"<COLOR=#0000ff>blue</COLOR>", "{[blue] c=0000FFFF}"},
        {"<size=48>big</size>", "{[big] s=48}"},
        {"<u>under</u><i>it</i>", "{[under] u}{[it] i}"},
        // Nesting: inner styles add to outer ones and unwind in order.
        {"<b>a<i>b<color=#112233>c</color>d</i>e</b>",
         "{[a] b}{[b] b i}{[c] b i c=112233FF}{[d] b i}{[e] b}"},
        {"<color=#FF0000FF>r<color=#0000FFFF>b</color>r</color>",
         "{[r] c=FF0000FF}{[b] c=0000FFFF}{[r] c=FF0000FF}"},
        {"<size=20>s<size=30>t</size>u</size>", "{[s] s=20}{[t] s=30}{[u] s=20}"},
        // Inline sprites take the style around them.
        {"<sprite=0>", "{sprite 0}"},
        {"x<sprite=3>y", "{[x]}{sprite 3}{[y]}"},
        {"<b><sprite=1></b>", "{sprite 1 b}"},
        // Broken and unknown tags are shown as text.
        {"a <b unclosed", "{[a <b unclosed]}"},
        {"<color=red>x</color>", "{[<color=red>x]}"},
        {"<color=#12345>x", "{[<color=#12345>x]}"},
        {"<size=big>x", "{[<size=big>x]}"},
        {"<sprite=-1>", "{[<sprite=-1>]}"},
        {"<wave>hi</wave>", "{[<wave>hi</wave>]}"},
        {"1 < 2 <b>x</b>", "{[1 < 2 ]}{[x] b}"},
        {"<<b>x</b>", "{[<]}{[x] b}"},
        // A closing tag with nothing open is dropped; an unclosed tag lasts to the end.
        {"a</b>b", "{[ab]}"},
        {"<i>open", "{[open] i}"},
        {"line\none", "{[line\none]}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text)), c.runs) << c.text;
}

TEST(RichText, LabelKeepsRunsAndPlainText) {
    Label label;  // a bare component: no object needed for text
    label.SetText("<color=#FFFFFF80>x500</color>\n<b>Coins</b>");
    EXPECT_EQ(label.PlainText(), "x500\nCoins");
    ASSERT_EQ(label.Runs().size(), 3u);
    label.SetColor(Color(0, 0, 0, 0.5f));
    Color c = label.RunColor(label.Runs()[0]);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.a, 0.5f * 128 / 255.0f, 1e-4f);  // the tag's alpha times the label's
    EXPECT_FLOAT_EQ(label.RunColor(label.Runs()[1]).a, 0.5f);

    label.SetRichText(false);
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.Runs()[0].text, label.text());
}

}  // namespace
