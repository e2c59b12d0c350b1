// The purchase summary: the player's coins, lives and four booster stocks at the top, where the
// reward icons fly to; four slot cards for what was bought, each a picture over its words; and
// a continue button beside the frame's close button.
#include "ui/views/purchase_completed_view.h"

#include <string>

#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/elements/booster_holder.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

// The card positions below use 1.5, which is (4 - 1) / 2, to centre the row. Another number of
// slots needs that offset and the row's width changed with it.
constexpr int kSlots = 4;
// Four cards of 200 with three gaps of 20 take exactly the 860 of the slots' row.
constexpr Vec2 kSlotSize{200, 330};
// Four plates take 800 of the 860 wide stock row, which leaves 60 for the three gaps between them.
constexpr Vec2 kStockSize{200, 132};

// One booster's stock: its icon and a count, fed by a holder of the booster's class.
template <class Holder>
Holder* BuildStock(engine::Transform& row, const char* name, kit::Icon icon, int index,
                   engine::Ref<engine::Transform>& iconTarget) {
    // Centres four plates around the row's middle: index 0 lies 1.5 steps to the left and index 3
    // lies 1.5 steps to the right, a step being one plate and one gap.
    const float x = (index - 1.5f) * (kStockSize.x + kit::kGap);
    engine::GameObject* plate = kit::Node(row, name, {kit::kCenter, {x, 0}, kStockSize});
    kit::AddImage(*kit::FullNode(plate->transform(), "Plate"), "pill", kit::palette::kHudPlate, true);
    engine::ui::Label* picture = kit::BuildIcon(plate->transform(), "Icon", icon, 90, kit::palette::kOnDark,
                                                {kit::kLeft, {16, 0}, Vec2(90), {0, 0.5f}});
    // Written through the reference into the caller's own field, so the view learns where this
    // booster's icon sits while the return value carries the holder.
    iconTarget = &picture->transform();
    engine::ui::Label* count =
        kit::BuildText(plate->transform(), "Count", "0", kit::TextStyle::Number, kit::palette::kOnDark,
                       {kit::kRight, {-14, 2}, {80, 90}, {1, 0.5f}});
    // Holder decides which booster the stock stands for, and it must have a label member. The "0"
    // in the label is only a starting text.
    auto* holder = plate->AddComponent<Holder>();
    holder->label = count;
    return holder;
}

}  // namespace

