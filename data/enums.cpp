/*
 * Turns screen and menu page values into text. Each function returns from inside its switch for a
 * named value, and only an unnamed one reaches the number conversion after it.
 */
#include "data/enums.h"

namespace tandrel::enums {

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// out a new view that lacks a name here.
std::string ToString(ViewType type) {
    switch (type) {
        case ViewType::Loading:
            return "Loading";
        case ViewType::Gameplay:
            return "Gameplay";
        case ViewType::LevelFail:
            return "LevelFail";
        case ViewType::LevelComplete:
            return "LevelComplete";
        case ViewType::FeatureUnlock:
            return "FeatureUnlock";
        case ViewType::BoosterUnlock:
            return "BoosterUnlock";
        case ViewType::Menu:
            return "Menu";
        case ViewType::BoosterBuy:
            return "BoosterBuy";
        case ViewType::PurchaseCompleted:
            return "PurchaseCompleted";
        case ViewType::PurchaseFailed:
            return "PurchaseFailed";
        case ViewType::PurchaseLoading:
            return "PurchaseLoading";
        case ViewType::ShopInGame:
            return "ShopInGame";
        case ViewType::SettingsInGame:
            return "SettingsInGame";
        case ViewType::SettingsInHome:
            return "SettingsInHome";
        case ViewType::LeaveLevel:
            return "LeaveLevel";
        case ViewType::TimeIsUp:
            return "TimeIsUp";
        case ViewType::OutOfSpace:
            return "OutOfSpace";
        case ViewType::OutOfLives:
            return "OutOfLives";
        case ViewType::NoAdsOffer:
            return "NoAdsOffer";
    }
    // The underlying type is a 32-bit integer, so a cast can produce a value with no enumerator:
    // 19 gives "19".
    return std::to_string(static_cast<std::int32_t>(type));
}

std::string ToString(MenuViewType type) {
    switch (type) {
        case MenuViewType::Home:
            return "Home";
        case MenuViewType::Shop:
            return "Shop";
        case MenuViewType::Lock:
            return "Lock";
    }
    // Reached by any value other than 0, 1 and 2; 3 gives "3".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tandrel::enums
