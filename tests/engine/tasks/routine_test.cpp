// Routines on a stepped clock at 60 frames a second: the frame and the point of the frame at
// which each wait resumes, time scale, ownership, stopping, nesting and cancellation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tasks/routine.h"

namespace engine::tasks {
namespace {

// Runs small coroutines on a world stepped by 1/60 s and checks the frame in which they resume.
// RoutineTest owns the world, a journal and a Probe; the Probe writes a line in Update and in
// LateUpdate, and routines add their own, so the order of lines shows the point within a frame.
// Routines start either directly, between steps, or from the Probe's update hook. Time given in
// seconds turns into frames by multiplying by 60, so 0.5 s is 30 steps. Results are written
// through reference parameters to locals of the test, which must outlive the routine.
constexpr double kDt = 1.0 / 60.0;

// Reads 0 in a new world until its first step, so a routine started before any Step begins in
// frame 0.
std::int64_t Frame() {
    return Time::FrameCount();
}

// Records what happens in each frame, in order: "U3" (Update of frame 3), "L3", "R3" ...
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& what) { lines.push_back(what + std::to_string(Frame())); }
    // Position of the first matching line, or -1 if there is none. Tests compare two positions to
    // learn which event came first within a frame.
    int IndexOf(const std::string& line) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<int>(i);
        return -1;
    }
};

// Journals first and runs the hook second, so anything a routine started from the hook writes
// lands after the "U" line of that frame. Both members may stay empty, as for the probes that
// serve only as owners.
class Probe : public Behaviour {
public:
    Journal* journal = nullptr;
    std::function<void()> onUpdate;
    void Update() override {
        if (journal) journal->Add("U");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (journal) journal->Add("L");
    }
};

// Sets a flag when destroyed: shows that a routine's frame was released.
struct Guard {
    // Must point to a bool that outlives the coroutine frame holding the guard, since it is
    // written while that frame is being destroyed.
    bool* flag;
    explicit Guard(bool* f) : flag(f) {}
    ~Guard() { *flag = true; }
};

class RoutineTest : public ::testing::Test {
protected:
    World world;
    Journal journal;
    Probe* probe = nullptr;

    void SetUp() override {
        probe = world.CreateGameObject("probe")->AddComponent<Probe>();
        probe->journal = &journal;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.StepBy(kDt);
    }
    // Starts `make()` for the probe during the Update of the next frame.
    void StartInNextUpdate(std::function<Task()> make) {
        // Captured by value, because the hook runs in a later step, when the parameter of
        // StartInNextUpdate is gone.
        probe->onUpdate = [this, make] {
            StartRoutine(probe, make());
            // Clearing the hook destroys the closure that is running, captures included, so it has
            // to stay the last statement. It also makes the start happen once.
            probe->onUpdate = nullptr;
        };
    }
};

// One wait and the frame it should resume in. The routine takes the journal as a parameter and
// captures nothing: parameters are kept in the coroutine frame, while captures live in the lambda
// object, which may be gone when the coroutine resumes.
struct WaitCase {
    const char* name;
    std::function<Task(Journal&)> routine;
    int framesLater;  // resume frame minus start frame
    bool endOfFrame;  // resumes after LateUpdate rather than between Update and LateUpdate
};

