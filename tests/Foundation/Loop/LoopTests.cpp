/*
 * Steps a simulated device frame by frame and records in which order the code hooked into its
 * loops runs. Subscribers append letters to one string, which each step hands back and clears, so
 * an expected string describes exactly one frame. On top of the loops come the game pause, actions
 * posted from other threads, and coroutines that are run, held and stopped by a dispatcher.
 * Counting coroutines show how many frames each job really received.
 */
#include <thread>

#include "Foundation/Loop/CoroutineDispatcher.h"
#include "Foundation/Loop/ThreadSafeLogger.h"
#include "Foundation/Pause/PausableWaits.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

struct Loop : testing::Test {
    // The callback refers to the fixture, which therefore has to outlive the subscription.
    auto Note(char letter) {
        return [this, letter] { Heard += letter; };
    }

    std::string NextFrame() {
        Device.StepFrames(1);
        return std::exchange(Heard, "");
    }

    // Members are destroyed from the bottom up: the subscriptions end before the loops they belong
    // to, and the device goes last.
    TestRuntime Device;
    UpdateLoopManager Update;
    LateUpdateLoopManager Late;
    Subscriptions Held;
    std::string Heard;
};

TEST_F(Loop, CallsByPriorityAndThenNewestFirst) {
    Held += Late.Subscribe(Note('L'), -9, Pausable::No);
    for (const char letter : {'A', 'B', 'C'})
        Held += Update.Subscribe(Note(letter), 0, Pausable::No);
    Held += Update.Subscribe(Note('D'), -1, Pausable::No);
    Held += Update.Subscribe(Note('E'), 5, Pausable::No);
    // Lower numbers run first, so D leads; A, B and C share priority 0 and run newest first. L has
    // the lowest number of all but belongs to the late loop, which runs after the whole update
    // loop.
    EXPECT_EQ(NextFrame(), "DCBAEL");
}

TEST_F(Loop, LetsSubscribersComeAndGoDuringAPass) {
    Subscription victim = Update.Subscribe(Note('V'), 0, Pausable::No);
    Subscription once;
    // Runs before V, being newer at the same priority, and so removes it before its turn. It also
    // ends its own subscription and still goes on, so the loop must keep the running callback
    // alive until it returns.
    const auto meddle = [&] {
        once.Dispose();
        victim.Dispose();
        Held += Update.Subscribe(Note('S'), 0, Pausable::No);
        Held += Update.Subscribe(Note('H'), 5, Pausable::No);
        Held += Update.Subscribe(Note('L'), -5, Pausable::No);
        Heard += 'O';
    };
    once = Update.Subscribe(meddle, 0, Pausable::No);
    // H lies further on and still joins this pass. The places of S, newest at priority 0, and L,
    // at -5, have already gone by, so these two start in the next frame.
    EXPECT_EQ(NextFrame(), "OH");
    EXPECT_EQ(NextFrame(), "LSH");
}

TEST_F(Loop, StandsStillUnderTheGamePauseWhichKeepsNoCountAndEndsWithItsGame) {
    Held += Update.Subscribe(Note('P'), 0, Pausable::Yes);
    Held += Update.Subscribe(Note('U'), 0, Pausable::No);
    Held += Late.Subscribe(Note('L'), 0, Pausable::Yes);
    {
        GamePause pause(Update, Late);
        pause.Pause();
        CoroutineDispatcher newcomer;
        const Subscription registered = pause.AddPausable(newcomer);
        // Registering during a pause does not pause the newcomer; the next call to Pause does.
        EXPECT_FALSE(newcomer.IsPaused());
        pause.Pause();
        EXPECT_TRUE(newcomer.IsPaused());
        EXPECT_EQ(NextFrame(), "U");

        pause.Unpause();
        // One Unpause ends the pause although Pause was called twice.
        EXPECT_EQ(NextFrame(), "UPL");
        pause.Pause();
    }
    // The pause was still on when its object was destroyed, so its destructor must have released
    // the loops.
    EXPECT_EQ(NextFrame(), "UPL");
}

TEST_F(Loop, RunsPostedActionsLastInOrderAndKeepsThoseBehindAFailure) {
    ThreadSystem queue(Update);
    Held += Update.Subscribe(Note('U'), 1000, Pausable::No);
    // Joining the worker before the first step means that everything is queued by then, in a known
    // order.
    std::jthread([&] {
        queue.RunOnMainThread(Note('A'));
        queue.RunOnMainThread([] { throw std::runtime_error("broken"); });
        queue.RunOnMainThread([&] { queue.RunOnMainThread(Note('C')); });
        queue.RunOnMainThread(Note('B'));
        ThreadSafeLogger(queue).Warning("from a worker");
    }).join();

    // The queue runs after the subscriber at priority 1000. The exception ends this frame's run
    // behind A, and the remaining actions wait for the next frame.
    EXPECT_EQ(NextFrame(), "UA");
    EXPECT_EQ(Device.TakeErrors("broken"), 1);
    EXPECT_EQ(Device.TakeWarnings(), 0);
    // C is posted while the queue is being worked off, so it lands behind B but still runs in the
    // same frame.
    EXPECT_EQ(NextFrame(), "UBC");
    EXPECT_EQ(Device.TakeWarnings("from a worker"), 1);
}

