// The base of the four booster buttons of the gameplay screen. A button holds no stock of its
// own: it reads and changes it only through the booster manager of the level being played,
// with which it registers after every level scene load. It shows the booster locked, with its
// stock or with the "+" marker, and, after the booster's introduction, invites the tap.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tasks/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_particles.h"
#include "ui/elements/ui_button.h"

namespace tandrel {

namespace managers {
class BoosterManager;
class GameManager;
}  // namespace managers

class BoosterButton : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<ui::UIButton> UIButton;
    engine::Ref<engine::ui::Image> buttonImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Image> countBGImage;
    // Shown in iconImage while the booster is locked.
    engine::ui::Sprite lockedIcon;
    engine::Ref<engine::ui::Label> unlockText;
    engine::Ref<engine::ui::Label> countText;
    // Holds the count; shown once unlocked.
    engine::Ref<engine::GameObject> countParent;
    // Shown instead of the count when the stock is empty.
    engine::Ref<engine::GameObject> countPlusGO;
    engine::Ref<engine::ui::UiParticleSystem> starParticle;
    // The forced-click background and its arrow, hidden until the booster's introduction.
    engine::Ref<engine::GameObject> forceClickBG;
    engine::Ref<engine::GameObject> arrow;
    // A glow behind the button.
    engine::Ref<engine::GameObject> highlightBG;

    // The booster this button fires.
    virtual enums::BoosterObjectEnum Booster() const = 0;

    // A tap passes false and false; a pop-up that has decided the booster must fire passes
    // true for passControlState and skips the tap's gate.
    virtual void ClickEvent(bool isFree, bool passControlState);
    // Registers with the level's booster manager and shows the booster locked or unlocked.
    virtual engine::tasks::Task OnSceneLoaded();
    // Shows the booster's current stock.
    virtual void ButtonUpdate() {}
    virtual void UpdateCountText();
    // Sends a copy of the icon flying to the middle of the screen (time and shuffle).
    virtual void MoveCloneIcon() {}

    // The introduction's invitation: stars once, then the forced-click background and arrow.
    void PlayParticle();
    void OpenForceClickBG();
    // An endless glow with looping stars behind the button, and its stop.
    void HighlightNonStop();
    void StopNonStopSequence();

    bool IsLocked() const { return _isLocked; }
    bool IsForceClickShown() const;

    // "Lv." and the level from which the booster unlocks.
    static std::string LockedLabel(enums::BoosterObjectEnum booster);

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

protected:
    // The stock of this button's booster in the level's manager (0 without one).
    int32_t Stock() const;
    // The tap's gate: locked, or a pop-up blocks input and this button is not the one that
    // invites the tap.
    bool IsTapRefused() const;
    // What every button does with a click once its own gate has let it through: a use when
    // there is stock or the use is free, otherwise the purchase pop-up.
    void UseOrOfferPurchase(bool isFree);
    // The booster's use through the manager.
    virtual void Use(bool isFree) = 0;
    // Shows the count or the "+" marker by the stock (`plusWhenEmpty` decides whether the marker
    // may show).
    void ShowCountOrPlus(bool plusWhenEmpty);
    // The registration of the four buttons: the base step, a wait for the level's booster
    // manager, this button in its field, and the locked or unlocked look.
    engine::tasks::Task RegisterAfterSceneLoad();
    void Register(managers::BoosterManager& manager);
    // Runs `handler` on the level's failure, completion and restart, as chosen; left again
    // when the button goes.
    void JoinLevelEnds(const std::function<void()>& handler, bool failed, bool completed, bool restarted);
    // A tap calls ClickEvent(false, false); the locked label names the unlock level.
    void AttachClickListener();
    // The start-up of the vacuum and shuffle buttons: the icon copied, the tap attached, and the
    // highlight stopped when the level ends.
    void StartWithHighlightStops();
    // The highlight stops at every counted use of the level's manager (vacuum and shuffle).
    void StopHighlightOnUse(managers::BoosterManager& manager);
    // The count text refreshed, its parent shown, then the count or the "+" marker.
    void ShowCountInParent(bool plusWhenEmpty);
    // The look of a locked and of an unlocked booster.
    virtual void ShowUnlocked(managers::BoosterManager& manager) = 0;
    void ShowLocked();
    // The flight of a copy of the icon (time and shuffle).
    void FlyCloneIcon(engine::ui::Image& cloneIcon);

    static void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
    static void SetShown(engine::Component* c, bool shown);

    bool _isLocked = true;
    engine::ui::Sprite _iconStartSprite;
    engine::Ref<managers::GameManager> _gameManager;

private:
    void OnSceneLoadedNotice(const engine::Scene& scene);
    engine::Connection sceneLoadedConnection_;
    engine::Connection clickConnection_;
    engine::Connection boosterUsedConnection_;
    std::vector<engine::Connection> levelEndConnections_;
};

}  // namespace tandrel
