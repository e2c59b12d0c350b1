// Booster holders: the stock written as it is, and the count-up that always starts from the
// amount the holder's last count-up reached.
#include <gtest/gtest.h>

#include "game_support/booster_screen.h"
#include "ui/elements/booster_holder.h"

namespace tandrel::ui {
namespace {

struct Holder {
    testing::BoosterScreen s{9};
    HammerBoosterHolder* holder = nullptr;
    Holder() {
        holder = s.w.Add<HammerBoosterHolder>("HammerHolder");
        holder->label = holder->gameObject().AddComponent<engine::ui::Label>();
        holder->increaseAnimationDuration = 1.0f;
        holder->increaseAnimationEase = engine::tween::Ease::Linear;
    }
    std::string text() { return holder->label->text(); }
    void SetStock(int32_t n) { s.manager()->hammerBoosterCount = n; }
};

TEST(BoosterHolder, TheCountUpStartsFromWhatItReachedNotFromTheWrittenStock) {
    Holder h;
    h.SetStock(4);
    h.holder->UpdateText();
    EXPECT_EQ(h.text(), "4");
    h.SetStock(5);
    h.holder->IncreaseHammerWithAnimation();
    h.s.w.Step();
    EXPECT_EQ(h.text(), "0") << "a new holder has reached 0";
    h.s.w.RunFor(0.5);
    EXPECT_EQ(h.holder->visualAmount, 3);
    // A second count-up goes on from there.
    h.SetStock(7);
    h.holder->IncreaseHammerWithAnimation();
    h.s.w.Step();
    EXPECT_EQ(h.holder->visualAmount, 3);
    h.s.w.RunFor(1.0);
    EXPECT_EQ(h.text(), "7");
    // To the same value: the label stays at it.
    h.holder->IncreaseHammerWithAnimation();
    h.s.w.RunFor(0.5);
    EXPECT_EQ(h.text(), "7");
    EXPECT_TRUE(h.holder->increaseTween.IsActive());
}

}  // namespace
}  // namespace tandrel::ui
