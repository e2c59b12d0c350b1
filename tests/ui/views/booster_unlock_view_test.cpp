// The introduction pop-up in a real level: it shows the new booster's record and blocks the
// boosters while open; closing frees input at once and the picture flies into the button,
// which then invites the tap; opening again puts the picture back.
#include <gtest/gtest.h>

#include "game_support/booster_screen.h"

namespace tandrel::ui {
namespace {

using testing::BoosterScreen;

const std::map<std::string, int32_t> kOnlyTimeIsNew = {{"VacuumIntroducePopUpShown", 1},
                                                       {"HammerIntroducePopUpShown", 1}};

TEST(BoosterUnlockView, ShowsTheNewBoosterAndItsPictureFliesIntoTheButtonWhenClosed) {
    BoosterScreen s(7, kOnlyTimeIsNew);
    s.w.RunFor(0.2);
    BoosterUnlockView* view = s.unlockView;
    ASSERT_TRUE(view->IsOpen());
    EXPECT_EQ(view->boosterDescriptionText->text(), "Freeze the timer!\n10 seconds")
        << "the time it really freezes";
    EXPECT_EQ(view->boosterImage->sprite().name, "icon_clock");
    EXPECT_EQ(s.InputBlock(), 1);
    engine::Transform* home = view->boosterImage->transform().parent();
    const engine::Vec2 size = view->boosterImageRectTransform->size();
    s.w.RunFor(1.0);

    view->closeButton->Press();
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(s.InputBlock(), 0) << "freed at once";
    TimeBoosterButton* time = s.buttons.time;
    EXPECT_EQ(view->boosterImage->transform().parent(), &time->iconImage->transform());
    EXPECT_FALSE(BoosterScreen::Shown(time->forceClickBG.Get())) << "only once the picture has arrived";
    s.w.RunFor(view->shineImageScaleUpDuration + 0.35 + 0.05);
    EXPECT_FALSE(BoosterScreen::Shown(view->boosterImage.Get()));
    EXPECT_TRUE(BoosterScreen::Shown(time->forceClickBG.Get()));
    EXPECT_TRUE(BoosterScreen::Shown(time->arrow.Get()));
    EXPECT_TRUE(time->starParticle->isPlaying());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TimeIntroducePopUpShown"), 1);

    // The next opening shows the picture back in its place and size.
    view->Open();
    EXPECT_EQ(view->boosterImage->transform().parent(), home);
    EXPECT_TRUE(BoosterScreen::Shown(view->boosterImage.Get()));
    EXPECT_EQ(view->boosterImageRectTransform->size(), size);
    EXPECT_EQ(s.InputBlock(), 1);
}

TEST(BoosterUnlockView, WithoutTheBoostersButtonThePictureShrinksAwayAndNoForcedClickFollows) {
    BoosterScreen s(7, kOnlyTimeIsNew);
    s.w.RunFor(0.2);
    ASSERT_TRUE(s.unlockView->IsOpen());
    s.manager()->timeBoosterButton = nullptr;
    s.unlockView->Close();
    s.w.RunFor(1.0);
    EXPECT_TRUE(s.w.log().Contains(engine::LogLevel::Error, "Unlocked button is null. Fix this"));
    EXPECT_FALSE(BoosterScreen::Shown(s.unlockView->boosterImage.Get()));
    EXPECT_FALSE(BoosterScreen::Shown(s.buttons.time->forceClickBG.Get()));
}

}  // namespace
}  // namespace tandrel::ui
