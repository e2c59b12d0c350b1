// Rich text: a label's text with inline tags, parsed into runs of one style each.
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, <b> ... </b>, <i> ... </i>,
//   <u> ... </u>, <size=N> ... </size>, and <sprite=N> (inline sprite N of the label).
// Tags nest. A tag that is unknown or malformed (no closing '>', a bad value) is shown as
// plain text; a closing tag with nothing open is dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine::ui {

struct TextRun {
    std::string text;      // empty for an inline sprite
    int spriteIndex = -1;  // >= 0: the label's inline sprite with that index
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hasColor = false;  // false: the label's own colour
    Color color;
    float size = 0;  // 0: the label's own font size
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Parses `text` into runs; adjacent text of the same style forms one run.
std::vector<TextRun> ParseRichText(std::string_view text);
// The visible text without tags (inline sprites left out).
std::string StripRichText(std::string_view text);

}  // namespace engine::ui
