// The software cursor: the held picture while the primary button is down, the resting one after
// (also after a click quicker than a frame); without the debug switch it neither shows
// nor runs each frame.
#include "ui/elements/cursor_activator.h"

#include <gtest/gtest.h>

#include "economy/remote_config.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "game_support/game_test_world.h"
#include "managers/remote_config_service.h"
#include "ui/kit/widgets.h"

namespace tandrel {
namespace {

using engine::render::Icon;

struct CursorRig {
    testing::GameTestWorld w;
    CursorActivator* cursor = nullptr;

    explicit CursorRig(bool debugSwitch) {
        engine::Screen::SetSize(1080, 1920);
        economy::RemoteConfig::GetInstance().variables["isShowDebugMenu"] = debugSwitch ? "true" : "false";
        managers::RemoteConfigService::RefreshData();
        engine::GameObject* root = engine::ui::CreateUiObject("Canvas");
        root->AddComponent<engine::ui::Canvas>();
        cursor = root->AddComponent<CursorActivator>();
        cursor->cursor =
            ui::kit::BuildIcon(root->transform(), "Cursor", Icon::Pointer, 72, engine::Color::White(),
                               {ui::kit::kBottomLeft, {0, 0}, engine::Vec2(72), {0, 0}});
        w.Step();
    }
};

TEST(CursorActivator, ShowsTheHeldPictureOnlyWhileTheButtonIsDown) {
    CursorRig rig(true);
    engine::Input& input = engine::Input::Current();
    EXPECT_EQ(rig.cursor->Current(), rig.cursor->cursorTexture1);
    input.PushPointerDown({300, 400});
    rig.w.Step();
    EXPECT_EQ(rig.cursor->Current(), rig.cursor->cursorTexture2);
    input.PushPointerUp({300, 400});
    rig.w.Step();
    EXPECT_EQ(rig.cursor->Current(), rig.cursor->cursorTexture1);
    // A click quicker than a frame (the input spreads it over two): back at rest.
    input.PushPointerDown({500, 600});
    input.PushPointerUp({500, 600});
    rig.w.Step();
    rig.w.Step();
    EXPECT_EQ(rig.cursor->Current(), rig.cursor->cursorTexture1);
}

TEST(CursorActivator, WithoutTheDebugSwitchItIsHiddenAndIdle) {
    CursorRig rig(false);
    EXPECT_FALSE(rig.cursor->cursor->gameObject().activeSelf());
    EXPECT_FALSE(rig.cursor->enabled());
}

}  // namespace
}  // namespace tandrel
