/*
 * Checks how curves, animators and sequences turn keyed values into movement. The component tests
 * load a scene written as YAML, step simulated time and read back positions, fields and logged
 * errors. A scene can name a component only once its type is registered, which the fixture's
 * constructor sees to.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SequencePlayer.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

struct Bell : Component {
    static void Describe(Type<Bell>& type) {
        // Clips reach the members by these names, as in ":Bell.shine" and "Bell.Ring(10)".
        type.Field("shine", &Bell::Shine).Method("Ring", &Bell::Ring);
    }
    void Ring(int times) { Rings += times; }

    Color Shine;
    int Rings = 0;
};

class Animation : public testing::Test {
protected:
    Animation() { Use<TypeRegistry>().Add<Animator, SequencePlayer, Bell>(); }
    TestRuntime _runtime;
};

TEST(AnimationCurve, FlowsThroughItsKeysWithoutOvershooting) {
    const AnimationCurve curve({{0, 0}, {0.1f, 1}, {1, 1.05f}, {2, 0}});
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    // Halfway between the keys at 1 and 2 lies half of 1.05.
    EXPECT_NEAR(curve.Evaluate(1.5f), 0.525f, 1e-4);
    for (float time = 0; time < 3; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1.0501f);
}

TEST_F(Animation, AnAnimatorBlendsToTheFirstStateThatHolds) {
    SceneObject& root = _runtime
                            .LoadScene(R"(
        components:
          - Animator:
              controller:
                blend: 0.5
                states:
                  - { trigger: Hop, blend: 0, clip: { length: 1, tracks: { Arm.position: [0, 9, 0] } } }
                  - { when: Wave, unless: Tired, clip: { tracks: { Arm.position: [0, 2, 0] } } }
        children: [{ name: Body, children: [{ name: Arm, position: [0, 1, 0] }] }])")
                            .Root();
    auto& animator = root.RequireComponent<Animator>();
    const auto heightAfter = [&](float seconds) {
        _runtime.StepSeconds(seconds);
        return root.Find("Body/Arm")->Position().y;
    };

    // A track adds to the arm's resting height of 1, so Wave leads to 3. After 0.25 s half of the
    // 0.5 s blend has passed, which gives 2.
    animator.SetBool("Wave", true);
    EXPECT_NEAR(heightAfter(0.25f), 2, 0.01);
    EXPECT_NEAR(heightAfter(1), 3, 0.01);
    // Hop stands first in the list and wins while Wave still holds; without a blend the arm is at
    // 1 + 9 at once. Its clip ends after 1 s, which leaves 0.7 s to blend back to 3.
    animator.SetTrigger("Hop");
    EXPECT_NEAR(heightAfter(0.5f), 10, 0.01);
    EXPECT_NEAR(heightAfter(1.2f), 3, 0.01);
    animator.SetBool("Tired", true);
    EXPECT_NEAR(heightAfter(1), 1, 0.01);
    animator.SetTrigger("Hop");
    heightAfter(0.1f);
    // Drops the running hop without a blend: 0.1 s later the arm is at rest.
    animator.Reset();
    EXPECT_NEAR(heightAfter(0.1f), 1, 0.01);
}

TEST_F(Animation, ASequenceMakesEachCallOnceAndCanBeSetToATime) {
    SceneObject& root = _runtime
                            .LoadScene(R"(
        components:
          - Bell
          - SequencePlayer:
              clip:
                tracks:
                  ":Bell.shine": { 0: "#000000", 4: "#ffffff" }
                  Flag.active: { 0: false, 3: true }
                calls: { 0: Bell.Ring(1), 2: Bell.Ring(10), 4: Bell.Ring(100) }
        children: [name: Flag])")
                            .Root();
    auto& player = root.RequireComponent<SequencePlayer>();
    const Bell& bell = root.RequireComponent<Bell>();

    _runtime.StepSeconds(1);
    EXPECT_FALSE(root.Find("Flag")->IsActive());
    // Setting the time skips calls: Ring(10) at 2 s is not made, so 1 and 100 add up to 101.
    // Tracks do follow, here to 2 of 4 s.
    player.SetTime(2);
    EXPECT_FLOAT_EQ(bell.Shine.R, 0.5f);
    player.SetTime(3);
    _runtime.StepSeconds(3);

    EXPECT_EQ(bell.Rings, 101);
    EXPECT_TRUE(root.Find("Flag")->IsActive());
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Animation, AClipThatDoesNotFitIsReportedOnce) {
    _runtime.LoadScene(
        "components: [SequencePlayer: { clip: { tracks: { Tail.scale: 2 }, length: 9 } }]");
    _runtime.StepFrames(3);
    EXPECT_EQ(_runtime.TakeErrors("test.yaml:1: there is no 'Tail'"), 1);
}

} // namespace
} // namespace Vornhal
