/*
 * Holds the balances in memory, loads them once on waking and writes them back after each change.
 * Add, set and remove all go through FindOrAdd and end in Changed, which saves before it notifies,
 * so a listener that reads the store sees the new balance.
 */
#include "economy/currency_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/prefs/preferences.h"

namespace tandrel::economy {

namespace {
// Hearts of a player who has never had any saved: a full set.
constexpr int32_t kStartingHearts = 5;

// A balance stops at the ends of its range instead of wrapping round.
int32_t Saturated(int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

void CurrencyManager::Awake() {
    // Initialize appends without looking for existing keys, so it must run once: with a duplicate,
    // look-ups would use the first entry while the last one saved would win in the store.
    if (!RegisterLongLived(this)) return;
    Initialize();
}

void CurrencyManager::Initialize() {
    _currencyDataList.push_back({"coinCurrency", engine::PlayerPrefs::GetInt("coinCurrency", 0)});
    _currencyDataList.push_back(
        {"heartCurrency", engine::PlayerPrefs::GetInt("heartCurrency", kStartingHearts)});
    // The second currency is never spent or shown; it starts at 0 on every run.
    _currencyDataList.push_back({"moneyCurrency", 0});
}

CurrencyData& CurrencyManager::FindOrAdd(std::string_view key, int32_t amountIfNew) {
    for (auto& entry : _currencyDataList)
        if (entry.Key == key) return entry;
    _currencyDataList.push_back({std::string(key), amountIfNew});
    return _currencyDataList.back();
}

void CurrencyManager::AddCurrency(std::string_view key, int32_t amount) {
    // Asked before FindOrAdd, because a new entry already starts with the amount. Adding 10 to an
    // unknown key gives 10; without this test it would give 20.
    bool existed = GetCurrencyData(key) != nullptr;
    CurrencyData& entry = FindOrAdd(key, amount);
    if (existed) entry.Amount = Saturated(int64_t{entry.Amount} + amount);
    Changed(entry);
}

void CurrencyManager::SetCurrency(std::string_view key, int32_t amount) {
    CurrencyData& entry = FindOrAdd(key, amount);
    entry.Amount = amount;
    Changed(entry);
}

void CurrencyManager::RemoveCurrency(std::string_view key, int32_t amount) {
    bool existed = GetCurrencyData(key) != nullptr;
    // Removing from an unknown key starts it in debt: removing 10 gives -10. Widening before the
    // negation matters for the lowest int32_t, whose negative does not fit in 32 bits.
    CurrencyData& entry = FindOrAdd(key, Saturated(-int64_t{amount}));
    if (existed) entry.Amount = Saturated(int64_t{entry.Amount} - amount);
    Changed(entry);
}

int32_t CurrencyManager::GetCurrencyAmount(std::string_view key) const {
    const CurrencyData* entry = GetCurrencyData(key);
    return entry ? entry->Amount : 0;
}

const CurrencyData* CurrencyManager::GetCurrencyData(std::string_view key) const {
    for (const auto& entry : _currencyDataList)
        if (entry.Key == key) return &entry;
    return nullptr;
}

void CurrencyManager::SaveCurrency() const {
    for (const auto& entry : _currencyDataList) engine::PlayerPrefs::SetInt(entry.Key, entry.Amount);
}

void CurrencyManager::Changed(const CurrencyData& entry) {
    SaveCurrency();
    if (OnCurrencyChanged.HasListeners()) OnCurrencyChanged.Invoke(entry);
}

}  // namespace tandrel::economy
