#include "ui/elements/debug_panel.h"

#include <cctype>
#include <cstdint>
#include <functional>

#include "economy/remote_config.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "managers/remote_config_service.h"
#include "managers/ui_manager.h"
#include "ui/kit/widgets.h"

namespace tandrel::ui {

using engine::KeyCode;
using engine::Vec2;
using engine::ui::DebugOption;

namespace {

constexpr float kRowHeight = 150;
constexpr int kMaxDigits = 9;

// "SelectedLevelIndex" -> "Selected Level Index".
std::string Words(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
            !std::isupper(static_cast<unsigned char>(name[i - 1])))
            out += ' ';
        out += name[i];
    }
    return out;
}

}  // namespace

void DebugPanel::Start() {
    const bool show = managers::RemoteConfigService::IsShowDebugMenu();
    if (openButton) openButton->gameObject().SetActive(show);
    // Hidden as a whole: a hidden panel must not take presses meant for what lies under it.
    if (panelCanvas) panelCanvas->gameObject().SetActive(false);
    SetEnabled(false);
    if (!show) return;
    if (openButton) connections_.push_back(openButton->onClick.Connect([this] { open_ ? Close() : Open(); }));
    if (closeButton) connections_.push_back(closeButton->onClick.Connect([this] { Close(); }));
    // The revive pop-up has no opener in play; the tester reaches it from here. The panel
    // steps aside, as it would cover the pop-up.
    if (outOfSpaceButton)
        connections_.push_back(outOfSpaceButton->onClick.Connect([this] {
            Close();
            if (managers::UIManager* views = managers::UIManager::Instance())
                views->LoadView(enums::ViewType::OutOfSpace);
        }));
    connections_.push_back(engine::ui::DebugOptionsPanel::Current().changed.Connect([this] {
        if (open_) BuildRows();
    }));
}

void DebugPanel::OnDestroy() {
    connections_.clear();
    rowConnections_.clear();
}

void DebugPanel::Open() {
    if (!engine::ui::DebugOptionsPanel::Current().IsInitialized()) return;
    open_ = true;
    if (panelCanvas) panelCanvas->gameObject().SetActive(true);
    BuildRows();
    // Only while open does the panel read the keyboard.
    SetEnabled(true);
}

void DebugPanel::Close() {
    open_ = false;
    if (panelCanvas) panelCanvas->gameObject().SetActive(false);
    ClearRows();
    SetEnabled(false);
}

void DebugPanel::ClearRows() {
    ClosePad();
    rowConnections_.clear();
    // Gone at the end of the frame; hidden now, so rows built again this frame are the ones seen.
    for (auto& row : rows_)
        if (row) {
            row->SetActive(false);
            engine::Destroy(row.Get());
        }
    rows_.clear();
    numbers_.clear();
    texts_.clear();
}