void BuildPurchaseCompletedView(engine::Transform& canvas) {
    // Over the waiting overlay it replaces.
    auto* view = BuildViewObject<ui::PurchaseCompletedView>(
        canvas, "PurchaseCompletedView", enums::ViewType::PurchaseCompleted, sorting::kOverlay + 1);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Thank you!", {940, 1060});
    view->closeButton = frame.closeButton;
    // Four colours, as many as there are slot cards.
    view->purchaseSpriteColors = {kit::palette::kSecondary, kit::palette::kCoin, kit::palette::kAlert,
                                  kit::palette::kHeart};
    // Gives this close button a name of its own, as the failed-purchase pop-up does with its
    // button, so that a search by name can tell them apart.
    frame.closeButton->gameObject().SetName("PurchaseCompletedCloseButton");
    engine::Transform& content = frame.content->transform();

    // The balances the icons fly to.
    kit::CurrencyPill coins =
        kit::BuildCurrencyPill(content, "PurchaseCompletedCoins", kit::Icon::Coin, kit::palette::kCoin,
                               {kit::kTop, {-110, -kit::kGap}, {420, kit::kPillHeight}, {0.5f, 1}});
    coins.count->gameObject().SetName("PurchaseCompletedCoinText");
    view->coinHolderText = coins.count;
    // The target is the coin picture inside the pill, not the pill as a whole.
    view->coinHolderImage = &coins.icon->transform();
    // The coin pill is 420 wide and centred at -110, so it ends at 100. The lives circle is
    // centred at 230 and stays clear of it while half of kPillHeight is below 130. It shows a
    // heart without a count.
    engine::GameObject* lives = kit::Node(content, "PurchaseCompletedLives",
                                          {kit::kTop, {230, -kit::kGap}, Vec2(kit::kPillHeight), {0.5f, 1}});
    kit::AddImage(*kit::FullNode(lives->transform(), "Plate"), "circle", kit::palette::kHudPlate, false);
    engine::ui::Label* heart = kit::BuildIcon(lives->transform(), "Icon", kit::Icon::Heart, 96,
                                              kit::palette::kHeart, {kit::kCenter, {0, 0}, Vec2(96)});
    view->heartHolderImage = &heart->transform();

    // The stock row covers 190 to 322 below the content's top and the slot row starts at 362.
    // Making the plates taller uses up those 40 units first.
    engine::GameObject* stocks = kit::Node(content, "PurchaseCompletedBoosters",
                                           {kit::kTop, {0, -190}, {860, kStockSize.y}, {0.5f, 1}});
    engine::Transform& row = stocks->transform();
    // The index sets the plate's place in the row, and the last argument is the view field that
    // receives the icon's transform. Type, picture and field have to name the same booster, since
    // the compiler would accept a holder paired with another booster's target.
    view->vacuumBoosterHolder = BuildStock<ui::VacuumBoosterHolder>(row, "VacuumStock", kit::Icon::Vacuum, 0,
                                                                    view->vacuumHolderImage);
    view->hammerBoosterHolder = BuildStock<ui::HammerBoosterHolder>(row, "HammerStock", kit::Icon::Hammer, 1,
                                                                    view->hammerHolderImage);
    view->timeBoosterHolder =
        BuildStock<ui::TimeBoosterHolder>(row, "TimeStock", kit::Icon::Clock, 2, view->timeHolderImage);
    view->shuffleBoosterHolder = BuildStock<ui::ShuffleBoosterHolder>(row, "ShuffleStock", kit::Icon::Shuffle,
                                                                      3, view->shuffleHolderImage);

    // What was bought: a card per slot, hidden until a purchase fills it.
    engine::GameObject* slots =
        kit::Node(content, "PurchaseCompletedSlots", {kit::kTop, {0, -362}, {860, kSlotSize.y}, {0.5f, 1}});
    for (int i = 0; i < kSlots; ++i) {
        const std::string name = "Slot" + std::to_string(i + 1);
        // With a step of 220 the cards' centres fall at -330, -110, 110 and 330.
        const float x = (i - 1.5f) * (kSlotSize.x + 20);
        kit::Panel card = kit::BuildPanel(slots->transform(), name.c_str(), {kit::kCenter, {x, 0}, kSlotSize},
                                          kit::palette::kOnDark);
        engine::Transform& face = card.rect->transform();
        // The coin is only a starting picture. It covers 30 to 160 from the card's top, and the
        // words begin 170 from the top (330 - 20 - 140), so 10 units lie between them.
        engine::ui::Label* picture =
            kit::BuildIcon(face, "Picture", kit::Icon::Coin, 130, kit::palette::kCoin,
                           {kit::kTop, {0, -30}, Vec2(130), {0.5f, 1}});
        engine::ui::Label* words = kit::BuildText(face, "Text", "", kit::TextStyle::Body, kit::palette::kInk,
                                                  {kit::kBottom, {0, 20}, {180, 140}, {0.5f, 0}});
        words->SetAlignment(engine::ui::TextAlignment::Center);
        card.rect->gameObject().SetActive(false);
        // The three lists run in parallel: entry i of each belongs to the same card. The lists
        // count from 0 while the object names count from 1, so entry 0 is "Slot1".
        view->contentSlots.emplace_back(&card.rect->gameObject());
        view->contentImages.emplace_back(picture);
        view->contentTexts.emplace_back(words);
    }

    auto next = kit::BuildButton<ui::UIButton>(content, "PurchaseCompletedContinueButton",
                                               kit::ButtonStyle::Primary, "Continue", std::nullopt,
                                               {kit::kBottom, {0, kit::kGap}, {600, kit::kButtonHeight}});
    // Continue and close are separate buttons in separate fields, so the view has to handle both.
    view->exitButton = next.button;
}

}  // namespace scenes::views
