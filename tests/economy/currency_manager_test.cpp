// The wallet: seeding from the store, one save and one notification per change, keys that
// have no entry yet, balances that stop at the ends of their range and come back after a relaunch.
#include <gtest/gtest.h>

#include <limits>

#include "economy/currency_manager.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"

namespace tandrel::economy {
namespace {

using engine::PlayerPrefs;
using tandrel::testing::GameTestWorld;

// The amounts come from the wallet's starting values, since no change has been made and the last
// check finds nothing saved for coins. Asking for an amount therefore must not save it.
TEST(CurrencyManager, AFreshInstallStartsWithNoCoinsAndAFullSetOfHearts) {
    GameTestWorld w;
    auto* wallet = w.Add<CurrencyManager>("Wallet");
    EXPECT_EQ(wallet->GetCurrencyAmount("coinCurrency"), 0);
    EXPECT_EQ(wallet->GetCurrencyAmount("heartCurrency"), 5);
    EXPECT_EQ(wallet->GetCurrencyAmount("moneyCurrency"), 0);
    // Seeding writes nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey("coinCurrency"));
}

// Each case runs in its own world, so gemCurrency has no entry at the start of the cases that need
// a new key. The member pointer lets the three changing methods share one set of checks.
TEST(CurrencyManager, EveryChangeSavesAllEntriesAndNotifiesOnce) {
    struct Case {
        const char* what;
        void (CurrencyManager::*change)(std::string_view, int32_t);
        const char* key;
        int32_t amount;
        int32_t expected;
    };
    // A key without an entry counts from 0, so removing 10 gives -10. Nothing stops a balance at
    // zero either: 0 coins less 3 is -3. Setting hearts to the 5 they already hold still has to
    // save and notify, so an early return for an unchanged amount would fail the last case.
    const Case cases[] = {
        {"add to coins", &CurrencyManager::AddCurrency, "coinCurrency", 10, 10},
        {"add to a new key", &CurrencyManager::AddCurrency, "gemCurrency", 10, 10},
        {"remove from a new key", &CurrencyManager::RemoveCurrency, "gemCurrency", 10, -10},
        {"remove below zero", &CurrencyManager::RemoveCurrency, "coinCurrency", 3, -3},
        {"set a new key", &CurrencyManager::SetCurrency, "gemCurrency", 8, 8},
        {"set hearts to what they hold", &CurrencyManager::SetCurrency, "heartCurrency", 5, 5},
    };
    for (const auto& c : cases) {
        GameTestWorld w;
        auto* wallet = w.Add<CurrencyManager>("Wallet");
        std::vector<std::pair<std::string, int32_t>> heard;
        // The callback holds heard, wallet and c by reference, so it belongs to this iteration
        // only.
        auto conn = wallet->OnCurrencyChanged.Connect([&](const CurrencyData& d) {
            // The listener sees the new amount everywhere, the store included.
            EXPECT_EQ(wallet->GetCurrencyAmount(d.Key), d.Amount) << c.what;
            // The fallback -999 equals none of the expected amounts, so an entry that was not
            // saved before the notification fails here instead of matching by chance.
            EXPECT_EQ(PlayerPrefs::GetInt(d.Key, -999), d.Amount) << c.what;
            heard.emplace_back(d.Key, d.Amount);
        });
        (wallet->*c.change)(c.key, c.amount);
        // This must stop the test on failure, because the next line reads heard[0]. One change
        // gives one notification, even though several entries are saved.
        ASSERT_EQ(heard.size(), 1u) << c.what;
        EXPECT_EQ(heard[0], std::make_pair(std::string(c.key), c.expected)) << c.what;
        EXPECT_EQ(wallet->GetCurrencyAmount(c.key), c.expected) << c.what;
        // Every entry is written, not just the changed one.
        EXPECT_EQ(PlayerPrefs::GetInt("coinCurrency", -999), wallet->GetCurrencyAmount("coinCurrency"))
            << c.what;
        // Hearts stay at 5 in all the cases, because the only one that touches them sets 5.
        EXPECT_EQ(PlayerPrefs::GetInt("heartCurrency", -999), 5) << c.what;
        EXPECT_EQ(PlayerPrefs::GetInt("moneyCurrency", -999), 0) << c.what;
    }
}

TEST(CurrencyManager, BalancesStopAtTheEndsOfTheirRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* what;
        int32_t start;
        void (CurrencyManager::*change)(std::string_view, int32_t);
        int32_t amount;
        int32_t expected;
    };
    // A sum outside the int32_t range is held at the nearer end: kMax - 5 + 10 would be five past
    // the top and gives kMax. Removing kMin cannot be done by negating it in 32 bits, because its
    // positive counterpart, 2147483648, is one more than kMax.
    const Case cases[] = {
        {"add past the top", kMax - 5, &CurrencyManager::AddCurrency, 10, kMax},
        {"add the most to the most", kMax, &CurrencyManager::AddCurrency, kMax, kMax},
        {"spend past the bottom", kMin + 5, &CurrencyManager::AddCurrency, -10, kMin},
        {"add up to the top exactly", kMax - 5, &CurrencyManager::AddCurrency, 5, kMax},
        {"remove past the bottom", kMin + 5, &CurrencyManager::RemoveCurrency, 10, kMin},
        {"remove the least", 0, &CurrencyManager::RemoveCurrency, kMin, kMax},
    };
    for (const auto& c : cases) {
        GameTestWorld w;
        auto* wallet = w.Add<CurrencyManager>("Wallet");
        wallet->SetCurrency("coinCurrency", c.start);
        (wallet->*c.change)("coinCurrency", c.amount);
        EXPECT_EQ(wallet->GetCurrencyAmount("coinCurrency"), c.expected) << c.what;
        // No case expects 0, so the fallback cannot hide a key that was not saved.
        EXPECT_EQ(PlayerPrefs::GetInt("coinCurrency", 0), c.expected) << c.what;
    }
    // A new key takes the amount as it is; removing the least from nothing stops at the top.
    GameTestWorld w;
    auto* wallet = w.Add<CurrencyManager>("Wallet");
    // This takes the path for a key without an entry, where the removal must be limited just as it
    // is for an existing one.
    wallet->RemoveCurrency("gemCurrency", kMin);
    EXPECT_EQ(wallet->GetCurrencyAmount("gemCurrency"), kMax);
}

TEST(CurrencyManager, ReadingAMissingKeyMakesNoEntry) {
    GameTestWorld w;
    auto* wallet = w.Add<CurrencyManager>("Wallet");
    EXPECT_EQ(wallet->GetCurrencyAmount("gemCurrency"), 0);
    // The amount has to be read first: if that read made an entry, this lookup would find it.
    EXPECT_EQ(wallet->GetCurrencyData("gemCurrency"), nullptr);
    // The pointer is taken before a key is added and compared after, so the entries must not move
    // in memory when their container grows.
    const CurrencyData* coins = wallet->GetCurrencyData("coinCurrency");
    wallet->AddCurrency("gemCurrency", 1);
    // Entries handed out stay valid when a key is added.
    EXPECT_EQ(coins, wallet->GetCurrencyData("coinCurrency"));
}

TEST(CurrencyManager, BalancesComeBackAfterARelaunchButTheSecondCurrencyDoesNot) {
    GameTestWorld w;
    auto* wallet = w.Add<CurrencyManager>("Wallet");
    wallet->AddCurrency("coinCurrency", 120);
    wallet->SetCurrency("heartCurrency", 2);
    wallet->AddCurrency("moneyCurrency", 9);
    // The old wallet pointer is not used past this point; a new wallet is added and has to rebuild
    // its balances from the store.
    w.Relaunch();
    wallet = w.Add<CurrencyManager>("Wallet");
    EXPECT_EQ(wallet->GetCurrencyAmount("coinCurrency"), 120);
    EXPECT_EQ(wallet->GetCurrencyAmount("heartCurrency"), 2);
    // The key for this currency is written on a change, as the saving test shows, yet a new wallet
    // starts it at 0 and not at 9.
    EXPECT_EQ(wallet->GetCurrencyAmount("moneyCurrency"), 0);
}

TEST(CurrencyManager, ALaterCopyDestroysItselfAndTheFirstKeepsItsEntries) {
    GameTestWorld w;
    auto* first = w.Add<CurrencyManager>("Wallet");
    first->AddCurrency("coinCurrency", 4);
    auto* copy = w.Add<CurrencyManager>("Wallet copy");
    // The reference is taken while the copy still exists, because the raw pointer cannot be used
    // to ask about the object once it is destroyed.
    engine::Ref<engine::GameObject> copyObject(&copy->gameObject());
    w.Step();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(CurrencyManager::Instance(), first);
    EXPECT_EQ(first->GetCurrencyAmount("coinCurrency"), 4);
}

}  // namespace
}  // namespace tandrel::economy
