// The play script's screen commands on a small canvas: press through the UI hit test,
// wait-for on trace events, expect on fields, and the parser's refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/play_script.h"
#include "engine/core/trace.h"
#include "engine/ui/ui_fixture.h"

namespace {

using namespace uitest;

// A "Play" button, and a pop-up panel over it that starts hidden. A click on Play is traced.
struct PressScene : UiWorld {
    Canvas* canvas = MakeCanvas("GameCanvas");
    Image* play = MakeImage(canvas->transform(), "Play", {0, -400}, {400, 160});
    // Drawn over Play's whole area: with positions as centres, PopUp spans y from -650 to 50 and x
    // from -450 to 450, while Play spans -480 to -320 and -200 to 200. No point of Play stays
    // uncovered once this canvas is enabled.
    Canvas* popUpCanvas = MakeCanvas("PopUpCanvas", 10);
    Image* popUp = MakeImage(popUpCanvas->transform(), "PopUp", {0, -300}, {900, 700});
    // Neither this count nor the trace is reset by Run, so a second Run on the same scene adds to
    // both.
    int clicks = 0;
    std::vector<std::string> trace;

    PressScene() {
        auto* button = play->gameObject().AddComponent<Button>();
        button->onClick.Add([this] {
            ++clicks;
            // The running count lets a script tell one click from the next: `count=2` matches only
            // the second.
            engine::Trace::Emit("clicked", {{"button", "Play"}, {"count", clicks}});
        });
        // With its raycast target off, the label lets a press aimed at it fall through to the
        // button beneath.
        MakeImage(play->transform(), "PlayLabel", {0, 0}, {200, 60})->SetRaycastTarget(false);
        popUpCanvas->SetEnabled(false);
    }
    ~PressScene() { engine::Trace::SetSink(nullptr); }