TEST_F(RoutineTest, EachWaitResumesInItsFrame) {
    // Static so that the capture-free lambdas below can name it.
    static bool flag = false;
    const WaitCase cases[] = {
        {"seconds 1.0",
         [](Journal& j) -> Task {
             co_await WaitSeconds(1.0);
             j.Add("R");
         },
         60, false},
        {"seconds 0.2",
         [](Journal& j) -> Task {
             co_await WaitSeconds(0.2);
             j.Add("R");
         },
         12, false},
        {"seconds 0",
         [](Journal& j) -> Task {
             // A wait of zero still gives up the frame: it resumes in the next one, not inside the
             // start.
             co_await WaitSeconds(0);
             j.Add("R");
         },
         1, false},
        {"milliseconds 50",
         [](Journal& j) -> Task {
             co_await WaitMilliseconds(50);
             j.Add("R");
         },
         3, false},
        {"milliseconds 75",
         [](Journal& j) -> Task {
             // 75 ms are 4.5 frames. A wait never ends early, so it resumes in the fifth frame, at
             // about 83 ms.
             co_await WaitMilliseconds(75);
             j.Add("R");
         },
         5, false},
        {"real seconds 0.5",
         [](Journal& j) -> Task {
             co_await WaitRealSeconds(0.5);
             j.Add("R");
         },
         30, false},
        {"real ms 200",
         [](Journal& j) -> Task {
             co_await WaitRealMilliseconds(200);
             j.Add("R");
         },
         12, false},
        {"next frame",
         [](Journal& j) -> Task {
             co_await NextFrame();
             j.Add("R");
         },
         1, false},
        {"two next frames",
         [](Journal& j) -> Task {
             co_await NextFrame();
             co_await NextFrame();
             j.Add("R");
         },
         2, false},
        {"end of frame",
         [](Journal& j) -> Task {
             // Resumes in the frame it began in, after LateUpdate, hence 0 frames later.
             co_await EndOfFrame();
             j.Add("R");
         },
         0, true},
        {"end of frame twice",
         [](Journal& j) -> Task {
             // The first wait resumes at the end of the start frame. The second must not be
             // satisfied by that same end, so it runs to the end of the next frame.
             co_await EndOfFrame();
             co_await EndOfFrame();
             j.Add("R");
         },
         1, true},
        {"condition already true",
         [](Journal& j) -> Task {
             // The condition is not tested on the spot; even a true one resumes a frame later.
             co_await WaitUntil([] { return true; });
             j.Add("R");
         },
         1, false},
        {"condition true later",
         [](Journal& j) -> Task {
             // The stepping loop below sets the flag in every case, so it is still true from the
             // earlier ones and has to be cleared here. It is set again once frame start + 3 is
             // over, so frame start + 4 is the first to see it.
             flag = false;
             co_await WaitUntil([] { return flag; });
             j.Add("R");
         },
         4, false},
        {"end of frame then 0.2 s",
         [](Journal& j) -> Task {
             // Starting at the end of a frame costs no extra frame: the 0.2 s count from that
             // frame's time, which gives 12 again.
             co_await EndOfFrame();
             co_await WaitSeconds(0.2);
             j.Add("R");
         },
         12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        Step(3);
        // The hook fires in the next step, so that step's frame number is the start frame. With 3
        // frames passed in the first case, start is 4 and "seconds 0.2" is expected at 16.
        std::int64_t start = Frame() + 1;
        auto routine = c.routine;
        StartInNextUpdate([this, routine] { return routine(journal); });
        // 80 frames outlast the longest case, 60, so a second, unwanted resume would also be
        // caught by the count of "R" lines.
        for (int i = 0; i < 80; ++i) {
            Step();
            // The condition case: the flag turns true in the Update of start + 4.
            if (Frame() == start + 3) flag = true;
        }
        std::int64_t expected = start + c.framesLater;
        const std::string num = std::to_string(expected);
        int r = journal.IndexOf(std::string(1, 'R').append(num));
        ASSERT_GE(r, 0) << "resumed in the wrong frame";
        EXPECT_EQ(
            std::count_if(journal.lines.begin(), journal.lines.end(), [](auto& l) { return l[0] == 'R'; }),
            1);
        // The frame's own "U" and "L" lines bracket the resume: an ordinary wait falls between
        // them, an end-of-frame wait after both.
        int u = journal.IndexOf(std::string(1, 'U').append(num));
        int l = journal.IndexOf(std::string(1, 'L').append(num));
        EXPECT_LT(u, r);
        if (c.endOfFrame) {
            EXPECT_GT(r, l);
        } else {
            EXPECT_LT(r, l);
        }
    }
}

TEST_F(RoutineTest, RunsInsideStartUpToItsFirstWait) {
    int stage = 0;
    auto routine = [](int& s) -> Task {
        s = 1;
        co_await WaitSeconds(1.0);
        s = 2;
    };
    // The start call itself runs the routine to its first co_await, so stage is 1 before any step.
    RoutineHandle h = StartRoutine(probe, routine(stage));
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(h.IsRunning());
    // 1.0 s is 60 frames: nothing may happen after 59, and the next step must finish it.
    Step(59);
    EXPECT_EQ(stage, 1);
    Step();
    EXPECT_EQ(stage, 2);
    EXPECT_FALSE(h.IsRunning());

    // A routine without a wait ends inside the call.
    auto quick = [](int& s) -> Task {
        s = 7;
        co_return;
    };
    // The handle of a routine that ended within the call is valid to ask and reports that nothing
    // is running.
    EXPECT_FALSE(StartFree(quick(stage)).IsRunning());
    EXPECT_EQ(stage, 7);
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealWaitsGoOn) {
    bool scaledDone = false, realDone = false, framesDone = false;
    auto scaled = [](bool& d) -> Task {
        co_await WaitSeconds(0.5);
        d = true;
    };
    auto real = [](bool& d) -> Task {
        co_await WaitRealSeconds(0.5);
        d = true;
    };
    auto frames = [](bool& d) -> Task {
        for (int i = 0; i < 10; ++i) co_await NextFrame();
        d = true;
    };
    Time::SetTimeScale(0.0f);
    StartFree(scaled(scaledDone));
    StartFree(real(realDone));
    StartFree(frames(framesDone));
    // The real wait of 0.5 s needs 30 frames and the frame count needs 10, so both are over, while
    // the scaled wait has not used up any of its time.
    Step(31);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    EXPECT_TRUE(framesDone);
    // Half speed: the 0.5 s of game time take a further second of real time.
    Time::SetTimeScale(0.5f);
    // At half speed a frame adds 1/120 s of game time, so 0.5 s takes 60 frames: not done after
    // 59, done after one more.
    Step(59);
    EXPECT_FALSE(scaledDone);
    Step();
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, EndOfFrameComesAfterUpdateLateUpdateAndDeferredDestroys) {
    auto* victim = world.CreateGameObject("victim");
    Ref<GameObject> ref(victim);
    bool sawDestroyed = false;
    Step();
    probe->onUpdate = [&] {
        // The destroy is only queued here and carried out later in the frame. The routine then
        // finds the reference empty, which places end of frame after that work.
        Destroy(victim);
        // This lambda dies when the hook returns, while its coroutine is still waiting, so
        // everything the routine needs is passed as a parameter.
        auto routine = [](Ref<GameObject> r, bool& saw, Journal& j) -> Task {
            co_await EndOfFrame();
            saw = r.IsNone();
            j.Add("R");
        };
        StartRoutine(probe, routine(ref, sawDestroyed, journal));
        probe->onUpdate = nullptr;
    };
    journal.lines.clear();
    Step();
    EXPECT_TRUE(sawDestroyed);
    std::string f = std::to_string(Frame());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"U" + f, "L" + f, "R" + f}));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesWithoutRunningTheRest) {
    auto* go = world.CreateGameObject("owner");
    auto* owner = go->AddComponent<Probe>();
    int reached = 0;
    bool localsReleased = false, childReleased = false;
    auto child = [](bool* released, int& r) -> Task {
        Guard g(released);
        co_await WaitSeconds(1.0);
        r += 100;
    };
    // The child lambda is captured by copy. That is sound because the parent lambda is a local of
    // the test and outlives the coroutine that reads the capture.
    auto parent = [child](bool* released, bool* childFlag, int& r) -> Task {
        Guard g(released);
        r = 1;
        co_await child(childFlag, r);
        r += 10;
    };
    // Runs through the parent into the child's wait before returning, so both guards exist and
    // reached is 1.
    RoutineHandle h = StartRoutine(owner, parent(&localsReleased, &childReleased, reached));
    bool otherDone = false;
    auto other = [](bool& d) -> Task {
        co_await WaitSeconds(2.0);
        d = true;
    };
    StartFree(other(otherDone));
    // Stops well short of the child's 60 frames, so both tasks are suspended when the owner goes.
    Step(10);
    Destroy(go);
    Step();  // destroyed at the end of this frame
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(localsReleased);
    EXPECT_TRUE(childReleased);
    // Long past the child's 1.0 s. Had the rest of either task run, reached would be 101 or 111;
    // the free routine, with no owner, completes its 120 frames meanwhile.
    Step(120);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(otherDone);
}

