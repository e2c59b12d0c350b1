/*
 * Shows what a purchase brought and flies icons from its slots to the holders that count them.
 * Open and OnPurchased each start a routine that polls until the loading screen is gone; FillSlots
 * also waits for the opening to finish. It then fills one slot per element and starts the icon
 * flights, staggered by slot, most of them followed by a count-up. Fault checks a purchase
 * beforehand, so the later steps can use its elements as table indexes.
 */
#include "ui/views/purchase_completed_view.h"

#include <charconv>
#include <functional>
#include <set>

#include "economy/currency_manager.h"
#include "engine/core/log.h"
#include "managers/booster_manager.h"
#include "managers/pool_manager.h"
#include "managers/ui_manager.h"
#include "ui/elements/reward_image_spawner.h"
#include "ui/kit/widgets.h"
#include "ui/views/purchase_failed_view.h"

namespace tandrel::ui {

namespace {

constexpr const char* kCoins = "coinCurrency";
// The loading screen and the booster manager are looked for again this often.
constexpr double kLoadingPoll = 1.0;
constexpr double kManagerPoll = 0.25;
// Icons of slot i leave (i + 1) times this after the summary is filled; a count-up follows
// each launch by this much.
constexpr double kIconDelay = 0.5;
constexpr double kCountUpDelay = 0.5;
constexpr float kCoinCountSeconds = 0.5f;

// Gives 0 when there is no currency manager.
int32_t CoinBalance() {
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    return wallet ? wallet->GetCurrencyAmount(kCoins) : 0;
}

// Gives null for a value outside the enum, which Fault uses to recognise an unknown element.
const char* ElementName(PurchaseCompletedView::PurchasedElement element) {
    using E = PurchaseCompletedView::PurchasedElement;
    switch (element) {
        case E::Booster:
            return "Booster";
        case E::Coin:
            return "Coin";
        case E::NoAds:
            return "NoAds";
        case E::Heart:
            return "Heart";
    }
    return nullptr;
}

}  // namespace

// A missing registry or loading view counts as not open, so the routines that poll this go on
// instead of waiting for a screen that does not exist.
bool LoadingScreenOpen() {
    managers::UIManager* registry = managers::UIManager::Instance();
    const BaseView* loading = registry ? registry->GetView(enums::ViewType::Loading) : nullptr;
    return loading && loading->IsOpen();
}

// The steps of one flight, run in order by FlyIcon. The steps before and after may be left empty;
// launch must be set, as it is called without a check.
struct PurchaseCompletedView::IconFlight {
    // Sends one icon from an emitter taken at the slot (none, logged, when the pools have none).
    std::function<void(engine::Transform& startPos)> launch;
    std::function<void()> before;  // before the wait
    std::function<void()> after;   // a moment after the launch
};

// Builds the two-line caption of a slot: 500 coins read "x500" over "Coins". Ad removal has no
// count, so its amount is ignored.
std::string PurchaseCompletedView::SlotText(PurchasedElement element, int32_t amount) {
    // A count and a word, appended piece by piece: GCC's -O3 reports a false overlap for
    // "literal" + std::string&&.
    auto counted = [amount](const char* word) {
        std::string text = "x";
        text += std::to_string(amount);
        text += '\n';
        text += word;
        return text;
    };
    switch (element) {
        case PurchasedElement::Coin:
            return counted("Coins");
        case PurchasedElement::Booster:
            return counted("Boosters");
        case PurchasedElement::Heart: {
            // Endless lives come in minutes; the slot shows whole hours.
            const int32_t hours = amount / 60;
            // The division drops the remainder: 60 gives "1" over "Hour", 150 gives "2" over
            // "Hours". Only exactly 1 takes the singular.
            return std::to_string(hours) + "\n" + (hours == 1 ? "Hour" : "Hours");
        }
        case PurchasedElement::NoAds:
            return "Remove\nADS";
    }
    return "";
}

// Returns the first fault found as text for the log, or nothing when the purchase can be shown. An
// empty purchase has no fault.
std::optional<std::string> PurchaseCompletedView::Fault(const Purchase& purchase, size_t slots) {
    if (purchase.size() > slots)
        return std::to_string(purchase.size()) + " elements for " + std::to_string(slots) + " slots";
    std::set<PurchasedElement> seen;
    for (const auto& [element, amount] : purchase) {
        const char* name = ElementName(element);
        // FillSlots indexes the sprite and colour tables by the element's value, so a value
        // outside the enum has to be stopped here.
        if (!name) return "unknown element " + std::to_string(static_cast<int32_t>(element));
        // The insert fails on a repeat, so one element cannot take two slots and start its flights
        // and count-ups twice.
        if (!seen.insert(element).second) return std::string(name) + " listed twice";
        // Both ends are allowed: 0 and kMaxAmount pass, -1 and kMaxAmount + 1 do not.
        if (amount < 0 || amount > kMaxAmount)
            return "amount " + std::to_string(amount) + " of " + name + " out of range 0 to " +
                   std::to_string(kMaxAmount);
    }
    return std::nullopt;
}

void PurchaseCompletedView::Start() {
    if (!Register()) return;
    _currencyManager = economy::CurrencyManager::Instance();
    if (engine::ui::Button* b = closeButton.Get()) closeConnection_ = b->onClick.Connect([this] { Close(); });
    if (engine::ui::Button* b = exitButton.Get()) exitConnection_ = b->onClick.Connect([this] { Close(); });
}

void PurchaseCompletedView::OnDestroy() {
    closeConnection_.Reset();
    exitConnection_.Reset();
}

// A call while the summary is open or still waiting to open is ignored, so there is one opening
// routine at a time.
void PurchaseCompletedView::Open() {
    if (isOpen || opening_) return;
    // Set before the routine starts, because OpenWhenLoaded clears it. Set afterwards, it could
    // stay true if the routine ran straight through, and further calls to Open would be ignored.
    opening_ = true;
    openRoutine_ = engine::tasks::StartRoutine(this, OpenWhenLoaded());
}

engine::tasks::Task PurchaseCompletedView::OpenWhenLoaded() {
    while (LoadingScreenOpen()) co_await engine::tasks::WaitSeconds(kLoadingPoll);
    // FillSlots waits for this flag to fall before it touches the slots.
    opening_ = false;
    BaseView::Open();
    // Called after the summary has opened, so the overlay is kept through the whole wait for the
    // loading screen.
    CloseWaitingOverlay();
}

void PurchaseCompletedView::Close() {
    // Closed while still waiting: the routine is stopped, or the summary would open by itself once
    // the loading screen had gone.
    if (opening_) {
        engine::tasks::StopRoutine(openRoutine_);
        opening_ = false;
    }
    BaseView::Close();
}

// Only starts the work, as it may have to wait; the holders can still show old numbers when this
// returns.
void PurchaseCompletedView::Refresh() {
    engine::tasks::StartRoutine(this, RefreshWhenReady());
}

// Waits for the loading screen first and then for the booster manager, which must exist before the
// booster holders are updated. A holder that is not set is skipped.
engine::tasks::Task PurchaseCompletedView::RefreshWhenReady() {
    while (LoadingScreenOpen()) co_await engine::tasks::WaitSeconds(kLoadingPoll);
    while (!managers::BoosterManager::Instance()) co_await engine::tasks::WaitSeconds(kManagerPoll);
    // IncreaseCoinWithAnimation later counts up from the number written here.
    if (engine::ui::Label* coins = coinHolderText.Get()) coins->SetText(std::to_string(CoinBalance()));
    if (BoosterHolder* h = vacuumBoosterHolder.Get()) h->UpdateText();
    if (BoosterHolder* h = hammerBoosterHolder.Get()) h->UpdateText();
    if (BoosterHolder* h = timeBoosterHolder.Get()) h->UpdateText();
    if (BoosterHolder* h = shuffleBoosterHolder.Get()) h->UpdateText();
}

// True means the purchase was accepted, not that it is already on screen: the slots are filled
// later by the routine. A refused purchase shows nothing at all, not even its valid elements.
bool PurchaseCompletedView::OnPurchased(const Purchase& purchase) {
    // A slot needs a card, an image and a text at the same index, so the shortest list decides: 4
    // cards, 4 images and 3 texts make 3 slots.
    const size_t slots = std::min({contentSlots.size(), contentImages.size(), contentTexts.size()});
    if (std::optional<std::string> fault = Fault(purchase, slots)) {
        engine::Log::Error("PurchaseCompleted refused a purchase it cannot show: " + *fault);
        // Also cancels an opening that is still waiting for the loading screen.
        Close();
        CloseWaitingOverlay();
        return false;
    }
    engine::tasks::StartRoutine(this, FillSlots(purchase));
    return true;
}

// The purchase is taken by value because the coroutine outlives the call: its frame keeps the
// copy, while the reference OnPurchased received may be gone after the first wait. With a poll of
// one second, the slots can be filled up to about a second after the summary opens.
engine::tasks::Task PurchaseCompletedView::FillSlots(Purchase purchase) {
    // Filled once the summary is up, which waits for the loading screen.
    while (LoadingScreenOpen() || opening_) co_await engine::tasks::WaitSeconds(kLoadingPoll);
    // All cards are hidden first, so a purchase of one element does not leave the second and third
    // card of an earlier one showing.
    for (const auto& slot : contentSlots)
        if (engine::GameObject* card = slot.Get()) card->SetActive(false);
    for (size_t i = 0; i < purchase.size(); ++i) {
        const auto [element, amount] = purchase[i];
        engine::GameObject* card = contentSlots[i].Get();
        engine::ui::Label* picture = contentImages[i].Get();
        engine::ui::Label* words = contentTexts[i].Get();
        // A slot that lacks one of its parts stays hidden and sends no icons; the other slots keep
        // their places and delays.
        if (!card || !picture || !words) continue;
        card->SetActive(true);
        kit::SetIcon(*picture, purchaseSprites[static_cast<size_t>(element)]);
        picture->SetColor(purchaseSpriteColors[static_cast<size_t>(element)]);
        words->SetText(SlotText(element, amount));
        // The multiplier counts from 1: the first slot's icons leave after 0.5 s, the third slot's
        // after 1.5 s.
        StartIcons(element, picture->transform(), static_cast<float>(i + 1));
    }
}

void PurchaseCompletedView::StartIcons(PurchasedElement element, engine::Transform& startPos,
                                       float delayMultiplier) {
    // Held as a Ref because the routines use it only after their wait, when the slot may no longer
    // exist.
    const engine::Ref<engine::Transform> at = &startPos;
    switch (element) {
        case PurchasedElement::Coin:
            engine::tasks::StartRoutine(this, SpawnCoinParticle(at, delayMultiplier));
            break;
        // One booster element stands for all four kinds, so four flights leave the same slot with
        // the same delay.
        case PurchasedElement::Booster:
            engine::tasks::StartRoutine(this, SpawnVacuumParticle(at, delayMultiplier));
            engine::tasks::StartRoutine(this, SpawnHammerParticle(at, delayMultiplier));
            engine::tasks::StartRoutine(this, SpawnTimeParticle(at, delayMultiplier));
            engine::tasks::StartRoutine(this, SpawnShuffleParticle(at, delayMultiplier));
            break;
        case PurchasedElement::Heart:
            engine::tasks::StartRoutine(this, SpawnHeartParticle(at, delayMultiplier));
            break;
        // Ad removal has no holder to count it, so nothing flies.
        case PurchasedElement::NoAds:
            break;
    }
}

bool PurchaseCompletedView::IconsMayFly() const {
    // A summary closed before its icons begin sends none.
    return gameObject().activeInHierarchy() && isOpen;
}

namespace {

// An emitter of the kind from the level's pools at the slot's place, or none.
template <class Spawner>
Spawner* TakeSpawner(engine::Transform& startPos) {
    PoolManager* pools = PoolManager::Instance();
    engine::GameObject* go =
        pools ? pools->GetPoolObject(Spawner::kSpawnerTag, startPos.position(), false, 1.0f) : nullptr;
    // No pool manager, no object from the pool and an object without the component all end in null
    // and the one warning below.
    Spawner* spawner = go ? go->GetComponent<Spawner>() : nullptr;
    if (!spawner) engine::Log::Warning(std::string("PurchaseCompleted: no emitter ") + Spawner::kSpawnerTag);
    return spawner;
}

// Binds a spawner type, its start method and the target into one function. Spawner is named by the
// caller, while Launch is deduced from the method pointer.
template <class Spawner, class Launch>
std::function<void(engine::Transform&)> Launcher(const engine::Ref<engine::Transform>& target,
                                                 Launch launch) {
    // The target is captured as a Ref and read at launch, after the wait, not when the flight is
    // set up.
    return [target, launch](engine::Transform& startPos) {
        if (Spawner* spawner = TakeSpawner<Spawner>(startPos)) (spawner->*launch)(1, &startPos, target.Get());
    };
}

// Wraps a holder's method as a step that does nothing once the holder is gone. For a method of the
// base class the caller must name BoosterHolder: the derived Ref and the base method pointer would
// otherwise deduce two different types.
template <class Holder>
std::function<void()> OnHolder(const engine::Ref<Holder>& holder, void (Holder::*step)()) {
    return [holder, step] {
        if (Holder* h = holder.Get()) (h->*step)();
    };
}

}  // namespace

// Runs one flight on a time line set by its slot: for slot 2 the icon leaves after 1.0 s and the
// count-up starts at 1.5 s. The arguments are taken by value, so they last across the waits.
engine::tasks::Task PurchaseCompletedView::FlyIcon(IconFlight flight, engine::Ref<engine::Transform> startPos,
                                                   float delayMultiplier) {
    // Tested once, before the first step; a flight that has passed this point does not test it
    // again.
    if (!IconsMayFly()) co_return;
    if (flight.before) flight.before();
    co_await engine::tasks::WaitSeconds(kIconDelay * delayMultiplier);
    // If the slot is gone no icon leaves, but the step after it still runs, so the number is
    // brought up to date.
    if (engine::Transform* at = startPos.Get()) flight.launch(*at);
    if (!flight.after) co_return;
    co_await engine::tasks::WaitSeconds(kCountUpDelay);
    flight.after();
}

// Not a coroutine itself: it builds the flight and returns FlyIcon's task. The same holds for the
// other Spawn methods.
engine::tasks::Task PurchaseCompletedView::SpawnCoinParticle(engine::Ref<engine::Transform> startPos,
                                                             float delayMultiplier) {
    return FlyIcon({Launcher<CoinImageSpawner>(coinHolderImage, &CoinImageSpawner::StartCreateCoins), nullptr,
                    [this] { IncreaseCoinWithAnimation(); }},
                   startPos, delayMultiplier);
}

// Hearts have neither step: the icon flies and no number is counted up.
engine::tasks::Task PurchaseCompletedView::SpawnHeartParticle(engine::Ref<engine::Transform> startPos,
                                                              float delayMultiplier) {
    return FlyIcon({Launcher<HeartImageSpawner>(heartHolderImage, &HeartImageSpawner::StartCreateHearts),
                    nullptr, nullptr},
                   startPos, delayMultiplier);
}

// Unlike the other three boosters, this one does not update its holder's text before the wait.
engine::tasks::Task PurchaseCompletedView::SpawnVacuumParticle(engine::Ref<engine::Transform> startPos,
                                                               float delayMultiplier) {
    return FlyIcon(
        {Launcher<VacuumImageSpawner>(vacuumHolderImage, &VacuumImageSpawner::StartCreateVacuums), nullptr,
         OnHolder(vacuumBoosterHolder, &VacuumBoosterHolder::IncreaseVacuumWithAnimation)},
        startPos, delayMultiplier);
}

engine::tasks::Task PurchaseCompletedView::SpawnHammerParticle(engine::Ref<engine::Transform> startPos,
                                                               float delayMultiplier) {
    // The text is updated before the wait, so the animated increase that follows the icon starts
    // from a holder refreshed at the start of the flight.
    return FlyIcon({Launcher<HammerImageSpawner>(hammerHolderImage, &HammerImageSpawner::StartCreateHammers),
                    OnHolder<BoosterHolder>(hammerBoosterHolder, &BoosterHolder::UpdateText),
                    OnHolder(hammerBoosterHolder, &HammerBoosterHolder::IncreaseHammerWithAnimation)},
                   startPos, delayMultiplier);
}

engine::tasks::Task PurchaseCompletedView::SpawnTimeParticle(engine::Ref<engine::Transform> startPos,
                                                             float delayMultiplier) {
    return FlyIcon({Launcher<TimeImageSpawner>(timeHolderImage, &TimeImageSpawner::StartCreateTimes),
                    OnHolder<BoosterHolder>(timeBoosterHolder, &BoosterHolder::UpdateText),
                    OnHolder(timeBoosterHolder, &TimeBoosterHolder::IncreaseTimeWithAnimation)},
                   startPos, delayMultiplier);
}

engine::tasks::Task PurchaseCompletedView::SpawnShuffleParticle(engine::Ref<engine::Transform> startPos,
                                                                float delayMultiplier) {
    return FlyIcon(
        {Launcher<ShuffleImageSpawner>(shuffleHolderImage, &ShuffleImageSpawner::StartCreateShuffles),
         OnHolder<BoosterHolder>(shuffleBoosterHolder, &BoosterHolder::UpdateText),
         OnHolder(shuffleBoosterHolder, &ShuffleBoosterHolder::IncreaseShuffleWithAnimation)},
        startPos, delayMultiplier);
}

void PurchaseCompletedView::IncreaseCoinWithAnimation() {
    engine::ui::Label* label = coinHolderText.Get();
    if (!label) return;
    // Read when the count starts and fixed for its whole run; a later change of the balance needs
    // another call.
    const int32_t end = CoinBalance();
    // The running count is stopped first, or two tweens would write to the same label. The new one
    // carries on from the number the old one left there.
    if (_coinIncreaseTween.IsActive()) _coinIncreaseTween.Kill(false);
    // From the number shown now; a label that shows none counts from 0.
    const std::string& shown = label->text();
    int start = 0;
    // When the text does not begin with a number, from_chars leaves start untouched, so it stays
    // 0.
    std::from_chars(shown.data(), shown.data() + shown.size(), start);
    engine::Ref<engine::ui::Label> target = label;
    // With 100 shown and a balance of 600 the label runs from 100 to 600 in half a second. The
    // setter looks the label up at each step, as it may go away during the count.
    _coinIncreaseTween = engine::tween::IntTo([start] { return start; },
                                              [target](const int& v) {
                                                  if (engine::ui::Label* l = target.Get())
                                                      l->SetText(std::to_string(v));
                                              },
                                              end, kCoinCountSeconds)
                             .SetLink(this);
}

}  // namespace tandrel::ui
