// The in-game debug options panel's model: containers of options, each option a whole number,
// a text or an action, that a panel on screen lists as entries and buttons. The game adds its
// containers; the panel (a UI of the game's own) reads them whenever it is shown.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine::ui {

struct DebugOption {
    enum class Kind { WholeNumber, Text, Action };
    std::string name;
    Kind kind = Kind::Action;
    std::function<int()> getNumber;        // WholeNumber
    std::function<void(int)> setNumber;    // WholeNumber; none when read only
    std::function<std::string()> getText;  // Text
    std::function<void()> invoke;          // Action

    static DebugOption Number(std::string name, std::function<int()> get, std::function<void(int)> set) {
        DebugOption o;
        o.name = std::move(name);
        o.kind = Kind::WholeNumber;
        o.getNumber = std::move(get);
        o.setNumber = std::move(set);
        return o;
    }
    static DebugOption Text(std::string name, std::function<std::string()> get) {
        DebugOption o;
        o.name = std::move(name);
        o.kind = Kind::Text;
        o.getText = std::move(get);
        return o;
    }
    static DebugOption Action(std::string name, std::function<void()> invoke) {
        DebugOption o;
        o.name = std::move(name);
        o.invoke = std::move(invoke);
        return o;
    }

    bool IsReadOnly() const { return kind == Kind::Text || (kind == Kind::WholeNumber && !setNumber); }
};

// What the game hands the panel: its options, in the order they are shown.
class DebugOptionsContainer {
public:
    virtual ~DebugOptionsContainer() = default;
    virtual std::vector<DebugOption> Options() = 0;
};

class DebugOptionsPanel final : public WorldService {
public:
    explicit DebugOptionsPanel(World&) {}
    static DebugOptionsPanel& Current();

    // Makes the panel available; until then it holds nothing and shows nothing.
    void Initialize() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }
    // Drops every container added so far.
    void ClearPinnedOptions();
    void AddOptions(std::shared_ptr<DebugOptionsContainer> container);
    const std::vector<std::shared_ptr<DebugOptionsContainer>>& Containers() const { return containers_; }
    // Every option of every container, in order.
    std::vector<DebugOption> AllOptions() const;

    // Raised when the containers change.
    Event<> changed;

private:
    bool initialized_ = false;
    std::vector<std::shared_ptr<DebugOptionsContainer>> containers_;
};

}  // namespace engine::ui
