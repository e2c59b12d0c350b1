// The wallet: the player's balances by currency key, each kept in the preference store under
// its own key, with a notification after every change.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "economy/currency_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace tandrel::economy {

class CurrencyManager : public engine::Behaviour, public engine::SingleInstance<CurrencyManager> {
public:
    // Coin reward of the level being played (set by the level's bus registry, read by the
    // level-complete screen); the wallet never touches it.
    int32_t thisLevelReward = 0;

    // Raised after every change with the wallet's own entry; listeners must not keep it.
    engine::Event<const CurrencyData&> OnCurrencyChanged;

    // Each change finds the entry (or appends it), changes it, saves every entry, then
    // notifies once.
    void AddCurrency(std::string_view key, int32_t amount);
    void SetCurrency(std::string_view key, int32_t amount);
    void RemoveCurrency(std::string_view key, int32_t amount);
    // 0 for a key with no entry; no entry is made.
    int32_t GetCurrencyAmount(std::string_view key) const;
    // The live entry, or null. It stays valid while the wallet lives.
    const CurrencyData* GetCurrencyData(std::string_view key) const;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    void Initialize();
    CurrencyData& FindOrAdd(std::string_view key, int32_t amountIfNew);
    void SaveCurrency() const;
    void Changed(const CurrencyData& entry);

    // A deque, so the entries handed out stay where they are when a key is added.
    std::deque<CurrencyData> _currencyDataList;
};

}  // namespace tandrel::economy
