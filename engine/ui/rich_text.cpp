/*
 * Turns a label's tagged string into runs of uniform style in one left-to-right pass. Scan cuts
 * the string at its '<' and '>' pairs, handing text to Builder and tag contents to ApplyTag.
 * ApplyTag changes the shared Style, and Builder stamps the Style of that moment on each run it
 * makes. Text in front of a tag has to be delivered before the tag is applied, or it would take
 * the new style. A tag that ApplyTag refuses goes back into the text, so bad input shows up as
 * written.
 */
#include "engine/ui/rich_text.h"
#include "engine/core/charconv_compat.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine::ui {

namespace {

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower needs a value in the unsigned char range; a plain char may be negative, which is
    // undefined behaviour, hence the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view Unquote(std::string_view v) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHexColor(std::string_view v) {
    v = Unquote(v);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque: #FF8000 fills 255, 128, 0 and leaves
    // the fourth value alone.
    unsigned bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < (v.size() - 1) / 2; ++i) {
        int hi = HexDigit(v[1 + i * 2]), lo = HexDigit(v[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<unsigned>(hi * 16 + lo);
    }
    return Color(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f);
}

std::optional<float> ParseNumber(std::string_view v) {
    v = Unquote(v);
    if (v.empty()) return std::nullopt;
    float f = 0;
    auto [end, ec] = engine::compat::from_chars(v.data(), v.data() + v.size(), f);
    // The number must use up the whole value, so 12px is refused and not read as 12.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return f;
}

std::optional<int> ParseIndex(std::string_view v) {
    v = Unquote(v);
    if (v.empty()) return std::nullopt;
    int n = 0;
    auto [end, ec] = engine::compat::from_chars(v.data(), v.data() + v.size(), n);
    // A negative index is refused because TextRun uses -1 for a run that is not a sprite.
    if (ec != std::errc() || end != v.data() + v.size() || n < 0) return std::nullopt;
    return n;
}

// The tags open at the current point of the scan. The flags are depth counters, so after two b
// tags and one /b the text is still bold. Colours and sizes are stacks: the last entry is in
// force, and a closing tag brings back the one below.
struct Style {
    int bold = 0, italic = 0, underline = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

class Builder {
public:
    explicit Builder(std::vector<TextRun>& out) : out_(out) {}

    void Text(std::string_view s, const Style& st) {
        if (s.empty()) return;
        TextRun r = Make(st);
        if (!out_.empty()) {
            TextRun& last = out_.back();
            // Compares style only: the copy takes the new run's still empty text, so equality
            // rests on the other fields. This also rejoins text that a refused tag had split.
            TextRun probe = last;
            probe.text = r.text;
            if (last.spriteIndex < 0 && probe == r) {
                last.text.append(s);
                return;
            }
        }
        r.text = std::string(s);
        out_.push_back(std::move(r));
    }
    void Sprite(int index, const Style& st) {
        TextRun r = Make(st);
        r.spriteIndex = index;
        out_.push_back(std::move(r));
    }

private:
    static TextRun Make(const Style& st) {
        TextRun r;
        r.bold = st.bold > 0;
        r.italic = st.italic > 0;
        r.underline = st.underline > 0;
        if (!st.colors.empty()) {
            r.hasColor = true;
            r.color = st.colors.back();
        }
        if (!st.sizes.empty()) r.size = st.sizes.back();
        return r;
    }
    std::vector<TextRun>& out_;
};

// Applies one tag (the text between '<' and '>'); false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& st, Builder& b) {
    auto eq = tag.find('=');
    std::string_view name = tag.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view() : tag.substr(eq + 1);
    bool hasValue = eq != std::string_view::npos;
    auto pop = [](auto& stack) {
        if (!stack.empty()) stack.pop_back();
    };
    auto dec = [](int& n) {
        if (n > 0) --n;
    };
    // The '=' decides which tags can match: b=1 and a bare color both end in false and stay text.
    // Closing tags return true even when nothing is open, which removes them from the text.
    if (!hasValue) {
        if (IEquals(name, "b")) return ++st.bold, true;
        if (IEquals(name, "i")) return ++st.italic, true;
        if (IEquals(name, "u")) return ++st.underline, true;
        if (IEquals(name, "/b")) return dec(st.bold), true;
        if (IEquals(name, "/i")) return dec(st.italic), true;
        if (IEquals(name, "/u")) return dec(st.underline), true;
        if (IEquals(name, "/color")) return pop(st.colors), true;
        if (IEquals(name, "/size")) return pop(st.sizes), true;
        return false;
    }
    if (IEquals(name, "color")) {
        auto c = ParseHexColor(value);
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (IEquals(name, "size")) {
        auto n = ParseNumber(value);
        // Zero is refused since a run's size of 0 stands for the label's own size.
        if (!n || *n <= 0) return false;
        st.sizes.push_back(*n);
        return true;
    }
    if (IEquals(name, "sprite")) {
        auto n = ParseIndex(value);
        if (!n) return false;
        b.Sprite(*n, st);
        return true;
    }
    return false;
}

template <class OnText, class OnTag>
void Scan(std::string_view text, OnText&& onText, OnTag&& onTag) {
    // start is the first character not yet handed to onText, i the one being looked at.
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        std::size_t nextOpen = text.find('<', i + 1);
        // The '>' counts only if it comes before the next '<', so a stray '<' ahead of a real tag
        // stays text and the tag is still found.
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
            std::string_view tag = text.substr(i + 1, close - i - 1);
            onText(text.substr(start, i - start));
            if (onTag(tag)) {
                start = i = close + 1;
                continue;
            }
            // Not a tag: the '<' stays as text and scanning goes on after it.
            start = i;
        }
        ++i;
    }
    onText(text.substr(start));
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    Builder b(runs);
    // Both callbacks share this style by reference. A tag left open stays in force to the end of
    // the text.
    Style st;
    Scan(
        text, [&](std::string_view s) { b.Text(s, st); },
        [&](std::string_view tag) { return ApplyTag(tag, st, b); });
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // Refused tags are ordinary run text, so they appear in the result too.
    for (const TextRun& r : ParseRichText(text)) out += r.text;
    return out;
}

}  // namespace engine::ui
