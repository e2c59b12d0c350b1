/*
 * Builds the shop's scrolling list: a clipped viewport, a vertical column inside it, and one tile
 * per product in the order the code creates them. BuildTile lays out a card and returns pointers
 * to its parts, AddTile puts the product's component on the card, and the caller then hands the
 * count labels to that component. Labels are picked by position, so the order of a tile's items
 * and the indexes used on its counts must change together. Prices come from the economy catalogue,
 * while the amounts first shown are texts written here.
 */
#include "scenes/views/shop_scroll.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/iap_manager.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "ui/kit/widgets.h"
#include "ui/store/offer_tiles.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

constexpr float kSpacing = 24;
constexpr float kBandHeight = 180;  // icon, name and price button
constexpr float kRowHeight = 100;   // one row of what the product holds
constexpr float kPad = 30;
// Six items, as in the larger bundles, fill two rows.
constexpr int kItemsPerRow = 3;
constexpr Vec2 kPriceButton{280, kit::kButtonHeight};

// One thing a product holds: an icon and a short count ("2,500", "1h", "x2").
struct Item {
    kit::Icon icon;
    engine::Color color;
    std::string text;
};

// The four boosters share one count. The callers append them last, so this order is also the order
// of the tiles' boosterTexts.
std::vector<Item> Boosters(const char* count) {
    const engine::Color ink = kit::palette::kSecondary;
    return {{kit::Icon::Vacuum, ink, count},
            {kit::Icon::Hammer, ink, count},
            {kit::Icon::Hourglass, ink, count},
            {kit::Icon::Shuffle, ink, count}};
}

// Pointers into a tile that has been built. price is the buy button's own label, not a separate
// text.
struct TileParts {
    engine::GameObject* entry = nullptr;
    ui::UIButton* buy = nullptr;
    engine::ui::Label* price = nullptr;
    std::vector<engine::ui::Label*> counts;  // one per item, in order
};

// A card with the product's icon, name and price button, and what it holds in rows below.
TileParts BuildTile(engine::Transform& content, const std::string& name, float width, kit::Icon icon,
                    engine::Color iconColor, const std::string& title, const std::vector<Item>& items,
                    float price) {
    // Rounds up: 6 items give (6 + 2) / 3 = 2 rows, 2 items give 1, and none gives 0.
    const int rows = (static_cast<int>(items.size()) + kItemsPerRow - 1) / kItemsPerRow;
    // Six items make 180 + 200 + 30 = 410. A tile without items is the bare band of 180, with no
    // padding below it.
    const float height = kBandHeight + static_cast<float>(rows) * kRowHeight + (rows > 0 ? kPad : 0.0f);
    TileParts parts;
    // The position stays at zero because the column's layout stacks the entries; only the size
    // counts here.
    parts.entry = kit::Node(content, name.c_str(), {kit::kTop, {0, 0}, {width, height}, {0.5f, 1}});
    engine::Transform& tile = parts.entry->transform();
    kit::BuildPanel(tile, "Card", {kit::kCenter, {0, 0}, {width, height}}, kit::palette::kCard);

    const float iconSize = 130;
    // Centred in the band: (180 - 130) / 2 puts the icon 25 below the top edge.
    kit::BuildIcon(tile, "Icon", icon, iconSize, iconColor,
                   {kit::kTopLeft, {kPad, -(kBandHeight - iconSize) * 0.5f}, Vec2(iconSize), {0, 1}});
    const float titleLeft = kPad + iconSize + kit::kGap;
    // What is left between the icon and the price button: the tile's width less 470 and two gaps.
    // A narrow list box shrinks the title first, since icon and button keep their sizes.
    const float titleWidth = width - titleLeft - kPriceButton.x - kPad - kit::kGap;
    engine::ui::Label* titleText =
        kit::BuildText(tile, "Title", title, kit::TextStyle::Number, kit::palette::kInk,
                       {kit::kTopLeft, {titleLeft, -(kBandHeight - 90) * 0.5f}, {titleWidth, 90}, {0, 1}});
    titleText->SetAlignment(engine::ui::TextAlignment::Left);

    // The button is named after its product, for example "ShopSmallBundleBuy".
    auto buy = kit::BuildButton<ui::UIButton>(
        tile, (name + "Buy").c_str(), kit::ButtonStyle::Primary, economy::FormatPrice(price), std::nullopt,
        {kit::kTopRight, {-kPad, -(kBandHeight - kPriceButton.y) * 0.5f}, kPriceButton, {1, 1}});
    parts.buy = buy.button;
    parts.price = buy.label;

    const float rowWidth = width - 2 * kPad;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) / kItemsPerRow;
        // A short last row shares the full width among the items it has. Of 4 items the second row
        // holds min(3, 4 - 3) = 1, which gets the whole row, and 2 items get half each. Inside the
        // loop the result is at least 1, so the division below is sound.
        const int inRow = std::min<int>(kItemsPerRow, static_cast<int>(items.size()) - row * kItemsPerRow);
        const float cell = rowWidth / static_cast<float>(inRow);
        const float x = kPad + cell * static_cast<float>(static_cast<int>(i) % kItemsPerRow);
        // The fifth of six items (i = 4) lands in row 1, column 1: x is 30 plus one cell and y is
        // -(180 + 100) = -280.
        const float y = -(kBandHeight + static_cast<float>(row) * kRowHeight);
        const std::string itemName = "Item" + std::to_string(i + 1);
        engine::GameObject* slot =
            kit::Node(tile, itemName.c_str(), {kit::kTopLeft, {x, y}, {cell, kRowHeight}, {0, 1}});
        const float itemIcon = 76;
        kit::BuildIcon(slot->transform(), "Icon", items[i].icon, itemIcon, items[i].color,
                       {kit::kLeft, {kit::kGap, 0}, Vec2(itemIcon), {0, 0.5f}});
        const float textLeft = kit::kGap + itemIcon + kit::kGap * 0.5f;
        engine::ui::Label* count = kit::BuildText(
            slot->transform(), "Count", items[i].text, kit::TextStyle::Number, kit::palette::kInk,
            {kit::kLeft, {textLeft, 2}, {cell - textLeft - kit::kGap * 0.5f, 76}, {0, 0.5f}});
        count->SetAlignment(engine::ui::TextAlignment::Left);
        // Added for each item, even when its text is fixed, so that counts[i] belongs to items[i].
        parts.counts.push_back(count);
    }
    return parts;
}