void DebugPanel::BuildRows() {
    ClearRows();
    if (!content) return;
    engine::Transform& parent = content->transform();
    const float width = content->size().x;
    std::vector<DebugOption> options = engine::ui::DebugOptionsPanel::Current().AllOptions();
    numbers_.reserve(options.size());
    float y = 0;
    for (const DebugOption& option : options) {
        const std::string title = Words(option.name);
        engine::GameObject* row =
            kit::Node(parent, option.name.c_str(), {kit::kTop, {0, -y}, {width, kRowHeight}, {0.5f, 1}});
        rows_.emplace_back(row);
        engine::Transform& r = row->transform();
        if (option.kind == DebugOption::Kind::Action) {
            auto button = kit::BuildButton<UIButton>(r, (option.name + "Button").c_str(),
                                                     kit::ButtonStyle::Secondary, title, std::nullopt,
                                                     {kit::kCenter, {0, 0}, {width, kit::kMinTouch}});
            // The panel steps aside so the tester sees what the action did (a level loading, the
            // result screen).
            rowConnections_.push_back(button.button->onClick.Connect([this, invoke = option.invoke] {
                const std::function<void()> run = invoke;  // the rows go with the panel
                Close();
                if (run) run();
            }));
            y += kRowHeight + kit::kGap;
            continue;
        }
        const float nameWidth = width * 0.4f;
        kit::BuildText(r, "Name", title, kit::TextStyle::Body, kit::palette::kInk,
                       {kit::kLeft, {0, 0}, {nameWidth, kRowHeight * 0.6f}, {0, 0.5f}});
        if (option.kind == DebugOption::Kind::Text) {
            engine::ui::Label* value =
                kit::BuildText(r, (option.name + "Value").c_str(), option.getText ? option.getText() : "",
                               kit::TextStyle::Number, kit::palette::kInk,
                               {kit::kRight, {0, 0}, {width - nameWidth, kRowHeight * 0.6f}, {1, 0.5f}});
            texts_.emplace_back(option, value);
            y += kRowHeight + kit::kGap;
            continue;
        }
        // A whole number: minus, the number's field (a press opens the number pad), plus.
        numbers_.push_back({option, {}, {}});
        const std::size_t index = numbers_.size() - 1;
        const float step = kit::kMinTouch;
        auto minus = kit::BuildIconButton<UIButton>(
            r, (option.name + "Minus").c_str(), kit::Icon::Minus, kit::palette::kSecondary,
            {kit::kRight, {-(width - nameWidth) + step, 0}, Vec2(step), {1, 0.5f}});
        auto plus = kit::BuildIconButton<UIButton>(r, (option.name + "Plus").c_str(), kit::Icon::Plus,
                                                   kit::palette::kSecondary,
                                                   {kit::kRight, {0, 0}, Vec2(step), {1, 0.5f}});
        const float fieldWidth = width - nameWidth - 2 * step - 2 * kit::kGap;
        auto field = kit::BuildButton<UIButton>(
            r, (option.name + "Field").c_str(), kit::ButtonStyle::Secondary, "0", std::nullopt,
            {kit::kRight, {-step - kit::kGap, 0}, {fieldWidth, step}, {1, 0.5f}});
        // The number takes the field's width, less a little at the round ends.
        engine::ui::GetRect(field.label->gameObject())
            ->Set(kit::kCenter, kit::kCenter, {0.5f, 0.5f}, {0, 4},
                  {fieldWidth - 2 * kit::kGap, step * 0.7f});
        numbers_[index].value = field.label;
        rowConnections_.push_back(
            minus.button->onClick.Connect([this, index] { Step(numbers_[index], -1); }));
        rowConnections_.push_back(plus.button->onClick.Connect([this, index] { Step(numbers_[index], 1); }));
        if (option.setNumber)
            rowConnections_.push_back(field.button->onClick.Connect([this, index] { OpenPad(index); }));
        ShowNumber(numbers_[index]);
        y += kRowHeight + kit::kGap;
    }
}

void DebugPanel::Step(NumberEntry& entry, int delta) {
    entry.typed.clear();
    if (entry.option.getNumber && entry.option.setNumber) {
        const int64_t next = int64_t{entry.option.getNumber()} + delta;
        if (next >= INT32_MIN && next <= INT32_MAX) entry.option.setNumber(static_cast<int>(next));
    }
    ShowNumber(entry);
}

void DebugPanel::ShowNumber(NumberEntry& entry) {
    if (!entry.option.getNumber) return;
    const std::string number = std::to_string(entry.option.getNumber());
    if (entry.value) entry.value->SetText(number);
    // The pad shows what was typed, and the number as it stands (greyed) until a digit comes.
    if (padDisplay_ && pad_ && &entry == &numbers_[padEntry_]) {
        padDisplay_->SetText(entry.typed.empty() ? number : entry.typed);
        padDisplay_->SetColor(entry.typed.empty() ? kit::palette::kInkSoft : kit::palette::kInk);
    }
}

void DebugPanel::RefreshTexts() {
    for (auto& [option, label] : texts_)
        if (label && option.getText) label->SetText(option.getText());
}

void DebugPanel::Type(NumberEntry& entry, int digit) {
    if (!entry.option.setNumber) return;
    if (static_cast<int>(entry.typed.size()) < kMaxDigits) entry.typed += static_cast<char>('0' + digit);
    if (auto v = economy::ReadWholeNumber(entry.typed)) entry.option.setNumber(*v);
    ShowNumber(entry);
}

void DebugPanel::Erase(NumberEntry& entry) {
    if (entry.typed.empty()) return;
    entry.typed.pop_back();
    if (auto v = economy::ReadWholeNumber(entry.typed)) entry.option.setNumber(*v);
    ShowNumber(entry);
}

