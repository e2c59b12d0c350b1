// The enumerations of play and of the level description. Their integer values are stored in
// level descriptions, so they never change.
#pragma once

#include <cstdint>
#include <string>

namespace tandrel::enums {

// The colour of buses, passenger groups, gates, keys and locks.
enum class ColorEnum : std::int32_t {
    None = 0,
    Blue = 1,
    Brown = 2,
    DarkBlue = 3,
    Green = 4,
    Orange = 5,
    Pink = 6,
    Purple = 7,
    Red = 8,
    Yellow = 9,
};

// Board directions: Up is +y on the board and forward (+z) in the world.
enum class Direction : std::int32_t {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
};

// What a placeable object of the level description stands for.
enum class ObjectType : std::int32_t {
    None = 0,
    Entrance = 1,
    Bus = 2,
    Direction = 3,
    Obstacle = 4,
    Ice = 5,
    Lock = 6,
    Key = 7,
    Wall = 8,
};

// How the cells of a level description hold objects: one object each, or a stack each.
enum class LevelDataDefaultObjectType : std::int32_t {
    Single = 0,
    Stacked = 1,
};

// Board layouts; no level description field uses it yet.
enum class GridType : std::int32_t {
    None = 0,
    Normal = 1,
    DynamicSpaced = 2,
    Hexagon = 3,
};

// How the board is laid out in the scene; nothing in play reads it.
enum class GridOrientation : std::int32_t {
    Straight = 0,
    Rotated = 1,
};

// The named bus shapes of the level description. Play never reads them: a bus's shape is its
// cell list.
enum class BusShape : std::int32_t {
    LDefault = 0,
    LInverted = 1,
    LInvertedMirror = 2,
    LMirror = 3,
    Plus = 4,
    Single = 5,
    TDefault = 6,
    ThreeHorizontal = 7,
    ThreeVertical = 8,
    TInverted = 9,
    TInvertedMirror = 10,
    TMirror = 11,
    TwoHorizontal = 12,
    TwoVertical = 13,
};

// The four boosters of the gameplay screen.
enum class BoosterObjectEnum : std::int32_t {
    None = 0,
    Vacuum = 1,
    Hammer = 2,
    Time = 3,
    Shuffle = 4,
};

// Every screen and pop-up of the game; views are opened and found by it.
enum class ViewType : std::int32_t {
    Loading = 0,
    Gameplay = 1,
    LevelFail = 2,
    LevelComplete = 3,
    FeatureUnlock = 4,
    BoosterUnlock = 5,
    Menu = 6,
    BoosterBuy = 7,
    PurchaseCompleted = 8,
    PurchaseFailed = 9,
    PurchaseLoading = 10,
    ShopInGame = 11,
    SettingsInGame = 12,
    SettingsInHome = 13,
    LeaveLevel = 14,
    TimeIsUp = 15,
    OutOfSpace = 16,
    OutOfLives = 17,
    NoAdsOffer = 18,
};

// The value's name ("OutOfLives"); a value outside the enumeration prints as its number.
std::string ToString(ViewType type);

// The pages of the main menu.
enum class MenuViewType : std::int32_t {
    Home = 0,
    Shop = 1,
    Lock = 2,
};

// The value's name ("Shop"); a value outside the enumeration prints as its number.
std::string ToString(MenuViewType type);

}  // namespace tandrel::enums
