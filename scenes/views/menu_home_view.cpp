// The menu's home page: the hearts and the settings button down the left, the coins on the
// right, the path of level bubbles in the middle (the level to play is the big glowing one, the
// next five above it, the two before it below) and the play button over the tab row.
#include "ui/views/menu_home_view.h"

#include <string>

#include "scenes/views/menu_pages.h"
#include "scenes/views/no_ads_open_button.h"
#include "scenes/views/pop_up_parts.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

namespace {

// BuildBubble splits the path's height into this many slots and BuildLevelPath builds this many
// bubbles, so the two stay in step.
constexpr int kBubbles = 8;
constexpr float kPathTop = 370;
// Keeps the path clear of the play button, whose top edge lies at 210 + 56 + 176 = 442; a foot at
// 470 leaves 28 units between them.
constexpr float kPathBottom = kMenuTabBarHeight + 260;
constexpr float kBubble = 116;
constexpr float kCurrentBubble = 150;

const engine::Color kPassed = engine::Color::FromHex(0x1F6FD1FF);
const engine::Color kAhead = engine::Color::FromHex(0x9AA7B8FF);
const engine::Color kHard = engine::Color::FromHex(0xE23B4EFF);
const engine::Color kHardPassive = engine::Color::FromHex(0xB5636EFF);

// Builds the bubble for slot `index`, 0 being the topmost. Its parts scale from `size`, except the
// Hard badge, which has fixed measures.
ui::LevelDisplay* BuildBubble(engine::Transform& path, int index) {
    const float size = index == ui::MenuHomeView::kDisplayedLevelBubble ? kCurrentBubble : kBubble;
    // The middle of the slot as a fraction of the path's height, used as the anchor: index 0 gives
    // 0.9375, index 7 gives 0.0625. The bubbles therefore spread out with a taller path.
    const float y = 1.0f - (index + 0.5f) / kBubbles;
    const std::string name = "LevelDisplay" + std::to_string(index);
    const std::string textName = "LevelText" + std::to_string(index);
    engine::GameObject* go = kit::Node(path, name.c_str(), {{0.5f, y}, {0, 0}, Vec2(size)});
    auto* bubble = go->AddComponent<ui::LevelDisplay>();

    // Reaches 0.35 of `size` past the disc on each side (255 across for the 150 bubble). Its alpha
    // starts at zero, so nothing shows until the image is given another colour.
    engine::GameObject* glow = kit::Node(go->transform(), "Glow", {kit::kCenter, {0, 0}, Vec2(size * 1.7f)});
    engine::ui::Image* glowImage = kit::AddImage(*glow, "circle_soft", engine::Color(1, 1, 1, 0), false);
    glowImage->SetRaycastTarget(false);
    bubble->glowImage = glowImage;

    engine::GameObject* disc = kit::Node(go->transform(), "Disc", {kit::kCenter, {0, 0}, Vec2(size)});
    engine::ui::Image* discImage = kit::AddImage(*disc, "circle", kAhead, false);
    discImage->SetRaycastTarget(false);
    bubble->displayImage = discImage;
    // A white rim, so the bubbles read on the sky whatever their colour.
    engine::GameObject* rim = kit::Node(disc->transform(), "Rim", {kit::kCenter, {0, 0}, Vec2(size)});
    kit::AddImage(*rim, "ring", engine::Color(1, 1, 1, 0.9f), false)->SetRaycastTarget(false);

    engine::ui::Label* text =
        kit::BuildText(go->transform(), textName.c_str(), "", kit::TextStyle::Number, kit::palette::kOnDark,
                       {kit::kCenter, {0, 0}, Vec2(size * 0.8f)});
    // Follows the bubble's size: 69 for the big one, about 53 for the others.
    text->SetFontSize(size * 0.46f);
    bubble->levelText = text;
    bubble->levelTextRectTransform = engine::ui::GetRect(text->gameObject());

    kit::Badge hard = kit::BuildBadge(go->transform(), "Hard", kit::kTop);
    hard.rect->SetSize({120, 52});
    engine::ui::GetRect(hard.text->gameObject())->SetSize({104, 44});
    // Hidden to begin with. `hardLevelText` holds the whole badge, so activating it brings up
    // plate and words together.
    hard.rect->gameObject().SetActive(false);
    bubble->hardLevelText = &hard.rect->gameObject();

    // The disc faces share one picture and the glows another, so colour alone tells the states
    // apart.
    bubble->blueSprite = {"circle", kPassed};
    bubble->graySprite = {"circle", kAhead};
    bubble->redSprite = {"circle", kHard};
    bubble->redPassiveSprite = {"circle", kHardPassive};
    bubble->blueSpriteGlow = {"circle_soft", engine::Color::FromHex(0xBFE6FFFF)};
    bubble->redSpriteGlow = {"circle_soft", engine::Color::FromHex(0xFFC2C9FF)};
    bubble->greenSpriteGlow = {"circle_soft", engine::Color::FromHex(0xC8F5D9FF)};
    return bubble;
}

// Only the area is cut to the band; the scroll and its content fill it. On a page 1920 high the
// band is 1920 - 470 - 370 = 1080 and a slot 135, so the big bubble (radius 75) clears its
// neighbours (radius 58) by just 2 units. More or larger bubbles would overlap.
void BuildLevelPath(engine::Transform& root, ui::MenuHomeView& page) {
    engine::GameObject* area = kit::FullNode(root, "LevelPathArea");
    Band(*engine::ui::GetRect(*area), kPathBottom, kPathTop);
    engine::GameObject* scroll = kit::FullNode(area->transform(), "LevelPath");
    auto* scrollRect = scroll->AddComponent<engine::ui::ScrollRect>();
    engine::GameObject* content = kit::FullNode(scroll->transform(), "LevelPathContent");
    scrollRect->content = engine::ui::GetRect(*content);
    page.scrollRect = scrollRect;
    page.scrollRectTransform = engine::ui::GetRect(*scroll);
    page.scrollRectContent = engine::ui::GetRect(*content);

    // Pushed from the top down, so a bubble's place in the list is its slot index and the entry at
    // kDisplayedLevelBubble is the large one.
    for (int i = 0; i < kBubbles; ++i)
        page.levelDisplaysUpToBottom.push_back(BuildBubble(content->transform(), i));
}

}  // namespace