struct Counter : Referable {
    Routine CountTo(int limit) {
        while (++Count < limit) co_await NextFrame();
    }
    int Count = 0;
};

TEST(Dispatcher, ReportsTheEndOfAJobOnceItIsOffTheTable) {
    TestRuntime device;
    CoroutineDispatcher dispatcher;
    Counter instant, slow;
    std::vector<JobId> ended;
    const auto onDone = [&](JobId id) {
        EXPECT_TRUE(dispatcher.IsDone(id));
        ended.push_back(id);
    };

    // This job ends inside Run, so the callback hears its id before the caller does.
    EXPECT_EQ(dispatcher.Run(instant.CountTo(1), Pausable::No, onDone), 2);
    EXPECT_FALSE(dispatcher.IsDone(dispatcher.Run(slow.CountTo(2), Pausable::No, onDone)));
    EXPECT_THAT(ended, testing::ElementsAre(2));
    device.StepFrames(3);
    EXPECT_THAT(ended, testing::ElementsAre(2, 3));
    // Stopping an id that no job has is harmless and returns false.
    EXPECT_FALSE(dispatcher.Stop(0));
}

TEST(Dispatcher, HoldsOnlyPausableJobsAndStopsWithoutCallingBack) {
    TestRuntime device;
    CoroutineDispatcher dispatcher;
    Counter held, running;
    // The limit of 99 is far below the 200 frames stepped at the end, so a job that was not really
    // stopped would finish and call back.
    const JobId job = dispatcher.Run(held.CountTo(99), Pausable::Yes, [](JobId) { FAIL(); });
    const RoutineHandle handle = dispatcher.WaitFor(running.CountTo(99));

    dispatcher.SetPaused(true);
    device.StepFrames(5);
    dispatcher.SetPaused(false);
    device.StepFrames(1);
    EXPECT_TRUE(dispatcher.Stop(job));
    EXPECT_FALSE(dispatcher.Stop(job));
    dispatcher.StopAll();
    device.StepFrames(200);
    // The held job counted once at the start and once in the frame after the pause. The other one
    // was not pausable and counted 1 + 5 + 1 = 7.
    EXPECT_EQ(held.Count, 2);
    EXPECT_EQ(running.Count, 7);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Dispatcher, NeverResumesIntoWhatHasBeenDestroyed) {
    TestRuntime device;
    auto dispatcher = std::make_unique<CoroutineDispatcher>();
    auto doomed = std::make_unique<Counter>();
    Counter survivor;
    const JobId job = dispatcher->Run(doomed->CountTo(99), Pausable::No, [](JobId) { FAIL(); });
    dispatcher->Run(survivor.CountTo(99));

    // The job runs in a member function of this object, so resuming it now would touch freed
    // memory. The dispatcher has to notice and drop the job without calling back.
    doomed.reset();
    device.StepFrames(1);
    EXPECT_TRUE(dispatcher->IsDone(job));
    dispatcher.reset();
    device.StepFrames(5);
    // One count at the start and one in the single frame before the dispatcher was destroyed,
    // which ends its jobs.
    EXPECT_EQ(survivor.Count, 2);
}

// Takes the step by value so that it lives in the coroutine's own frame for as long as the wait
// lasts.
Routine Wait(auto step) {
    co_await step;
}

TEST_F(Loop, PausableWaitsLeaveOutThePausedTimeButStillSeeTheirCondition) {
    GamePause pause(Update, Late);
    bool hasArrived = false;
    const auto aware = StartRoutine(Wait(WaitForSecondsPausable(2, pause)));
    // Without a pause to watch, this wait counts all time and is over after the first two seconds.
    const auto plain = StartRoutine(Wait(WaitForSecondsPausable(2, nullptr)));
    const auto until =
        StartRoutine(Wait(WaitUntilWithTimeout([&] { return hasArrived; }, 2, pause)));
    const auto inVain = StartRoutine(Wait(WaitUntilWithTimeout([] { return false; }, 2, pause)));

    Device.StepSeconds(1);
    pause.Pause();
    hasArrived = true;
    Device.StepSeconds(1);
    // The condition is checked during the pause too; only the timeout stands still.
    EXPECT_FALSE(until.IsRunning());
    pause.Unpause();
    // Unpaused time is now 1 + 0.9 = 1.9 of 2 seconds, and the next step takes it to 2.1. The
    // margins keep the test clear of frame rounding.
    Device.StepSeconds(0.9f);
    EXPECT_TRUE(aware.IsRunning() && inVain.IsRunning() && !plain.IsRunning());
    Device.StepSeconds(0.2f);
    EXPECT_FALSE(aware.IsRunning() || inVain.IsRunning());
}

} // namespace
} // namespace Vornhal
