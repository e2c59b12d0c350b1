// The summary of what a purchase gave: one slot per bought element with its picture and words,
// and reward icons that fly from each slot to the summary's own coin, lives and booster
// displays, which then count up to the new balances. The opener grants first, then opens the
// summary and hands it what was bought; a summary it cannot show is refused with a log line.
// It takes the store's waiting overlay away when it opens.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/render/font_faces.h"
#include "engine/tasks/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/elements/booster_holder.h"
#include "ui/views/base_view.h"

namespace tandrel::economy {
class CurrencyManager;
}

namespace tandrel::ui {

class PurchaseCompletedView : public BaseView {
public:
    // What a purchase can give; the value also picks the slot's picture.
    enum class PurchasedElement : int32_t { Booster = 0, Coin = 1, NoAds = 2, Heart = 3 };
    static constexpr int kElementCount = 4;
    // What was bought, in slot order: the element and its number (minutes for Heart).
    using Purchase = std::vector<std::pair<PurchasedElement, int32_t>>;
    // Larger amounts are no purchase of this game: the summary refuses them.
    static constexpr int32_t kMaxAmount = 1'000'000;

    // Authored.
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> exitButton;
    engine::Ref<engine::ui::Label> coinHolderText;
    engine::Ref<VacuumBoosterHolder> vacuumBoosterHolder;
    engine::Ref<HammerBoosterHolder> hammerBoosterHolder;
    engine::Ref<TimeBoosterHolder> timeBoosterHolder;
    engine::Ref<ShuffleBoosterHolder> shuffleBoosterHolder;
    engine::Ref<engine::Transform> coinHolderImage, heartHolderImage, vacuumHolderImage, hammerHolderImage,
        timeHolderImage, shuffleHolderImage;
    // One card per slot, holding its picture and its words.
    std::vector<engine::Ref<engine::GameObject>> contentSlots;
    // The slots' pictures (icons of the icon font) and words, in slot order.
    std::vector<engine::Ref<engine::ui::Label>> contentImages;
    std::vector<engine::Ref<engine::ui::Label>> contentTexts;
    // One picture per element, by its value, and its colour.
    std::array<engine::render::Icon, kElementCount> purchaseSprites{
        engine::render::Icon::Star, engine::render::Icon::Coin, engine::render::Icon::NoAds,
        engine::render::Icon::Heart};
    std::array<engine::Color, kElementCount> purchaseSpriteColors{};

    engine::tween::Tween _coinIncreaseTween;

    void Open() override;
    void Close() override;

    // Fills the slots and sends the icons; the caller does not wait. False (logged, and the
    // summary closed) for a purchase it cannot show: an unknown element, an element twice, an
    // amount below 0 or above kMaxAmount, more elements than slots.
    bool OnPurchased(const Purchase& purchase);
    // Counts the coin display up from the number it shows to the balance.
    void IncreaseCoinWithAnimation();

    // A slot's words: "x500\nCoins", "x2\nBoosters", whole hours over "Hour" or "Hours" for
    // endless lives given in minutes, "Remove\nADS".
    static std::string SlotText(PurchasedElement element, int32_t amount);
    // Why a purchase cannot be shown, or none when it can, with `slots` slots.
    static std::optional<std::string> Fault(const Purchase& purchase, size_t slots);

protected:
    void Start() override;
    void OnDestroy() override;
    void Refresh() override;
    void PlayShowAnimation() override {}

private:
    engine::tasks::Task OpenWhenLoaded();
    engine::tasks::Task RefreshWhenReady();
    engine::tasks::Task FillSlots(Purchase purchase);
    engine::tasks::Task SpawnCoinParticle(engine::Ref<engine::Transform> startPos, float delayMultiplier);
    engine::tasks::Task SpawnHeartParticle(engine::Ref<engine::Transform> startPos, float delayMultiplier);
    engine::tasks::Task SpawnVacuumParticle(engine::Ref<engine::Transform> startPos, float delayMultiplier);
    engine::tasks::Task SpawnHammerParticle(engine::Ref<engine::Transform> startPos, float delayMultiplier);
    engine::tasks::Task SpawnTimeParticle(engine::Ref<engine::Transform> startPos, float delayMultiplier);
    engine::tasks::Task SpawnShuffleParticle(engine::Ref<engine::Transform> startPos, float delayMultiplier);
    // What one kind of icon does: which emitters send it, and what happens around its flight.
    struct IconFlight;
    engine::tasks::Task FlyIcon(IconFlight flight, engine::Ref<engine::Transform> startPos,
                                float delayMultiplier);
    void StartIcons(PurchasedElement element, engine::Transform& startPos, float delayMultiplier);
    bool IconsMayFly() const;

    engine::Ref<economy::CurrencyManager> _currencyManager;
    // Open() waits for the loading screen; Close() before then cancels the opening.
    bool opening_ = false;
    engine::tasks::RoutineHandle openRoutine_;
    engine::Connection closeConnection_;
    engine::Connection exitConnection_;
};

// The loading screen is up (the summary waits for it to go).
bool LoadingScreenOpen();

}  // namespace tandrel::ui
