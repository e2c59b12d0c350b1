/*
 * Carries a booster button through a level: Awake subscribes to scene loads, each level scene load
 * starts the virtual OnSceneLoaded routine, and RegisterAfterSceneLoad puts the button into the
 * manager's field and picks the locked or unlocked look. A tap passes the gate in IsTapRefused and
 * then either calls the derived Use or opens the purchase view. The rest is display: the count,
 * the forced-click invitation, the endless highlight and the flying icon. The stock is asked of
 * the current BoosterManager each time, so nothing here can go out of step with it. Start-up must
 * copy the icon before Register runs, because the locked look replaces it.
 */
#include "managers/booster_button.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"
#include "managers/booster_manager.h"
#include "managers/game_manager.h"
#include "managers/hammer_booster_button.h"
#include "managers/input_manager.h"
#include "managers/ui_manager.h"

namespace tandrel {

using engine::tween::Ease;
using managers::BoosterManager;
using managers::GameManager;

namespace {
// Scenes from this build index on are levels.
bool IsLevelScene(const engine::Scene& scene) {
    return scene.buildIndex >= managers::UIManager::kFirstLevelBuildIndex;
}
}  // namespace

std::string BoosterButton::LockedLabel(enums::BoosterObjectEnum booster) {
    // The level the manager really unlocks it at, so the label never promises another.
    return "Lv." + std::to_string(BoosterManager::KeysOf(booster).unlockLevel);
}

void BoosterButton::Awake() {
    // Joined here, before the first Start, so that a canvas made while a level scene is being
    // built (a level started by itself) still hears that scene's load.
    sceneLoadedConnection_ = engine::SceneManager::sceneLoaded().Connect(
        [this](const engine::Scene& scene) { OnSceneLoadedNotice(scene); });
}

void BoosterButton::OnSceneLoadedNotice(const engine::Scene& scene) {
    // The active scene decides, as for the views.
    (void)scene;
    // The load of a scene that leaves a non-level scene active is ignored, so the button keeps its
    // last look and registration there.
    if (!IsLevelScene(engine::SceneManager::GetActiveScene())) return;
    // OnSceneLoaded is virtual, so the derived button's own routine runs here.
    engine::tasks::StartRoutine(this, OnSceneLoaded());
}

void BoosterButton::Start() {
    _gameManager = GameManager::Instance();
}

bool BoosterButton::IsForceClickShown() const {
    const engine::GameObject* bg = forceClickBG.Get();
    return bg && bg->activeSelf();
}

int32_t BoosterButton::Stock() const {
    const BoosterManager* manager = BoosterManager::Instance();
    // Without a manager the stock reads as 0, which sends an ordinary click to the purchase branch
    // and not to Use.
    return manager ? manager->BoosterCount(Booster()) : 0;
}

bool BoosterButton::IsTapRefused() const {
    // The lock is tested first, so even the forced-click invitation can't open a locked booster.
    if (_isLocked) return true;
    const managers::InputManager* input = managers::InputManager::Instance();
    const bool blocked = input && input->manualInputBlockCounter > 0;
    // The button that invites the tap is let through the block: with a counter of 1 a tap is
    // refused while forceClickBG is hidden and accepted while it is shown.
    return blocked && !IsForceClickShown();
}

void BoosterButton::ClickEvent(bool isFree, bool passControlState) {
    // passControlState skips the whole gate, the lock included, so such a caller must have checked
    // for itself that the booster may fire.
    if (!passControlState && IsTapRefused()) return;
    UseOrOfferPurchase(isFree);
}

void BoosterButton::UseOrOfferPurchase(bool isFree) {
    if (Stock() > 0 || isFree) {
        // The invitation has done its work once the booster fires, so the background and arrow are
        // hidden before the use. The purchase branch leaves them as they are.
        if (IsForceClickShown()) {
            SetShown(forceClickBG, false);
            SetShown(arrow, false);
        }
        Use(isFree);
        return;
    }
    if (BoosterManager* manager = BoosterManager::Instance()) {
        // The selection is stored before the view is loaded, so it is already in place when the
        // purchase view opens. The record is null when the manager has no booster data.
        manager->selectedBoosterButton = this;
        manager->selectedBoosterData =
            manager->boosterUnlockDataSO
                ? manager->boosterUnlockDataSO->GetBoosterUnlockDataByBoosterType(Booster())
                : nullptr;
    }
    if (managers::UIManager* ui = managers::UIManager::Instance())
        ui->LoadView(enums::ViewType::BoosterBuy);
    else
        engine::Log::Error("View not found: " + enums::ToString(enums::ViewType::BoosterBuy));
}

engine::tasks::Task BoosterButton::OnSceneLoaded() {
    StopNonStopSequence();
    co_return;
}

engine::tasks::Task BoosterButton::RegisterAfterSceneLoad() {
    // The qualified name runs the base step alone. A plain call would be dispatched to the
    // override of the derived button.
    co_await BoosterButton::OnSceneLoaded();
    // The level scene's booster manager starts in the frame after the load.
    co_await engine::tasks::WaitSeconds(0.01);
    BoosterManager* manager = BoosterManager::Instance();
    if (!manager) {
        engine::Log::Warning(gameObject().name() + " found no booster manager in this level scene");
        co_return;
    }
    switch (Booster()) {
        case enums::BoosterObjectEnum::Vacuum:
            manager->vacuumBoosterButton = this;
            break;
        case enums::BoosterObjectEnum::Hammer:
            // The manager's hammer field needs the derived type. The cast gives null if a button
            // that reports Hammer is of another class.
            manager->hammerBoosterButton = dynamic_cast<HammerBoosterButton*>(this);
            break;
        case enums::BoosterObjectEnum::Time:
            manager->timeBoosterButton = this;
            break;
        case enums::BoosterObjectEnum::Shuffle:
            manager->shuffleBoosterButton = this;
            break;
        case enums::BoosterObjectEnum::None:
            break;
    }
    // Runs after the field is set, so the manager can already reach this button while its look is
    // chosen.
    Register(*manager);
}

// Connections are added to the list and earlier ones stay, so a second call with the same choices
// would run the handler twice for each event.
void BoosterButton::JoinLevelEnds(const std::function<void()>& handler, bool failed, bool completed,
                                  bool restarted) {
    _gameManager = GameManager::Instance();
    GameManager* game = _gameManager.Get();
    if (!game) return;
    if (failed) levelEndConnections_.push_back(game->OnLevelFailed.Connect(handler));
    if (completed) levelEndConnections_.push_back(game->OnLevelCompleted.Connect(handler));
    if (restarted) levelEndConnections_.push_back(game->OnLevelRestarted.Connect(handler));
}

void BoosterButton::AttachClickListener() {
    if (ui::UIButton* button = UIButton.Get())
        clickConnection_ = button->onClick.Connect([this] { ClickEvent(false, false); });
    if (engine::ui::Label* label = unlockText.Get()) label->SetText(LockedLabel(Booster()));
}

void BoosterButton::StartWithHighlightStops() {
    // Has to be read while the image still shows its authored sprite. Register puts this copy back
    // when the booster is unlocked, and ShowLocked overwrites the image.
    if (engine::ui::Image* icon = iconImage.Get()) _iconStartSprite = icon->sprite();
    AttachClickListener();
    JoinLevelEnds([this] { StopNonStopSequence(); }, true, true, true);
}

void BoosterButton::StopHighlightOnUse(BoosterManager& manager) {
    // The level's own manager: the last one went with its scene.
    boosterUsedConnection_ = manager.OnBoosterUsed.Connect([this] { StopNonStopSequence(); });
}

void BoosterButton::ShowCountInParent(bool plusWhenEmpty) {
    UpdateCountText();
    SetShown(countParent, true);
    ShowCountOrPlus(plusWhenEmpty);
}

void BoosterButton::Register(BoosterManager& manager) {
    // The flag is refreshed at each registration, so a booster unlocked by a later level opens at
    // that level's load.
    _isLocked = !manager.IsBoosterUnlocked(Booster());
    if (_isLocked) {
        ShowLocked();
    } else {
        if (engine::ui::Image* icon = iconImage.Get()) icon->SetSprite(_iconStartSprite);
        SetShown(countParent, true);
        SetShown(unlockText.Get(), false);
        ShowUnlocked(manager);
    }
}

void BoosterButton::ShowLocked() {
    if (engine::ui::Image* icon = iconImage.Get()) icon->SetSprite(lockedIcon);
    SetShown(countParent, false);
    SetShown(unlockText.Get(), true);
}

void BoosterButton::UpdateCountText() {
    if (engine::ui::Label* label = countText.Get()) label->SetText(std::to_string(Stock()));
}

void BoosterButton::ShowCountOrPlus(bool plusWhenEmpty) {
    const bool empty = Stock() <= 0;
    SetShown(countText.Get(), !empty);
    if (empty) {
        // With an empty stock and plusWhenEmpty false, the count is hidden and the marker keeps
        // whatever state it had.
        if (plusWhenEmpty) SetShown(countPlusGO, true);
    } else {
        SetShown(countPlusGO, false);
    }
}

void BoosterButton::PlayParticle() {
    if (engine::ui::UiParticleSystem* stars = starParticle.Get()) {
        // Looping may have been left on by HighlightNonStop, and the introduction shows the stars
        // once.
        stars->loop = false;
        stars->Play();
    }
    OpenForceClickBG();
}

void BoosterButton::OpenForceClickBG() {
    // The background and the arrow become siblings of the button, since their order relative to it
    // can only be set under a common parent. After the loop and the last call below, the end of
    // the list reads background, arrow, button.
    engine::Transform* parent = transform().parent();
    for (const engine::Ref<engine::GameObject>* part : {&forceClickBG, &arrow}) {
        engine::GameObject* go = part->Get();
        if (!go) continue;
        go->transform().SetParent(parent, true);
        go->transform().SetAsLastSibling();
    }
    // Above the background it dims the screen with.
    transform().SetAsLastSibling();
    SetShown(forceClickBG, true);
    SetShown(arrow, true);
}

void BoosterButton::HighlightNonStop() {
    // The manager is looked up again if it was not found earlier or has gone with its scene.
    if (!_gameManager) _gameManager = GameManager::Instance();
    engine::GameObject* glow = highlightBG.Get();
    engine::ui::UiParticleSystem* stars = starParticle.Get();
    if (_gameManager && _gameManager->CurrentGameState() == managers::GameState::LevelComplete) return;
    // A visible glow or playing stars mean a highlight is already running, and starting again
    // would stack a second endless tween on the glow.
    if ((glow && glow->activeSelf()) || (stars && stars->isPlaying())) return;
    if (stars) {
        stars->loop = true;
        stars->Play();
    }
    if (!glow) return;
    // Behind the buttons.
    glow->transform().SetParent(transform().parent(), true);
    glow->transform().SetAsFirstSibling();
    glow->SetActive(true);
    engine::tween::KillTweensOf(&glow->transform());
    // The callback holds a Ref and checks it, because the tween may be killed when the glow object
    // is already gone.
    engine::Ref<engine::GameObject> glowRef = glow;
    // Loops without end, 0.75 seconds out and 0.75 back, until StopNonStopSequence kills it. The
    // kill callback hides the glow.
    engine::tween::ScaleTo(glow->transform(), 1.1f, 0.75f)
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .OnKill([glowRef] {
            if (engine::GameObject* g = glowRef.Get()) g->SetActive(false);
        });
}

void BoosterButton::StopNonStopSequence() {
    if (engine::ui::UiParticleSystem* stars = starParticle.Get(); stars && stars->isPlaying()) {
        stars->loop = false;
        stars->Stop();
    }
    if (engine::GameObject* glow = highlightBG.Get()) {
        engine::tween::KillTweensOf(&glow->transform());
        glow->SetActive(false);
    }
}

void BoosterButton::FlyCloneIcon(engine::ui::Image& cloneIcon) {
    engine::Transform& t = cloneIcon.transform();
    // A flight still under way is ended first, for both the transform and the image, so its tweens
    // don't pull against the new ones.
    engine::tween::KillTweensOf(&t);
    engine::tween::KillTweensOf(&cloneIcon);
    // Placed under the icon so that the zero position, unit rotation and unit scale below put the
    // copy exactly over it. It then moves to the button's parent for the flight.
    if (engine::ui::Image* icon = iconImage.Get()) t.SetParent(&icon->transform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    t.SetLocalScale({1, 1, 1});
    // The previous flight faded the copy to zero alpha, so its colour must be restored before it
    // is shown again.
    cloneIcon.SetColor(engine::Color::White());
    t.SetParent(transform().parent(), true);
    cloneIcon.gameObject().SetActive(true);

    // Halfway across and a little off half the height: a screen of 1000 by 2000 gives (500, 1100).
    const engine::Vec3 middle(0.5f * static_cast<float>(engine::Screen::width()),
                              0.55f * static_cast<float>(engine::Screen::height()), 0.0f);
    engine::tween::ScaleTo(t, 1.3f, 0.5f);
    // The stages outlive this call, so they hold a Ref and test it before each step, in case the
    // image is destroyed on the way.
    engine::Ref<engine::ui::Image> icon = &cloneIcon;
    engine::tween::MoveTo(t, middle, 0.5f).SetEase(Ease::OutSine).OnComplete([icon] {
        engine::ui::Image* image = icon.Get();
        if (!image) return;
        engine::Transform& tr = image->transform();
        // One whole clockwise turn, not the short way.
        engine::tween::LocalRotateTo(tr, {0, 0, -360}, 1.5f, engine::tween::RotateMode::FastBeyond360);
        engine::tween::ScaleTo(tr, 2.0f, 1.0f).OnComplete([icon] {
            engine::ui::Image* im = icon.Get();
            if (!im) return;
            engine::tween::NewSequence()
                .Append(engine::tween::ScaleTo(im->transform(), 2.4f, 0.2f))
                .Append(engine::tween::ScaleTo(im->transform(), 2.0f, 0.2f))
                .Append(engine::ui::FadeTo(*im, 0.0f, 0.2f))
                .AppendCallback([icon] {
                    if (engine::ui::Image* i = icon.Get()) i->gameObject().SetActive(false);
                })
                .SetTarget(&im->transform())
                .SetLink(&im->gameObject());
        });
    });
}

void BoosterButton::SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

void BoosterButton::SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

}  // namespace tandrel
