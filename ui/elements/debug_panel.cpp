#include "ui/elements/debug_panel.h"

#include <cctype>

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
    rowConnections_.clear();
    for (auto& row : rows_)
        if (row) engine::Destroy(row.Get());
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
            rowConnections_.push_back(button.button->onClick.Connect([invoke = option.invoke] {
                if (invoke) invoke();
            }));
            y += kRowHeight + kit::kGap;
            continue;
        }
        const float nameWidth = width * 0.45f;
        kit::BuildText(r, "Name", title, kit::TextStyle::Body, kit::palette::kInk,
                       {kit::kLeft, {0, 0}, {nameWidth, kRowHeight * 0.6f}, {0, 0.5f}});
        if (option.kind == DebugOption::Kind::Text) {
            engine::ui::Label* value = kit::BuildText(
                r, "Value", option.getText ? option.getText() : "", kit::TextStyle::Number,
                kit::palette::kInk, {kit::kRight, {0, 0}, {width - nameWidth, kRowHeight * 0.6f}, {1, 0.5f}});
            texts_.emplace_back(option, value);
            y += kRowHeight + kit::kGap;
            continue;
        }
        // A whole number: minus, the number, plus; digits typed on a keyboard replace it.
        numbers_.push_back({option, {}, {}});
        const std::size_t index = numbers_.size() - 1;
        const float step = kit::kMinTouch;
        auto minus = kit::BuildIconButton<UIButton>(
            r, "Minus", kit::Icon::Minus, kit::palette::kSecondary,
            {kit::kRight, {-(width - nameWidth) + step, 0}, Vec2(step), {1, 0.5f}});
        auto plus = kit::BuildIconButton<UIButton>(r, "Plus", kit::Icon::Plus, kit::palette::kSecondary,
                                                   {kit::kRight, {0, 0}, Vec2(step), {1, 0.5f}});
        const float valueWidth = width - nameWidth - 2 * step - 2 * kit::kGap;
        numbers_[index].value =
            kit::BuildText(r, "Value", "", kit::TextStyle::Number, kit::palette::kInk,
                           {kit::kRight, {-step - kit::kGap, 0}, {valueWidth, kRowHeight * 0.6f}, {1, 0.5f}});
        rowConnections_.push_back(
            minus.button->onClick.Connect([this, index] { Step(numbers_[index], -1); }));
        rowConnections_.push_back(plus.button->onClick.Connect([this, index] { Step(numbers_[index], 1); }));
        ShowNumber(numbers_[index]);
        y += kRowHeight + kit::kGap;
    }
}

void DebugPanel::Step(NumberEntry& entry, int delta) {
    entry.typed.clear();
    if (entry.option.getNumber && entry.option.setNumber)
        entry.option.setNumber(entry.option.getNumber() + delta);
    ShowNumber(entry);
}

void DebugPanel::ShowNumber(NumberEntry& entry) {
    if (!entry.value || !entry.option.getNumber) return;
    entry.value->SetText(std::to_string(entry.option.getNumber()));
}

void DebugPanel::RefreshTexts() {
    for (auto& [option, label] : texts_)
        if (label && option.getText) label->SetText(option.getText());
}

void DebugPanel::Update() {
    engine::Input& input = engine::Input::Current();
    if (input.GetKeyDown(KeyCode::Escape)) {
        Close();
        return;
    }
    // Typed digits go to the first whole number of the panel.
    if (!numbers_.empty() && numbers_.front().option.setNumber) {
        NumberEntry& entry = numbers_.front();
        bool changed = false;
        for (int d = 0; d < 10; ++d) {
            if (!input.GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + d))) continue;
            if (static_cast<int>(entry.typed.size()) < kMaxDigits) entry.typed += static_cast<char>('0' + d);
            changed = true;
        }
        if (input.GetKeyDown(KeyCode::Backspace) && !entry.typed.empty()) {
            entry.typed.pop_back();
            changed = true;
        }
        if (changed && !entry.typed.empty()) {
            if (auto v = economy::ReadWholeNumber(entry.typed)) entry.option.setNumber(*v);
            ShowNumber(entry);
        }
        if (input.GetKeyDown(KeyCode::Return)) entry.typed.clear();
    }
    RefreshTexts();
}

}  // namespace tandrel::ui