TEST_F(RoutineTest, StopByHandleAndStopAllOfAComponent) {
    auto* second = world.CreateGameObject("second")->AddComponent<Probe>();
    int ticks[3] = {0, 0, 0};
    // Endless on purpose: only a stop can end it, so the count tells how many frames it lived.
    auto ticker = [](int& t) -> Task {
        while (true) {
            co_await NextFrame();
            ++t;
        }
    };
    RoutineHandle a = StartRoutine(probe, ticker(ticks[0]));
    RoutineHandle b = StartRoutine(probe, ticker(ticks[1]));
    RoutineHandle c = StartRoutine(second, ticker(ticks[2]));
    Step(2);
    StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    Step(2);
    // Ends what the probe owns and nothing else. Routine a ran for 2 frames, b for 4, and c, owned
    // by another component, for all 6.
    StopAllRoutines(probe);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
    Step(2);
    EXPECT_EQ(ticks[0], 2);
    EXPECT_EQ(ticks[1], 4);
    EXPECT_EQ(ticks[2], 6);
    // Stopping twice, or stopping an ended routine, is harmless.
    StopRoutine(a);
    StopRoutine(RoutineHandle());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    int reached = 0;
    // The routine needs its own handle, which exists only once StartRoutine has returned. The
    // shared pointer is passed in empty and filled afterwards.
    auto self = std::make_shared<RoutineHandle>();
    auto routine = [](std::shared_ptr<RoutineHandle> me, int& r) -> Task {
        // This wait is necessary: before it the start call has not returned, and the handle would
        // still be empty.
        co_await NextFrame();
        // Stopping from inside does not cut the running code short. It goes on to the next
        // co_await and is never resumed from there, so r reaches 1 but not 2.
        StopRoutine(*me);
        r = 1;
        co_await NextFrame();
        r = 2;
    };
    *self = StartRoutine(probe, routine(self, reached));
    Step(5);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(self->IsRunning());
}

