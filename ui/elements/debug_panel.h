// The debug options panel on screen: a button that opens it and a pop-up that lists the
// options the game added to the panel's model (engine/ui/debug_options_panel.h): whole numbers
// with minus and plus buttons and a field that opens a number pad (digits typed on a keyboard
// go there too), texts, and a button per action.
// It exists only while the remote configuration's debug switch is on; otherwise it hides and
// takes no per-frame time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_options_panel.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace tandrel::ui {

class DebugPanel : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::ui::Canvas> panelCanvas;       // the pop-up, hidden until opened
    engine::Ref<engine::ui::Button> openButton;        // on the overlay
    engine::Ref<engine::ui::Button> closeButton;       // on the pop-up
    engine::Ref<engine::ui::Button> outOfSpaceButton;  // opens the out-of-space pop-up
    engine::Ref<engine::ui::RectTransform> content;    // where the option rows go

    bool IsOpen() const { return open_; }
    void Open();
    void Close();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct NumberEntry {
        engine::ui::DebugOption option;
        engine::Ref<engine::ui::Label> value;
        std::string typed;  // digits typed since the entry was last stepped
    };
    void BuildRows();
    void ClearRows();
    void Step(NumberEntry& entry, int delta);
    void ShowNumber(NumberEntry& entry);
    void RefreshTexts();
    // Digits typed (on the pad or a keyboard) replace the number as they come.
    void Type(NumberEntry& entry, int digit);
    void Erase(NumberEntry& entry);
    void OpenPad(std::size_t index);
    void ClosePad();
    NumberEntry* Typing();

    bool open_ = false;
    std::vector<engine::Ref<engine::GameObject>> rows_;
    engine::Ref<engine::GameObject> pad_;
    engine::Ref<engine::ui::Label> padDisplay_;
    std::size_t padEntry_ = 0;
    std::vector<NumberEntry> numbers_;
    std::vector<std::pair<engine::ui::DebugOption, engine::Ref<engine::ui::Label>>> texts_;
    std::vector<engine::Connection> connections_;
    std::vector<engine::Connection> rowConnections_;
    std::vector<engine::Connection> padConnections_;
};

}  // namespace tandrel::ui
