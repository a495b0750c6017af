/*
 * Feeds fingers, mouse and wheel to gesture recognizers over a small 3D scene and checks which
 * gestures come about. Watch ties a recognizer to one object and appends its states to a list,
 * which the tests compare as a whole. Lists, pan and counts run on through a test, so later checks
 * include what earlier steps left there.
 */
#include "Engine/EngineTypes.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Input/OneFingerRecognizers.h"
#include "Support/Engine/Hand.h"

namespace Vornhal {
namespace {

using enum GestureState;
using testing::ElementsAre;
using testing::IsEmpty;

/// Follows two fingers, and adds up what they do.
class TwoFingers final : public GestureRecognizer {
public:
    TwoFingers() : GestureRecognizer(2, ResetOnEnd::No) {}

    int LandedTogether = 0;
    Vector2 Pan{}, FirstArm{}, Arm{};

private:
    void TouchesBegan(std::span<const Touch> landed) override {
        if (IsInProgress() || TrackedTouches().size() < 2) return;
        // Counts only when both fingers arrive in the same call.
        LandedTogether += landed.size() == 2;
        // Starts the focus afresh, so that its jump from one finger to the middle of two does not
        // count as panning.
        Measure(true);
        FirstArm = Arm;
        SetState(Began);
    }
    void TouchesMoved() override {
        if (IsInProgress()) Measure(false);
    }
    // Lifting one finger is enough to end a gesture that has begun. If no second finger ever came,
    // it fails instead.
    void TouchesEnded() override { SetState(IsInProgress() ? Ended : Failed); }

    void Measure(bool reset) {
        CalculateFocus(reset);
        Pan += FocusDelta();
        // Needs two tracked touches, which both callers check for first.
        Arm = TrackedTouches()[1].Position - TrackedTouches()[0].Position;
    }
};

/// One unit to a pixel: two villagers, who overlap between x = 100 and 200, on an island that
/// fills the screen.
Scene& LoadWorld(TestRuntime& runtime) {
    // A view of 90 degrees reaches as far up and down as the camera is away: from 360 units back
    // it shows 720 units of height at z = 0, centred on y = 360.
    RegisterEngineTypes(Use<TypeRegistry>());
    return runtime.LoadScene(R"(
children:
  - { position: [640, 360, -360], components: [Camera: { fieldOfView: 90 }] }
  - name: Near
    children: [{ position: [100, 100, 0], components: [BoxCollider: { size: [200, 200, 1] }] }]
  - { name: Far, position: [200, 100, 1], components: [BoxCollider: { size: [200, 200, 1] }] }
  - { name: Island, position: [640, 360, 2], components: [BoxCollider: { size: [1400, 800, 1] }] }
  - { name: Dialog, active: false, components: [Canvas, Panel] }
)");
}

class Gesture : public testing::Test {
protected:
    Gesture() {
        Watch(pair, "Island", pairStates);
        Watch(farTap, "Far", farTaps);
        Watch(tap, "Near", taps);
        Watch(hold, "Near", holds);
    }

    void Watch(GestureRecognizer& recognizer, const char* target,
               std::vector<GestureState>& states) {
        recognizer.RestrictTo(At(scene, target));
        recognizer.StateUpdated
            .Subscribe([&] {
                // Failed is left out, so the lists hold only gestures that came about.
                if (recognizer.State() != Failed) states.push_back(recognizer.State());
            })
            .Detach();
        Use<Gestures>().Add(recognizer);
    }

