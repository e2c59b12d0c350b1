// The shop as the player sees it, drawn by the runner in the game's window (offscreen) and
// compared with reference pictures checked by eye: the in-game shop a booster purchase opens
// when coins are short, and the no-ads offer pop-up (drawn from the game canvas itself, since
// no level opens it), each at a phone's size and in landscape.
// LUMBROOK_UPDATE_REFERENCES=1 writes the references instead. Skips only when no offscreen GL
// context can be made at all.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/window/window_shot.h"
#include "engine/core/screen.h"
#include "engine/platform/desktop_sdl.h"
#include "engine/prefs/data_folder.h"
#include "managers/ui_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/game_canvas.h"
#include "support/reference_picture.h"
#include "support/temp_dir.h"

namespace {

using window_shot::ExpectMatchesReference;
using window_shot::Shot;

// Level 9 with every booster introduced, no vacuum left and too few coins to buy one; the
// offer list shows the ad-removal entries when `offerShown`.
std::map<std::string, int> PoorSave(bool offerShown) {
    std::map<std::string, int> stored = {{"current_level_number", 9},
                                         {"fake_level_number", 9},
                                         {"VacuumBoosterCount", 0},
                                         {"coinCurrency", 40},
                                         {"IsFirstVacuumBoosterUse", 1}};
    for (const char* b : {"Vacuum", "Hammer", "Time", "Shuffle"})
        stored[std::string(b) + "IntroducePopUpShown"] = 1;
    if (offerShown) stored["isRemoveAdsOfferShowed"] = 1;
    return stored;
}

const char* kOpenShop =
    "wait 0.5\npress VacuumBoosterButton\nwait-for view_opened BoosterBuy\nwait 0.6\n"
    "press BoosterBuyButton\nwait-for view_opened ShopInGame\n";

TEST(ShopScreens, TheInGameShopListsItsOffersAtAPhonesSizeAndInLandscape) {
    struct Case {
        const char* name;
        const char* size;
        bool offerShown;
    };
    for (const Case& c : {Case{"shop_in_game_540x960", "540x960", true},
                          Case{"shop_in_game_1920x1080", "1920x1080", false}}) {
        Shot shot = window_shot::TakeShot("shop_screens", c.name, PoorSave(c.offerShown), kOpenShop,
                                          (std::string("3 --level 9 --size ") + c.size).c_str());
        if (shot.skipped) GTEST_SKIP() << "no offscreen GL context here:\n" << shot.output;
        ASSERT_FALSE(shot.rgba.empty()) << c.name;
        ExpectMatchesReference(shot, c.name);
    }
}

TEST(ShopScreens, TheNoAdsOfferShowsItsSignItsWordsAndItsPrice) {
    for (const engine::Int2 size : {engine::Int2{540, 960}, engine::Int2{1920, 1080}}) {
        auto host = std::make_unique<engine::platform::DesktopSdlHost>();
        engine::platform::HostOptions o;
        o.width = size.x;
        o.height = size.y;
        o.offscreen = true;
        std::string error;
        if (!host->Open(o, error)) GTEST_SKIP() << "no offscreen GL context here (" << error << ")";
        const testing_support::ScratchDir scratch("no_ads_offer");
        engine::SetDataFolder(scratch.path());
        {
            engine::World world(std::make_unique<engine::SteppedClock>());
            engine::Screen::SetSize(size.x, size.y);
            engine::Instantiate(scenes::LongLivedManagersTemplate());
            engine::Instantiate(scenes::GameCanvasTemplate());
            world.StepBy(1.0 / 60);
            tandrel::managers::UIManager::Instance()->LoadView(tandrel::enums::ViewType::NoAdsOffer);
            for (int i = 0; i < 90; ++i) world.StepBy(1.0 / 60);
            host->Draw(world);
            std::vector<std::uint8_t> rgba;
            host->ReadPixels(rgba);
            const std::string name = "no_ads_offer_" + std::to_string(size.x) + "x" + std::to_string(size.y);
            testing_support::ExpectMatchesReference(
                size.x, size.y, rgba,
                std::string(LUMBROOK_SOURCE_DIR) + "/tests/app/window/reference/" + name + ".png",
                std::string(LUMBROOK_BINARY_DIR) + "/window_" + name + "_actual.png");
        }
        engine::SetDataFolder({});
    }
}

}  // namespace