// Works for a component that has button, priceText and parentView. It goes on the tile's entry
// object and is returned so the caller can set the fields particular to that offer.
template <class Tile>
Tile* AddTile(const TileParts& parts, ui::BaseView* parentView) {
    auto* tile = parts.entry->AddComponent<Tile>();
    tile->button = parts.buy;
    tile->priceText = parts.price;
    tile->parentView = parentView;
    return tile;
}

struct CoinPack {
    const char* amount;
};
// What each coin pack holds, pack 1 first.
constexpr CoinPack kCoinPacks[] = {{"500"}, {"2,800"}, {"6,000"}, {"13,000"}, {"25,000"}, {"50,000"}};

}  // namespace

// box.size.x becomes the width of the tiles, so the box must carry its real width there and not
// rely on stretching.
ui::ShopScroll* BuildShopScroll(engine::Transform& parent, const kit::Box& box, ui::BaseView* parentView) {
    namespace cat = economy::catalogue;
    engine::GameObject* viewport = kit::Node(parent, "ShopScroll", box);
    // Clips the tiles that have scrolled beyond the viewport.
    viewport->AddComponent<engine::ui::RectMask>();
    // An unseen face, so a drag that starts between two cards scrolls the list too.
    kit::AddImage(*viewport, "white", engine::Color(1, 1, 1, 0), false);
    auto* scrollArea = viewport->AddComponent<engine::ui::ScrollRect>();
    auto* list = viewport->AddComponent<ui::ShopScroll>();

    engine::GameObject* content = engine::ui::CreateUiObject("Content", &viewport->transform());
    engine::ui::RectTransform* contentRect = engine::ui::GetRect(*content);
    // Spans the viewport's width and hangs from its top edge with the pivot at the top centre, so
    // added height extends downwards.
    contentRect->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* layout = content->AddComponent<engine::ui::VerticalLayout>();
    layout->spacing = kSpacing;
    layout->childAlignment = engine::ui::VerticalLayout::Alignment::Center;
    scrollArea->content = contentRect;
    list->scrollContent = contentRect;
    list->scrollContentVerticalLayoutGroup = layout;

    engine::Transform& entries = content->transform();
    const float width = box.size.x;
    const engine::Color coin = kit::palette::kCoin, heart = kit::palette::kHeart;

    TileParts removeAds =
        BuildTile(entries, "ShopRemoveAds", width, kit::Icon::NoAds, kit::palette::kAlert, "Remove Ads",
                  {{kit::Icon::Check, kit::palette::kSuccess, "No more adverts"}}, cat::kRemoveAds.price);
    auto* noAds = AddTile<NoAdsOffer>(removeAds, parentView);
    // The offer knows its own entry and the list it stands in, which is why the list component is
    // created before the tiles.
    noAds->offerParent = removeAds.entry;
    noAds->shopScroll = list;

    std::vector<Item> bundleItems = {{kit::Icon::NoAds, kit::palette::kAlert, "No ads"},
                                     {kit::Icon::Coin, coin, "1,500"}};
    // Puts the boosters after "No ads" and the coins, at indexes 2 to 5. Below, counts[1] is
    // therefore the coin label and the loop starts at 2; counts[0] is a fixed phrase and is not
    // handed on.
    for (Item& b : Boosters("x2")) bundleItems.push_back(b);
    TileParts removeAdsBundle = BuildTile(entries, "ShopRemoveAdsBundle", width, kit::Icon::Star, coin,
                                          "No Ads Bundle", bundleItems, cat::kRemoveAdsBundle.price);
    auto* noAdsBundle = AddTile<NoAdsBundleOffer>(removeAdsBundle, parentView);
    noAdsBundle->offerParent = removeAdsBundle.entry;
    noAdsBundle->shopScroll = list;
    noAdsBundle->coinText = removeAdsBundle.counts[1];
    for (std::size_t i = 2; i < removeAdsBundle.counts.size(); ++i)
        noAdsBundle->boosterTexts.emplace_back(removeAdsBundle.counts[i]);
    // Keeps both advert-removing entries together, so the list can treat them as one group.
    list->noAdsRelatedElements = {removeAds.entry, removeAdsBundle.entry};

    // No boosters here: the two items share one row, and fill below is not used.
    TileParts small = BuildTile(entries, "ShopSmallBundle", width, kit::Icon::Star, coin, "Small Bundle",
                                {{kit::Icon::Coin, coin, "1,000"}, {kit::Icon::Heart, heart, "1h"}},
                                cat::kSmallBundle.price);
    auto* smallTile = AddTile<SmallBundleOffer>(small, parentView);
    smallTile->coinText = small.counts[0];
    smallTile->heartText = small.counts[1];

    // Puts coins first, hours second and the boosters after them, the order that fill reads back.
    auto bundle = [&](const char* name, const char* title, const char* coins, const char* hours,
                      const char* boosters, float price) {
        std::vector<Item> items = {{kit::Icon::Coin, coin, coins}, {kit::Icon::Heart, heart, hours}};
        for (Item& b : Boosters(boosters)) items.push_back(b);
        return BuildTile(entries, name, width, kit::Icon::Star, coin, title, items, price);
    };
    // Takes different tile types, but the parts must hold at least two counts, so it suits tiles
    // made by bundle and not the coin packs, which have none.
    auto fill = [](auto* tile, const TileParts& parts) {
        tile->coinText = parts.counts[0];
        tile->heartText = parts.counts[1];
        for (std::size_t i = 2; i < parts.counts.size(); ++i)
            tile->boosterTexts.emplace_back(parts.counts[i]);
    };
    TileParts medium =
        bundle("ShopMediumBundle", "Medium Bundle", "2,500", "2h", "x2", cat::kMediumBundle.price);
    fill(AddTile<MediumBundleOffer>(medium, parentView), medium);
    TileParts large = bundle("ShopLargeBundle", "Large Bundle", "5,000", "6h", "x5", cat::kLargeBundle.price);
    fill(AddTile<LargeBundleOffer>(large, parentView), large);

    // The catalogue sets the number of packs, and the same i picks the amount from the table
    // above. Both must list the packs in the same order, and the table needs an entry for each
    // catalogue pack or the read runs past its end.
    for (std::size_t i = 0; i < cat::kCoinPacks.size(); ++i) {
        const std::string name = "ShopCoinPack" + std::to_string(i + 1);
        // The amount is part of the title, as in "500 Coins", so the item list is empty and the
        // tile is only the band.
        TileParts pack =
            BuildTile(entries, name, width, kit::Icon::Coin, coin,
                      std::string(kCoinPacks[i].amount) + " Coins", {}, cat::kCoinPacks[i].price);
        auto* tile = AddTile<CoinOffer>(pack, parentView);
        // Counts from 1, like the object's name: the first pack is "ShopCoinPack1" with index 1.
        tile->index = static_cast<int32_t>(i + 1);
    }
    return list;
}

}  // namespace scenes::views
