// Label: a text of the UI in one font, with rich-text tags (see rich_text.h). The renderer
// lays the runs out; this side keeps the text, its style and the parsed runs.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Label : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string t);

    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s; }
    // The font's name; the renderer resolves it (empty: the default font).
    const std::string& font() const { return font_; }
    void SetFont(std::string f) { font_ = std::move(f); }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    bool wordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }
    // Drawn smaller, never larger, when the text would overflow its rectangle.
    bool shrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool v) { shrinkToFit_ = v; }
    // With rich text off, tags are shown as they are written.
    bool richText() const { return richText_; }
    void SetRichText(bool v);

    // Pictures for <sprite=N>, by index.
    const std::vector<Sprite>& inlineSprites() const { return inlineSprites_; }
    void SetInlineSprites(std::vector<Sprite> s) { inlineSprites_ = std::move(s); }

    // The text as runs of one style each.
    const std::vector<TextRun>& Runs() const;
    // The visible text, tags removed.
    std::string PlainText() const;
    // Colour of a run as drawn: the tag's colour (or the label's), with the label's alpha.
    Color RunColor(const TextRun& run) const;

    GraphicKind Kind() const override { return GraphicKind::Label; }

private:
    std::string text_;
    float fontSize_ = 36;
    std::string font_;
    TextAlignment alignment_ = TextAlignment::Center;
    bool wordWrap_ = true;
    bool shrinkToFit_ = false;
    bool richText_ = true;
    std::vector<Sprite> inlineSprites_;
    mutable std::vector<TextRun> runs_;
    mutable bool runsDirty_ = true;
};

}  // namespace engine::ui
