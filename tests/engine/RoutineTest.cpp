/*
 * Drives routines by hand-stepping a World and checks when and in what order they resume. The
 * coroutines of one test component append a word to a shared list or bump a counter as they pass
 * each point, so comparing that record after a given number of frames or seconds shows how far
 * they got. Each test makes its World first, then the component, then starts routines on it.
 * Handles returned at the start tell whether a routine is still alive after its owner is disabled
 * or destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> steps;

    Routine Scaled(float seconds) {
        co_await Wait(seconds);
        steps.push_back("scaled");
    }
    Routine Realtime(float seconds) {
        co_await WaitRealtime(seconds);
        steps.push_back("realtime");
    }
    Routine Frames() {
        steps.push_back("f0");
        co_await NextFrame();
        steps.push_back("f1");
        co_await NextFrame();
        steps.push_back("f2");
    }
    Routine Child() {
        co_await Wait(0.1f);
        steps.push_back("child");
    }
    Routine Parent() {
        co_await Child();
        steps.push_back("parent");
    }
    // A chain of steps each awaiting the next; the innermost waits a frame, or fails.
    Routine Chain(int depth, bool fail) {
        // Depth n creates n + 1 nested routines, since depth 0 is a level too: Chain(200000,
        // false) ends with unwound at 200001.
        if (depth > 0)
            co_await Chain(depth - 1, fail);
        else {
            co_await NextFrame();
            // Thrown only after a frame wait, so the exception surfaces while the scheduler
            // resumes the chain, not inside the StartRoutine call.
            if (fail) throw std::runtime_error("the innermost step failed");
        }
        // Reached only if the awaited level returned normally, so this counts the levels that
        // completed.
        ++unwound;
    }
    Routine Catching(int depth) {
        try {
            co_await Chain(depth, true);
        } catch (const std::runtime_error& e) {
            steps.push_back(e.what());
        }
    }
    int unwound = 0;
    Routine WaitFor(RoutineHandle other) {
        co_await other;
        steps.push_back("after-other");
    }
    Routine Fixed() {
        co_await WaitFixedStep();
        // The flag is read at the moment of resumption, so the recorded word tells on which side
        // of the fixed step the routine woke.
        steps.push_back(Time::InFixedStep() ? "in-step" : "after-step");
    }
    // Has no end of its own, so it finishes only by being stopped. The wait inside the loop is
    // what hands control back to the scheduler.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            steps.push_back("tick");
        }
    }
};

Runner* MakeRunner() {
    return GameObject::Create("runner")->AddComponent<Runner>();
}

}  // namespace

TEST(Routine, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    World world;
    auto* r = MakeRunner();
    r->StartRoutine(r->Scaled(0.5f));
    r->StartRoutine(r->Realtime(0.5f));
    Time::SetTimeScale(0.f);
    // Scaled time stands still at scale 0, so one second satisfies only the realtime wait of 0.5.
    world.RunSeconds(1.f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"realtime"}));
    Time::SetTimeScale(1.f);
    // None of the frozen second counted, so the scaled wait still needs its whole 0.5 seconds,
    // which 0.6 covers.
    world.RunSeconds(0.6f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"realtime", "scaled"}));
}

TEST(Routine, RunsToFirstWaitAtOnceThenOneStepPerFrame) {
    World world;
    auto* r = MakeRunner();
    r->StartRoutine(r->Frames());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f0"}));
    world.Step(0.01f);
    EXPECT_EQ(r->steps.size(), 2u);
    world.Step(0.01f);
    EXPECT_EQ(r->steps.size(), 3u);
}

TEST(Routine, NestedAndAwaitedRoutinesFinishInOrder) {
    World world;
    auto* r = MakeRunner();
    RoutineHandle parent = r->StartRoutine(r->Parent());
    // Awaits a routine that is already running through its handle, unlike Parent, which awaits a
    // fresh one directly.
    r->StartRoutine(r->WaitFor(parent));
    EXPECT_TRUE(parent.IsRunning());
    world.RunSeconds(0.5f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"child", "parent", "after-other"}));
    EXPECT_FALSE(parent.IsRunning());
}

// Steps awaiting steps run one after the other from the scheduler's loop: a deep chain neither grows the
// stack nor loses its order, and a failure deep inside reaches the step that awaits it.
TEST(Routine, DeepChainsOfAwaitedStepsRunFlatAndPassFailuresUp) {
    World world;
    auto* r = MakeRunner();
    RoutineHandle chain = r->StartRoutine(r->Chain(200000, false));
    // No level can have completed yet, because the innermost is still waiting for a frame.
    EXPECT_EQ(r->unwound, 0);
    world.RunFrames(2);
    EXPECT_EQ(r->unwound, 200001);
    EXPECT_FALSE(chain.IsRunning());

    r->unwound = 0;
    r->StartRoutine(r->Catching(1000));
    world.RunFrames(2);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"the innermost step failed"}));
    EXPECT_EQ(r->unwound, 0) << "no step after the failing one goes on";
}

TEST(Routine, WaitForPhysicsStepResumesAfterTheStep) {
    World world;
    auto* r = MakeRunner();
    r->StartRoutine(r->Fixed());
    world.Step(0.02f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"after-step"}));
}

TEST(Routine, StoppedWithOwnerDisabledOrDestroyed) {
    World world;
    auto* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(r->Forever());
    world.RunFrames(2);
    EXPECT_EQ(r->steps.size(), 2u);
    r->gameObject().SetActive(false);
    // Checked without running a frame: deactivating the owner stops its routines at once.
    EXPECT_FALSE(h.IsRunning());
    r->gameObject().SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(r->steps.size(), 2u) << "a stopped routine does not come back with its owner";

    h = r->StartRoutine(r->Forever());
    Destroy(&r->gameObject());
    // Frames run before the checks so that the requested destruction has taken place.
    world.RunFrames(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST(Routine, InactiveOwnerCannotStartOne) {
    World world;
    LogCapture capture;
    auto* r = MakeRunner();
    r->gameObject().SetActive(false);
    RoutineHandle h = r->StartRoutine(r->Forever());
    EXPECT_FALSE(h.IsRunning());
    // A refused start logs one error and still returns a handle, which reports not running.
    EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST(Routine, DelayedCallsFireOnceRepeatAndCancel) {
    World world;
    auto* r = MakeRunner();
    int once = 0, repeat = 0, cancelled = 0;
    r->Invoke("Once", 0.25f, [&] { ++once; });
    r->InvokeRepeating("Repeat", 0.1f, 0.2f, [&] { ++repeat; });
    r->Invoke("Hide", 0.3f, [&] { ++cancelled; });
    EXPECT_TRUE(r->IsInvoking("Hide"));
    r->CancelInvoke("Hide");
    EXPECT_FALSE(r->IsInvoking("Hide"));
    // The next repeat would fall at 1.1 seconds, past the end of the run.
    world.RunSeconds(1.f, 100.f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeat, 5);  // 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(cancelled, 0);
}

TEST(Routine, ARoutineMayStopItself) {
    World world;
    auto* r = MakeRunner();
    struct SelfStopper {
        // The runner comes in as a parameter because a coroutine keeps its parameters in its
        // frame, where they outlive each suspension.
        static Routine Run(Runner* r) {
            co_await NextFrame();
            // Stopping does not cut off the running body: it goes on to its next co_await and is
            // not resumed from there.
            r->StopAllRoutines();
            r->steps.push_back("still here until the next wait");
            co_await NextFrame();
            r->steps.push_back("never");
        }
    };
    r->StartRoutine(SelfStopper::Run(r));
    world.RunFrames(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"still here until the next wait"}));
}