void BuildMenuHomePage(engine::Transform& pages, ui::MenuView& menu) {
    auto* page = BuildMenuPage<ui::MenuHomeView>(pages, "MenuHomeView", menu, enums::MenuViewType::Home);
    engine::GameObject* content = kit::FullNode(page->transform(), "ContentContainer");
    page->contentPop.contentContainer = engine::ui::GetRect(*content);
    engine::Transform& root = content->transform();

    page->heartHolder =
        BuildHeartsPill(root, {kit::kTopLeft, {kit::kMargin, -kit::kMargin}, {330, 0}, {0, 1}});
    page->coinCurrencyHolder = BuildCoinsPill(root, -kit::kMargin);

    // Hangs one gap below the pill row. `noAdsTop` repeats this sum and adds this button's height
    // and another gap, so a change here must be made there too.
    auto settings = kit::BuildIconButton<ui::UIButton>(
        root, "HomeSettingsButton", kit::Icon::Settings, kit::palette::kSecondary,
        {kit::kTopLeft,
         {kit::kMargin, -kit::kMargin - kit::kPillHeight - kit::kGap},
         Vec2(kit::kIconButton),
         {0, 1}});
    page->settingsButton = settings.button;

    // Under the settings, once the no-ads offer has been shown: the button that opens it again
    // (it hides itself once ad removal is owned, so its holder is what the page shows or hides).
    const float noAdsTop = kit::kMargin + kit::kPillHeight + kit::kGap + kit::kIconButton + kit::kGap;
    engine::GameObject* noAds = kit::Node(
        root, "NoAdsElements", {kit::kTopLeft, {kit::kMargin, -noAdsTop}, Vec2(kit::kIconButton), {0, 1}});
    BuildNoAdsOpenButton(noAds->transform(), {kit::kCenter, {0, 0}, Vec2(kit::kIconButton)});
    page->noAdsRelatedElements.emplace_back(noAds);

    BuildLevelPath(root, *page);

    // The page reaches down behind the tab row, so the offset starts with the row's height.
    auto play =
        kit::BuildButton<ui::UIButton>(root, "PlayButton", kit::ButtonStyle::Primary, "Play", kit::Icon::Play,
                                       {kit::kBottom, {0, kMenuTabBarHeight + 56}, {560, 176}, {0.5f, 0}});
    page->playButton = play.button;
}

}  // namespace scenes::views