// An owner that does nothing itself, so in the test below only the scene change can end its
// routine.
class LevelObject : public Behaviour {};

TEST_F(RoutineTest, AFreeRoutineSurvivesASceneLoadAndSeesItsRefAsNone) {
    Ref<LevelObject> levelRef;
    // The builders run when their scene is loaded, index 0 for "a" and 1 for "b". The first one
    // stores the reference that both routines depend on.
    world.SetBuildTable({{"a", [&] { levelRef = CreateGameObject("thing")->AddComponent<LevelObject>(); }},
                         {"b", [] { CreateGameObject("other"); }}});
    world.LoadSceneImmediate(0);
    ASSERT_FALSE(levelRef.IsNone());
    bool ownedFinished = false, sawNone = false, freeFinished = false;
    // Takes a Ref and not a pointer, because the object is gone when the wait ends and only a Ref
    // can still be asked about that.
    auto free = [](Ref<LevelObject> r, bool& none, bool& done) -> Task {
        co_await WaitSeconds(0.5);
        none = r.IsNone();
        done = true;
    };
    auto owned = [](bool& done) -> Task {
        co_await WaitSeconds(0.5);
        done = true;
    };
    StartFree(free(levelRef, sawNone, freeFinished));
    StartRoutine(levelRef.Get(), owned(ownedFinished));
    Step();
    world.LoadScene(1);
    // With the step before, 41 frames pass, more than the 30 that both waits need, so the owned
    // routine stayed unfinished because its owner was destroyed, not for lack of time.
    Step(40);
    EXPECT_TRUE(freeFinished);
    EXPECT_TRUE(sawNone);
    EXPECT_FALSE(ownedFinished);
}

TEST_F(RoutineTest, AwaitedTasksRunInsideTheirCaller) {
    std::vector<std::string> order;
    auto child = [](std::vector<std::string>& o, double s) -> Task {
        o.push_back("child in " + std::to_string(Frame()));
        // With s = 0 the child never suspends, so the parent continues in the same frame, here
        // still inside StartFree.
        if (s > 0) co_await WaitSeconds(s);
        o.push_back("child out " + std::to_string(Frame()));
    };
    auto parent = [child](std::vector<std::string>& o) -> Task {
        co_await child(o, 0);  // ends without waiting: the parent goes straight on
        o.push_back("between " + std::to_string(Frame()));
        co_await child(o, 0.1);
        o.push_back("parent out " + std::to_string(Frame()));
    };
    StartFree(parent(order));
    Step(6);
    // The first four entries are written before any step. The 0.1 s wait takes 6 frames, and child
    // and parent then finish in the same frame, with no frame lost on the way back up.
    EXPECT_EQ(order, (std::vector<std::string>{"child in 0", "child out 0", "between 0", "child in 0",
                                               "child out 6", "parent out 6"}));
}

