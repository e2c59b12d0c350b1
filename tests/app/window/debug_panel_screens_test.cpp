// The debug options panel over a level, drawn by the runner offscreen and compared with reference
// pictures checked by eye (LUMBROOK_UPDATE_REFERENCES=1 writes them): its rows on a phone, and
// its number pad with a typed level in a landscape window.
#include <gtest/gtest.h>

#include <string>

#include "support/runner_shot.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ExpectMatchesWindowReference;
using testing_support::Shot;
using testing_support::TakeRunnerShot;

TEST(DebugPanelScreens, ThePanelAndItsPadOverALevel) {
    struct Case {
        const char* name;
        const char* size;
        const char* script;
    };
    const char* const open = "wait-for view_opened Gameplay 30\nwait 1\npress DebugOptionsButton\nwait 0.5\n";
    const Case cases[] = {
        {"debug_panel_540x960", "540x960", ""},
        {"debug_pad_1920x1080", "1920x1080",
         "press SelectedLevelIndexField\npress DebugKey4\npress DebugKey5\n"},
    };
    const testing_support::ScratchDir dir("debug_panel_screens");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = dir.Write(std::string(c.name) + ".play", std::string(open) + c.script);
        Shot shot =
            TakeRunnerShot(c.name, std::string("--debug --level 9 --seconds 4 --size ") + c.size +
                                       " --script " + script + " --remote-config " + LUMBROOK_SOURCE_DIR +
                                       "/tests/app/window/levels/before_boosters.json");
        if (shot.skipped) GTEST_SKIP() << shot.output;
        ASSERT_FALSE(shot.picture.rgba.empty()) << shot.output;
        ExpectMatchesWindowReference(shot.picture, c.name);
    }
}

}  // namespace
