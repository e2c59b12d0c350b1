// Styled log lines: the markup each part of a style adds, and the tags of a written line.
#include "economy/debug_customizer.h"

#include <gtest/gtest.h>

#include "economy/inspector_logger.h"
#include "game_support/game_test_world.h"

namespace tandrel::economy {
namespace {

// Whole strings are compared, so the nesting order counts as much as the tags themselves: size
// opens first and the colour sits right around the text.
TEST(DebugCustomizer, StyleMessageWrapsColourThenWeightSlantSizeAndUnderline) {
    struct Case {
        LogStyle style;
        const char* markup;
    };
    // Colour channels become two hex digits each, alpha last: 0.5 of 255 is 127.5 and comes out as
    // 80. A size of 0 or below, as the -3 in the last row, adds no size tag.
    const Case cases[] = {
        {LogStyles::Negative, "<size=14><i><b><color=#FF3333FF>abc</color></b></i></size>"},
        {LogStyles::Info, "<size=12><i><color=#9999FFFF>abc</color></i></size>"},
        {{{0, 0, 0, 0.5f}, false, false, 0, true}, "<u><color=#00000080>abc</color></u>"},
        {{{1, 1, 1, 1}, true, false, -3, false}, "<b><color=#FFFFFFFF>abc</color></b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(DebugCustomizer::StyleMessage("abc", c.style), c.markup);
}

TEST(DebugCustomizer, LinesCarryTheObjectAndTheTimeWhenAsked) {
    testing::GameTestWorld w;
    engine::GameObject* go = engine::CreateGameObject("Board");
    auto* logger = go->AddComponent<InspectorLogger>();
    DebugCustomizer::Log(logger, "ready", LogStyles::Positive, true, false);
    DebugCustomizer::LogWarning(logger, "slow", {{1, 1, 1, 1}, false, false, 0, false}, true);
    DebugCustomizer::Log(logger, "quiet", LogStyles::Info, false, true);
    // The object's name goes inside the markup, after the text. No frame has run yet, so the
    // warning's time reads 0.00.
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Info,
                                 "<size=14><b><color=#33FF33FF>ready |> Board</color></b></size>"));
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Warning, "<color=#FFFFFFFF>slow |> Board - 0.00</color>"));
    EXPECT_FALSE(w.log().Contains(engine::LogLevel::Info, "quiet"));
    logger->AddLog({"kept", LogStyles::Info.color, false, true, 12, false});
    // The count of one shows that the calls above left nothing in the logger's own list.
    ASSERT_EQ(logger->GetLogs().size(), 1u);
    EXPECT_EQ(logger->GetLogs()[0].message, "kept");
}

}  // namespace
}  // namespace tandrel::economy