DebugPanel::NumberEntry* DebugPanel::Typing() {
    if (pad_ && padEntry_ < numbers_.size()) return &numbers_[padEntry_];
    // Without the pad, a keyboard types into the first number that can be changed.
    for (NumberEntry& entry : numbers_)
        if (entry.option.setNumber) return &entry;
    return nullptr;
}

// A pad of digits over the option rows, for a touch screen: the number as typed so far, keys 0
// to 9, one that clears what was typed and one that closes the pad. Its face takes every press
// that misses a key, so nothing under it is pressed by mistake.
void DebugPanel::OpenPad(std::size_t index) {
    ClosePad();
    if (!content || index >= numbers_.size()) return;
    padEntry_ = index;
    numbers_[index].typed.clear();
    engine::GameObject* pad = kit::FullNode(content->transform(), "DebugNumberPad");
    pad_ = pad;
    // Square and of the panel's colour, so it hides the rows to its very corners.
    kit::AddImage(*pad, "white", kit::palette::kPanel, false);
    engine::Transform& p = pad->transform();
    const float width = content->size().x - 2 * kit::kGap;
    const float keyWidth = (width - 2 * kit::kGap) / 3;
    const float keyHeight = kit::kIconButton;
    kit::BuildText(p, "Name", Words(numbers_[index].option.name), kit::TextStyle::Body,
                   kit::palette::kInkSoft, {kit::kTop, {0, 0}, {width, 70}, {0.5f, 1}});
    padDisplay_ = kit::BuildText(p, "Typed", "", kit::TextStyle::Heading, kit::palette::kInk,
                                 {kit::kTop, {0, -70}, {width, keyHeight - 40}, {0.5f, 1}});
    // 1 2 3 / 4 5 6 / 7 8 9 / clear 0 done, as on a phone's pad.
    const int keys[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {-1, 0, -2}};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int key = keys[row][col];
            const kit::Box box{kit::kTopLeft,
                               {kit::kGap + static_cast<float>(col) * (keyWidth + kit::kGap),
                                -static_cast<float>(row + 1) * (keyHeight + kit::kGap)},
                               {keyWidth, keyHeight},
                               {0, 1}};
            if (key >= 0) {
                auto b = kit::BuildButton<UIButton>(p, ("DebugKey" + std::to_string(key)).c_str(),
                                                    kit::ButtonStyle::Secondary, std::to_string(key),
                                                    std::nullopt, box);
                padConnections_.push_back(b.button->onClick.Connect([this, key] {
                    if (NumberEntry* entry = Typing()) Type(*entry, key);
                }));
            } else if (key == -1) {
                auto b = kit::BuildButton<UIButton>(p, "DebugKeyClear", kit::ButtonStyle::Secondary, "Clear",
                                                    std::nullopt, box);
                padConnections_.push_back(b.button->onClick.Connect([this] {
                    if (NumberEntry* entry = Typing()) {
                        entry->typed.clear();
                        ShowNumber(*entry);
                    }
                }));
            } else {
                auto b = kit::BuildButton<UIButton>(p, "DebugKeyDone", kit::ButtonStyle::Primary, "OK",
                                                    std::nullopt, box);
                padConnections_.push_back(b.button->onClick.Connect([this] { ClosePad(); }));
            }
        }
    }
    ShowNumber(numbers_[index]);
}

void DebugPanel::ClosePad() {
    if (pad_ && padEntry_ < numbers_.size()) numbers_[padEntry_].typed.clear();
    padConnections_.clear();
    if (pad_) {
        pad_->SetActive(false);
        engine::Destroy(pad_.Get());
    }
    pad_ = {};
    padDisplay_ = {};
}

void DebugPanel::Update() {
    engine::Input& input = engine::Input::Current();
    if (input.GetKeyDown(KeyCode::Escape)) {
        // The pad first, then the panel.
        if (pad_)
            ClosePad();
        else
            Close();
        return;
    }
    if (NumberEntry* entry = Typing()) {
        for (int d = 0; d < 10; ++d)
            if (input.GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d)))
                Type(*entry, d);
        if (input.GetKeyDown(KeyCode::Backspace)) Erase(*entry);
        if (input.GetKeyDown(KeyCode::Return)) {
            if (pad_)
                ClosePad();
            else
                entry->typed.clear();
        }
    }
    RefreshTexts();
}

}  // namespace tandrel::ui
