// Haptics: pulse series timing on the stepped clock, the endless pulse train and its
// cancellation, and the saved on/off switch.
#include <gtest/gtest.h>

#include "engine/core/vibration.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "managers/haptic_manager.h"

namespace tandrel::managers {
namespace {

using tandrel::testing::GameTestWorld;
using tandrel::testing::TraceRecorder;

// Times haptic pulses on a clock stepped in 10 ms ticks, reading them back from the trace, and
// checks the saved on/off switch. Pulse series run as routines owned by the manager, so the tests
// step the world until a routine ends or its token is cancelled. The switch tests read the
// preference through newly added managers, and one test swaps in its own motor to see the pulse
// lengths.
constexpr double kTick = 0.01;

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected,
                 const std::string& what) {
    // The size check comes first because a fatal failure leaves this helper, which keeps the loop
    // from reading past the shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << what << " #" << i;
}

TEST(HapticManager, APulseSeriesTriggersOncePerIntervalAndEndsOneIntervalAfterItsLastPulse) {
    struct Case {
        int amount;
        int intervalMs;
        std::vector<double> pulses;  // seconds after the call
        double end;
    };
    // Each pulse is followed by a full interval, the last one too, so the end is amount times
    // interval: 3 * 50 ms = 0.15 s. Zero or a negative amount ends at once with no pulse.
    const Case cases[] = {
        {3, 50, {0.0, 0.05, 0.10}, 0.15},
        {2, 50, {0.0, 0.05}, 0.10},
        {1, 120, {0.0}, 0.12},
        {0, 50, {}, 0.0},
        {-2, 50, {}, 0.0},
    };
    for (const auto& c : cases) {
        GameTestWorld w;
        TraceRecorder trace;
        auto* haptics = w.Add<HapticManager>("HapticManager");
        // Moves the clock off zero, so the times have to be measured from the call and not from
        // the start of the world.
        w.RunFor(0.1, kTick);
        const double start = engine::Time::CurrentTime();
        auto routine = engine::tasks::StartRoutine(
            haptics, haptics->PlayHaptic(c.amount, c.intervalMs, HapticType::LightImpact));
        // Stays at start when the routine is already over on return, which gives the empty series
        // its length of 0.
        double end = start;
        while (routine.IsRunning()) {
            w.Step(kTick);
            end = engine::Time::CurrentTime();
        }
        std::vector<double> pulses;
        for (double t : trace.TimesOf("haptic")) pulses.push_back(t - start);
        const std::string what = std::to_string(c.amount) + " x " + std::to_string(c.intervalMs) + " ms";
        ExpectTimes(pulses, c.pulses, what);
        EXPECT_NEAR(end - start, c.end, 1e-6) << what;
        for (const auto& line : trace.Of("haptic")) EXPECT_EQ(line["type"], "LightImpact") << what;
    }
}

TEST(HapticManager, TheEndlessTrainStopsWhenItsTokenIsCancelled) {
    GameTestWorld w;
    TraceRecorder trace;
    auto* haptics = w.Add<HapticManager>("HapticManager");
    engine::tasks::CancellationSource source;
    auto routine = engine::tasks::StartRoutine(haptics, haptics->PlayContinuousHaptic(source.Token(), 100));
    // Pulses come at 0, 0.1 and 0.2 s; the cancellation at 0.25 s falls in the wait for the one
    // due at 0.3 s.
    w.RunFor(0.25, kTick);
    source.Cancel();
    // The wait under way ends early: no fourth pulse, and the routine is over at once.
    w.Step(kTick);
    EXPECT_FALSE(routine.IsRunning());
    // Runs well past 0.3 s, so a pulse that survived the cancellation would be recorded.
    w.RunFor(0.3, kTick);
    ExpectTimes(trace.TimesOf("haptic"), {0.0, 0.1, 0.2}, "train");
}

TEST(HapticManager, TheSwitchIsSavedAndOnlyAStoredOneReadsAsOn) {
    struct Case {
        const char* what;
        bool stored;
        int32_t value;
        bool on;
    };
    // A missing key counts as on, but a stored value does so only when it is exactly 1.
    const Case cases[] = {
        {"nothing stored", false, 0, true},
        {"1", true, 1, true},
        {"0", true, 0, false},
        {"2", true, 2, false},
        {"-1", true, -1, false},
    };
    for (const auto& c : cases) {
        GameTestWorld w;
        if (c.stored) engine::PlayerPrefs::SetInt("is_haptic_on", c.value);
        EXPECT_EQ(w.Add<HapticManager>("HapticManager")->IsHapticOn(), c.on) << c.what;
    }

    GameTestWorld w;
    auto* haptics = w.Add<HapticManager>("HapticManager");
    haptics->ToggleHaptic(false);
    EXPECT_FALSE(haptics->IsHapticOn());
    // The default of -1 differs from both switch values, so a key that was never written cannot
    // pass as off.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_haptic_on", -1), 0);
    w.Relaunch();
    EXPECT_FALSE(w.Add<HapticManager>("HapticManager")->IsHapticOn());
}

TEST(HapticManager, TheMotorRunsOnlyWhileTheSwitchIsOn) {
    GameTestWorld w;
    std::vector<int> pulses;
    engine::Vibration::SetMotor([&](int ms) { pulses.push_back(ms); });
    auto* haptics = w.Add<HapticManager>("HapticManager");
    haptics->TriggerHaptic(HapticType::LightImpact);
    haptics->TriggerHaptic(HapticType::HeavyImpact);
    haptics->ToggleHaptic(false);
    haptics->TriggerHaptic(HapticType::HeavyImpact);
    // The motor callback refers to the local list, so it is removed before the list goes away, and
    // ahead of the assertion below, which can leave the test early.
    engine::Vibration::SetMotor(nullptr);
    // Two, not three: the impact triggered after switching off never reached the motor.
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_GT(pulses[0], 0);
    EXPECT_GT(pulses[1], pulses[0]) << "a heavy impact runs longer than a light one";
}

TEST(HapticManager, ALaterCopyGoesButStillReadsTheSwitch) {
    GameTestWorld w;
    auto* first = w.Add<HapticManager>("HapticManager");
    // Written behind the first manager's back: it keeps the value it read when added, while the
    // copy added next reads 0 and is off.
    engine::PlayerPrefs::SetInt("is_haptic_on", 0);
    auto* copy = w.Add<HapticManager>("HapticManager copy");
    // Checked before the step, while the copy still exists.
    EXPECT_FALSE(copy->IsHapticOn());
    EXPECT_TRUE(first->IsHapticOn());
    engine::Ref<engine::GameObject> copyObject(&copy->gameObject());
    w.Step();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(HapticManager::Instance(), first);
}

}  // namespace
}  // namespace tandrel::managers