    // Plays the script to its end (at most `seconds`); returns the player's error, if any.
    std::string Run(const std::string& script, double seconds = 5.0,
                    app::ScriptPlayer::FieldReader fields = {}) {
        std::string error;
        auto commands = app::ParsePlayScript(script, "test.play", error);
        if (!commands) return "parse: " + error;
        app::ScriptPlayer player(std::move(*commands), std::move(fields));
        // The sink is global and holds references to the local player and to this scene's trace,
        // so it must be cleared before Run returns.
        engine::Trace::SetSink([&](const std::string& line) {
            trace.push_back(line);
            player.OnTrace(line);
        });
        const double dt = 1.0 / 60.0;
        // The script acts before the step, so its input is handled in that same frame. At 60
        // frames a second the default 5 s allow about 300 frames; reaching that limit ends the
        // loop without adding an error.
        for (int i = 0; i < static_cast<int>(seconds / dt) && !player.Done(); ++i) {
            player.BeforeFrame(dt);
            world.StepBy(dt);
        }
        engine::Trace::SetSink(nullptr);
        return player.Error();
    }
    // A plain substring search in the raw JSON lines, so the part must match their exact quoting
    // and spacing.
    bool Traced(const std::string& part) const {
        for (const auto& line : trace)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(PlayScript, PressGoesThroughTheHitTest) {
    struct Case {
        const char* what;
        const char* script;
        bool popUpOpen;
        int clicks;
        const char* error;  // part of the error; "" for none
    };
    const Case cases[] = {
        {"an uncovered button", "press Play\n", false, 1, ""},
        {"by its label's name", "press PlayLabel\n", false, 1, ""},
        {"twice", "press Play\npress Play\n", false, 2, ""},
        {"under an open pop-up", "press Play\n", true, 0,
         "script line 1: press Play: covered by 'PopUp', which takes the press"},
        {"no such element", "press Shop\n", false, 0, "press Shop: no visible UI element is called Shop"},
    };
    for (const Case& c : cases) {
        // A new scene for each case starts the click count at 0 again.
        PressScene s;
        s.popUpCanvas->SetEnabled(c.popUpOpen);
        std::string error = s.Run(c.script);
        EXPECT_EQ(s.clicks, c.clicks) << c.what;
        // Searching for an empty string succeeds in any text, so a case without an error needs the
        // exact comparison below.
        if (*c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        else
            EXPECT_EQ(error, "") << c.what;
    }
}

TEST(PlayScript, CoveredPressIsTracedWithWhatItHit) {
    PressScene s;
    s.popUpCanvas->SetEnabled(true);
    s.Run("press Play\n");
    EXPECT_TRUE(s.Traced(R"("event":"press_missed")")) << s.trace.size();
    EXPECT_TRUE(s.Traced(R"("hit":"PopUp")"));
    EXPECT_TRUE(s.Traced(R"("event":"script_failed")"));
}

// A last word that is a number is the timeout: in `clicked count=1 1` the field must be 1 and the
// wait lasts at most 1 s. An event satisfies one wait-for only, so a repeated wait needs another
// click.
TEST(PlayScript, WaitForMatchesTraceEvents) {
    struct Case {
        const char* what;
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        // The click happens in the press's own frames, before wait-for begins.
        {"an event the press caused", "press Play\nwait-for clicked Play 1\n", ""},
        {"a field by key", "press Play\nwait-for clicked count=1 1\n", ""},
        {"a field that does not hold", "press Play\nwait-for clicked count=2 0.5\n",
         "script line 2: wait-for clicked count=2: not seen within 0.5 s"},
        {"one event taken once", "press Play\nwait-for clicked 1\nwait-for clicked 0.5\n",
         "script line 3: wait-for clicked: not seen within 0.5 s"},
        {"a second press, a second event",
         "press Play\nwait-for clicked\npress Play\nwait-for clicked count=2\n", ""},
        {"an event that never comes", "wait-for level_completed 0.25\n",
         "script line 1: wait-for level_completed: not seen within 0.25 s"},
    };
    for (const Case& c : cases) {
        PressScene s;
        // The timeouts expected to expire, 0.5 s and 0.25 s, lie well inside Run's 5 s; a longer
        // one would end the run before its error appeared.
        EXPECT_EQ(s.Run(c.script), c.error) << c.what;
    }
}

TEST(PlayScript, ExpectComparesAField) {
    // Stands in for the game's fields: `result` is always won, and another name reads as a
    // question mark.
    auto fields = [](const std::string& field) { return field == "result" ? std::string("won") : "?"; };
    PressScene s;
    EXPECT_EQ(s.Run("expect result won\n", 1, fields), "");
    EXPECT_EQ(s.Run("expect result lost\n", 1, fields), "script line 1: expect result lost: it is won");
}

TEST(PlayScript, BadLinesAreRefused) {
    // Parse errors begin with the source name and a line number counted from 1, blank lines
    // included, hence `s:2` for the script that opens with an empty line. `1e9` is read as a
    // number and refused for its range.
    const std::pair<const char*, const char*> cases[] = {
        {"press\n", "s:1: press takes NAME (one word)"},
        {"press Play Now\n", "s:1: press takes NAME (one word)"},
        {"wait-for\n", "s:1: wait-for takes EVENT [WORD...] [TIMEOUT]"},
        {"wait-for x 0\n", "s:1: wait-for: the timeout must be above 0: 0"},
        {"expect result\n", "s:1: expect takes FIELD VALUE"},
        {"\nexpect colour red\n",
         "s:2: expect: unknown field colour (fields: scene, sceneName, result, failType, moves, coins, "
         "state, inputBlock, text:NAME)"},
        {"tap 1\n", "s:1: tap takes C R"},
        {"wait 1e9\n", "s:1: wait: seconds must be a number from 0 to 3600: 1e9"},
        {"jump 1 2\n", "s:1: unknown command: jump"},
    };
    for (const auto& [script, message] : cases) {
        std::string error;
        EXPECT_FALSE(app::ParsePlayScript(script, "s", error)) << script;
        EXPECT_EQ(error, message);
    }
}

}  // namespace
