/*
 * Drives coroutine routines frame by frame and reads their progress from a diary in which they
 * leave marks. Actor's routines are members of a Referable, so they must end with their object,
 * and so must whatever awaits them. Shared pointers serve as tokens: their use count tells whether
 * a routine's frame, with the parameters it holds, has been released.
 */
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

struct Actor : Referable {
    std::string Diary;
    RoutineHandle Self;

    Routine Note(char mark) {
        Diary += mark;
        co_return;
    }

    Routine WaitInEveryWay(RoutineHandle other) {
        Diary += 'a';
        co_await EndOfFrame();
        Diary += 'b';
        co_await NextFrame();
        co_await Note('c');
        co_await WaitForSeconds(1);
        Diary += 'd';
        co_await other;
        Diary += 'e';
    }

    // After Stop the routine runs on to its next wait, so the token is still written, but the x
    // never is.
    Routine StopMyself(std::shared_ptr<int> token) {
        co_await NextFrame();
        Self.Stop();
        Diary += std::to_string(*token);
        co_await Note('x');
    }

    Routine NoteMany(int count) {
        for (int i = 0; i < count; ++i) co_await Note('.');
    }

    Routine Tick() {
        // The wait stands in the loop's step, so the first mark is made at the start, before any
        // frame: two frames give three marks.
        for (;; co_await NextFrame()) Diary += '.';
    }

    Routine Hold(std::shared_ptr<int> token) {
        co_await WaitForSeconds(1000);
        Diary += std::to_string(*token);
    }
};

Routine Sleep(float seconds) {
    co_await WaitForSeconds(seconds);
}

Routine ExpectNoReturnFrom(Routine child) {
    co_await std::move(child);
    ADD_FAILURE();
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("stumbled");
}

TEST(Routine, ResumesWhenEachKindOfWaitIsOver) {
    TestRuntime runtime;
    Actor actor;
    // The inner routine is started first and sleeps by itself from frame 0, while the actor's
    // routine goes through its own waits.
    StartRoutine(actor.WaitInEveryWay(StartRoutine(Sleep(2))));
    EXPECT_EQ(actor.Diary, "a");

    // The one-second wait begins in frame 2, so d is missing at frame 60 and there by frame 63.
    // The sleep of two seconds began at the start, so e is missing at frame 118 and there by 122.
    // The gaps leave a few frames for rounding.
    const std::pair<int, const char*> steps[] = {{1, "ab"},   {1, "abc"},   {58, "abc"},
                                                 {3, "abcd"}, {55, "abcd"}, {4, "abcde"}};
    for (const auto& [frames, diary] : steps) {
        runtime.StepFrames(frames);
        EXPECT_EQ(actor.Diary, diary) << "in frame " << runtime.FrameCount();
    }
}

TEST(Routine, MayStopItself) {
    TestRuntime runtime;
    Actor actor;
    const auto token = std::make_shared<int>(7);
    actor.Self = StartRoutine(actor.StopMyself(token));
    runtime.StepFrames(3);

    EXPECT_EQ(actor.Diary, "7");
    EXPECT_EQ(token.use_count(), 1);
}

TEST(Routine, NeverResumesIntoAnObjectThatIsGone) {
    TestRuntime runtime;
    auto actor = std::make_unique<Actor>();
    const RoutineHandle handle = StartRoutine(ExpectNoReturnFrom(actor->Tick()));
    runtime.StepFrames(2);
    EXPECT_EQ(actor->Diary, "...");

    // The awaiting routine is a free function, yet it ends at once with the child it waits for,
    // and without resuming. The frames after that would touch the dead actor if anything were
    // still scheduled.
    actor.reset();
    EXPECT_FALSE(handle.IsRunning());
    runtime.StepFrames(2);
}

TEST(Routine, LetsGoOfWhatItHoldsByTheFrameAfterItsObjectIsGone) {
    TestRuntime runtime;
    auto actor = std::make_unique<Actor>();
    const auto token = std::make_shared<int>(1);
    StartRoutine(actor->Hold(token));
    runtime.StepFrames(1);
    // One reference is the test's own and the other is the parameter kept in the suspended
    // routine.
    EXPECT_EQ(token.use_count(), 2);

    actor.reset();
    runtime.StepFrames(1);
    EXPECT_EQ(token.use_count(), 1);
}

TEST(Routine, AFailureEndsItsAwaitersIsLoggedAndSparesTheOthers) {
    TestRuntime runtime;
    Actor actor;
    StartRoutine(ExpectNoReturnFrom(Fail()));
    StartRoutine(actor.Tick());
    runtime.StepFrames(2);

    EXPECT_EQ(runtime.TakeErrors("stumbled"), 1);
    EXPECT_EQ(actor.Diary, "...");
}

TEST(Routine, ALongRunOfChildrenDoesNotGrowTheStack) {
    TestRuntime runtime;
    Actor actor;
    // No child ever suspends, so all 200,000 run inside this call, without a frame being stepped.
    // If each resumed its parent by a nested call, the stack would run out.
    StartRoutine(actor.NoteMany(200'000));
    EXPECT_EQ(actor.Diary.size(), 200'000u);
}

} // namespace
} // namespace Vornhal
