// The game's font faces: the one list of font files, in the order the atlas bakes them, with
// the Debian package that ships each. The renderer loads them from here; the web build and a
// build-time atlas bake read the same table. Icons are glyphs of the icon face, named below.
#pragma once

#include <cstdint>
#include <string>

namespace engine::render {

enum class FontFace : std::uint8_t {
    Regular,  // body text
    Bold,     // body text, bold (and <b>)
    Display,  // rounded headings and numbers
    Icons,    // symbols: hearts, coin, gear, ...
};
inline constexpr int kFontFaceCount = 4;

struct FontFaceFile {
    FontFace face;
    const char* name;    // what a label's font names to pick the face
    const char* file;    // file name, looked up in content/fonts first, then in `folder`
    const char* folder;  // where the package installs it
    const char* package;
    FontFace fallback;  // drawn with when the file is missing, and for code points it lacks
};

inline constexpr FontFaceFile kFontFaces[kFontFaceCount] = {
    {FontFace::Regular, "regular", "DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu", "fonts-dejavu-core",
     FontFace::Regular},
    {FontFace::Bold, "bold", "DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu", "fonts-dejavu-core",
     FontFace::Regular},
    {FontFace::Display, "display", "Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand",
     "fonts-quicksand", FontFace::Bold},
    {FontFace::Icons, "icons", "MaterialIcons-Regular.ttf",
     "/usr/share/fonts/truetype/material-design-icons-iconfont", "fonts-material-design-icons-iconfont",
     FontFace::Regular},
};

inline constexpr const FontFaceFile& FontFaceInfo(FontFace face) {
    return kFontFaces[static_cast<int>(face)];
}

// The icons the game draws, as code points of the icon face. The atlas bakes only these.
enum class Icon : std::uint8_t {
    Heart,
    Coin,
    Settings,
    Restart,
    Clock,
    Lock,
    Plus,
    Cart,
    Hammer,
    Close,
    Star,
    Home,
    Check,
    Play,
    Shuffle,
    Vacuum,
    Snowflake,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    Vibration,
    NoAds,
    Hourglass,
    Moves,
    EmojiHappy,
    EmojiJoyful,
    EmojiSad,
    EmojiUpset,
    Bug,
    Minus,
    Pointer,
    Count
};
inline constexpr char32_t kIconCodepoints[static_cast<int>(Icon::Count)] = {
    0xE87D,  // Heart
    0xE263,  // Coin
    0xE8B8,  // Settings
    0xE5D5,  // Restart
    0xE8B5,  // Clock
    0xE897,  // Lock
    0xE145,  // Plus
    0xE8CC,  // Cart
    0xE90E,  // Hammer
    0xE5CD,  // Close
    0xE838,  // Star
    0xE88A,  // Home
    0xE5CA,  // Check
    0xE037,  // Play
    0xE043,  // Shuffle
    0xF0FF,  // Vacuum
    0xEB3B,  // Snowflake
    0xE050,  // SoundOn
    0xE04F,  // SoundOff
    0xE405,  // MusicOn
    0xE440,  // MusicOff
    0xE62D,  // Vibration
    0xE14B,  // NoAds
    0xE88B,  // Hourglass
    0xE913,  // Moves (a tapping finger)
    0xE813,  // EmojiHappy
    0xE815,  // EmojiJoyful
    0xE811,  // EmojiSad
    0xE814,  // EmojiUpset
    0xE868,  // Bug
    0xE15B,  // Minus
    0xE569,  // Pointer (an arrow, pointing up and right)
};

// The icon as UTF-8 text, for a label whose font is the icon face.
inline std::string IconText(Icon icon) {
    char32_t cp = kIconCodepoints[static_cast<int>(icon)];
    std::string s;
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
    return s;
}

}  // namespace engine::render
