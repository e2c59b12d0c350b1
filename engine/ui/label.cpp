#include "engine/ui/label.h"

namespace engine::ui {

void Label::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    runsDirty_ = true;
}

void Label::SetRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    runsDirty_ = true;
}

const std::vector<TextRun>& Label::Runs() const {
    if (runsDirty_) {
        if (richText_) {
            runs_ = ParseRichText(text_);
        } else {
            runs_.clear();
            if (!text_.empty()) {
                TextRun r;
                r.text = text_;
                runs_.push_back(std::move(r));
            }
        }
        runsDirty_ = false;
    }
    return runs_;
}

std::string Label::PlainText() const {
    return richText_ ? StripRichText(text_) : text_;
}

Color Label::RunColor(const TextRun& run) const {
    if (!run.hasColor) return color_;
    return Color(run.color.r, run.color.g, run.color.b, run.color.a * color_.a);
}

}  // namespace engine::ui