TEST_F(RoutineTest, WhenAllResumesAfterTheLastBranch) {
    std::int64_t resumed = -1;
    int branches = 0;
    auto branch = [](double s, int& n) -> Task {
        co_await WaitSeconds(s);
        ++n;
    };
    auto quick = [](int& n) -> Task {
        ++n;
        co_return;
    };
    // This coroutine does use captures, so the lambda object must stay alive until it ends; as a
    // local of the test it does.
    auto all = [&]() -> Task {
        co_await WhenAll(branch(0.1, branches), branch(0.5, branches), quick(branches));
        resumed = Frame();
        co_await WhenAll(quick(branches));  // every branch ends at once: no wait at all
    };
    StartFree(all());
    // After 29 frames the instant branch and the 0.1 s one are counted, and the 0.5 s one is a
    // frame away.
    Step(29);
    EXPECT_EQ(branches, 2);
    EXPECT_EQ(resumed, -1);
    Step();
    // The third branch finishes in frame 30, the routine resumes at once, and the second WhenAll
    // adds the fourth in the same step.
    EXPECT_EQ(branches, 4);
    EXPECT_EQ(resumed, 30);
}

TEST_F(RoutineTest, CancellationEndsTokenWaitsAndTheRoutinesThatTakeOne) {
    // Pulses until cancelled, one per 50 ms; a cancel during the wait ends the wait early.
    std::vector<std::int64_t> pulses;
    auto continuous = [](CancellationToken token, std::vector<std::int64_t>& p) -> Task {
        // A cancelled wait returns normally, without throwing, so the routine has to look at the
        // token itself to leave the loop.
        while (!token.IsCancelled()) {
            p.push_back(Frame());
            co_await WaitMilliseconds(50, token);
        }
    };
    CancellationSource source;
    RoutineHandle h = StartFree(continuous(source.Token(), pulses));
    Step(7);  // pulses at frames 0, 3, 6
    source.Cancel();
    // Cancel() does not resume the routine on the spot; it ends in the next step.
    EXPECT_TRUE(h.IsRunning());
    Step();  // the wait begun at frame 6 ends at once in frame 8, not at frame 9
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(pulses, (std::vector<std::int64_t>{0, 3, 6}));

    // An already cancelled token does not wait at all; a default token never cancels.
    bool done = false;
    auto waits = [](CancellationToken t, bool& d) -> Task {
        co_await WaitSeconds(10.0, t);
        // Its condition is never true, so this line is passed only because the token is already
        // cancelled.
        co_await WaitUntil([] { return false; }, t);
        d = true;
    };
    StartFree(waits(source.Token(), done));
    EXPECT_TRUE(done);
    EXPECT_FALSE(CancellationToken().CanBeCancelled());
}

TEST_F(RoutineTest, PulseSeriesKeepsItsIntervals) {
    // Three pulses 50 ms apart: at 0, 50 and 100 ms; the routine ends at 150 ms.
    std::vector<std::int64_t> pulses;
    auto series = [](int amount, int intervalMs, std::vector<std::int64_t>& p) -> Task {
        while (amount > 0) {
            // Counted down before the wait, so the last pulse is followed by a full interval too:
            // three pulses take 150 ms, not 100.
            --amount;
            p.push_back(Frame());
            co_await WaitMilliseconds(intervalMs);
        }
    };
    // Starts the series in frame 10, so the expected frames also show that intervals count from
    // the start of the routine and not from that of the world.
    Step(10);
    RoutineHandle h = StartFree(series(3, 50, pulses));
    // Frame 18, one short of the end: the third pulse at 16 is followed by 3 more frames.
    Step(8);
    EXPECT_TRUE(h.IsRunning());
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(pulses, (std::vector<std::int64_t>{10, 13, 16}));
    EXPECT_FALSE(StartFree(series(0, 50, pulses)).IsRunning());
}

TEST(RoutineWorld, FrameTimesJustShortOfRoundStillResumeOnTime) {
    // 0.02 as a float is a hair below 0.02: five frames must still make 0.1 s.
    World world;
    std::int64_t resumed = -1;
    auto routine = [](std::int64_t& r) -> Task {
        co_await WaitSeconds(0.1);
        r = Frame();
    };
    StartFree(routine(resumed));
    // One step more than needed, so a late resume would show up as 6 rather than as no resume at
    // all.
    for (int i = 0; i < 6; ++i) world.StepBy(0.02);
    EXPECT_EQ(resumed, 5);
}

TEST(RoutineWorld, TearingDownTheWorldReleasesWaitingRoutines) {
    // Declared outside the block because the guard writes to it from the world's destructor.
    bool released = false;
    {
        World world;
        auto routine = [](bool* r) -> Task {
            Guard g(r);
            co_await WaitSeconds(100.0);
        };
        StartFree(routine(&released));
        world.StepBy(kDt);
        EXPECT_FALSE(released);
    }
    EXPECT_TRUE(released);
}

}  // namespace
}  // namespace engine::tasks