    TestRuntime runtime;
    Hand hand{runtime};
    Scene& scene = LoadWorld(runtime);
    TapGestureRecognizer tap{0.3f}, farTap{0.3f};
    LongPressGestureRecognizer hold{0.3f};
    TwoFingers pair;
    std::vector<GestureState> taps, farTaps, holds, pairStates;
};

TEST_F(Gesture, AShortPressTapsOnlyTheNearestTarget) {
    hand.Click({150, 50});
    EXPECT_THAT(taps, ElementsAre(Ended));
    EXPECT_THAT(farTaps, IsEmpty());

    // The first click hits Far, the second only the island, and the drag moves too far for a tap.
    // The last click hits Near, but after its recognizer was removed.
    hand.Click({250, 50});
    hand.Click({500, 50});
    hand.Drag({50, 50}, {50, 150});
    Use<Gestures>().Remove(tap);
    hand.Click({50, 50});
    EXPECT_THAT(taps, ElementsAre(Ended));
    EXPECT_THAT(farTaps, ElementsAre(Ended));
    EXPECT_THAT(holds, IsEmpty());
}

TEST_F(Gesture, NothingReachesTheWorldThroughAScreen) {
    At(scene, "Dialog").SetActive(true);
    hand.Click({50, 50});
    hand.Feed(WheelEvent{{500, 50}, 3});
    EXPECT_THAT(taps, IsEmpty());
    EXPECT_THAT(pairStates, IsEmpty());
}

TEST_F(Gesture, ALongPressDragsWhileAnotherFingerTaps) {
    Vector2 dropped{};
    const auto watch =
        hold.StateUpdated.Subscribe([&] { dropped = hold.TrackedTouches()[0].Position; });
    hand.Press({50, 50});
    // 0.25 s falls short of the hold's 0.3 s; the next 0.1 s completes it.
    runtime.StepSeconds(0.25f);
    EXPECT_THAT(holds, IsEmpty());
    runtime.StepSeconds(0.1f);
    // The hold goes on although the finger leaves Near, and the other finger's tap on Far is
    // counted on its own.
    hand.MoveTo({600, 400});
    hand.Feed(TouchEvent{PointerAction::Down, {250, 50}});
    hand.Feed(TouchEvent{PointerAction::Up, {250, 50}});
    hand.Release();

    EXPECT_THAT(holds, ElementsAre(Began, Executing, Ended));
    EXPECT_EQ(dropped, Vector2(600, 400));
    EXPECT_THAT(farTaps, ElementsAre(Ended));
    EXPECT_THAT(taps, IsEmpty());
    EXPECT_THAT(pairStates, IsEmpty());
}

TEST_F(Gesture, ASecondFingerTurnsAPressIntoAPinch) {
    TwoFingers companion;
    std::vector<GestureState> companionStates;
    Watch(companion, "Island", companionStates);
    companion.AllowSimultaneousExecution(pair);

    hand.Feed(TouchEvent{PointerAction::Down, {50, 50}, 0});
    hand.Feed(TouchEvent{PointerAction::Down, {500, 50}, 1});
    // Longer than the hold's 0.3 s, but the second finger has already turned the press into a
    // pair, so no hold follows.
    runtime.StepSeconds(0.5f);
    hand.Feed(TouchEvent{PointerAction::Move, {700, 50}, 1});
    // A cancelled touch ends the gesture as a lifted one does. The fingers were last at x = 50 and
    // 700, hence an arm of 650.
    hand.Feed(TouchEvent{PointerAction::Cancel, {700, 50}, 1});

    EXPECT_THAT(pairStates, ElementsAre(Began, Ended));
    EXPECT_EQ(companionStates, pairStates);
    EXPECT_EQ(pair.Arm, Vector2(650, 0));
    EXPECT_THAT(holds, IsEmpty());
}

TEST_F(Gesture, TheMousePlaysTwoFingers) {
    // The right button moves both fingers alike, the middle one turns them about their centre, and
    // the wheel spreads them. Pan adds up over all three, so its staying at (300, 100) shows that
    // the last two do not pan. FirstArm is taken anew as each gesture begins.
    hand.Drag({50, 50}, {350, 150}, MouseButton::Right);
    EXPECT_LT(glm::distance(pair.Pan, Vector2(300, 100)), 0.01f);
    EXPECT_LT(glm::distance(pair.Arm, pair.FirstArm), 0.01f);

    hand.Drag({500, 50}, {800, 50}, MouseButton::Middle);
    EXPECT_NEAR(glm::dot(pair.Arm, pair.FirstArm), 0, 0.1f) << "a quarter turn";

    hand.Feed(WheelEvent{{500, 50}, 3});
    runtime.StepSeconds(0.5f);
    EXPECT_NEAR(glm::length(pair.Arm) / glm::length(pair.FirstArm), 1.36f, 0.02f);
    EXPECT_LT(glm::distance(pair.Pan, Vector2(300, 100)), 0.01f);
    EXPECT_EQ(pair.LandedTogether, 0) << "none of these may pass for a two-finger tap";

    hand.Click({50, 50}, MouseButton::Right);
    EXPECT_EQ(pair.LandedTogether, 1);
    // One Began and Ended for each of the two drags, the wheel and the right click.
    EXPECT_THAT(pairStates, ElementsAre(Began, Ended, Began, Ended, Began, Ended, Began, Ended));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Gesture, MovementIsReportedOnceAFrame) {
    hand.Press({50, 50});
    runtime.StepSeconds(0.4f);
    // Fed without stepping a frame, so this move and the one to 70 are reported together: one
    // Executing, with the whole way of 20.
    Use<Input>().Feed(MouseEvent{PointerAction::Move, {60, 50}});
    hand.MoveTo({70, 50});
    EXPECT_THAT(holds, ElementsAre(Began, Executing));
    EXPECT_EQ(hold.FocusDelta(), Vector2(20, 0));
}

} // namespace
} // namespace Vornhal
