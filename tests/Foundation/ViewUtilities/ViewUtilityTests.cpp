/*
 * Tests helpers that move, scale, aim at or pick scene objects for the player's view. Each test
 * loads a small scene, steps the runtime or moves the hand, and compares positions, angles or hits
 * with values worked out from the scene's numbers. The order of steps matters, since shakes,
 * billboards and tweens progress with the frames.
 */
#include "Foundation/ViewUtilities/CameraShake.h"
#include "Foundation/ViewUtilities/LookAtCamera.h"
#include "Foundation/ViewUtilities/RayCastUtils.h"
#include "Foundation/ViewUtilities/ScaleAnimationHelper.h"
#include "Support/Foundation/UiStage.h"

namespace Vornhal {
namespace {

using ViewUtilities = UiStage;

TEST_F(ViewUtilities, AShakeStaysWithinItsLimitsAndLeavesNoTrace) {
    SceneObject& eye = At(runtime.LoadScene("children: [{name: Eye, position: [0, 9, 0], rotation: "
                                            "[30, 0, 0], components: [CameraShake]}]"),
                          "Eye");
    auto& shake = eye.RequireComponent<CameraShake>();
    const Quaternion rest = eye.LocalRotation();
    // Stopping before the first shake must leave the pose alone, which the comparison with rest at
    // the end would reveal.
    shake.StopShaking();

    shake.StartShaking({{9, 9, 9}, {9, 9, 9}, 5, 1});
    runtime.StepFrames(5);
    // Replaces a shake that is still running. The pose to return to must stay the one from before
    // the first shake, not the shaken one found here.
    shake.StartShaking({{2, 0, 0}, {0, 0, 8}, 5, 0.5f});
    shake.ResumeShaking();
    float furthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        runtime.StepFrames(1);
        // While shaking, the position swings around the local origin, not around the resting
        // height of 9. A strength of 2 reaches 1 to either side and 8 degrees reach 4; leftovers
        // of the first shake, with its 9s, could exceed both.
        furthest = std::max(furthest, glm::length(eye.LocalPosition()));
        EXPECT_LE(Math::Angle(eye.LocalRotation(), rest), 4.1f);
    }
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.1f), testing::Le(1)));

    shake.StopShaking();
    runtime.StepFrames(2);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(eye.LocalPosition(), Vector3(0, 9, 0));
    EXPECT_EQ(eye.LocalRotation(), rest);
}

TEST_F(ViewUtilities, ABillboardFacesTheCameraWhileEnabled) {
    SceneObject& eye =
        At(runtime.LoadScene("children: [{name: Eye, position: [3, 4, 0], components: [Camera]}]"),
           "Eye");
    Scene& scene = runtime.LoadScene(
        R"(children: [
        {name: Free, components: [LookAtCamera]},
        {name: Upright, components: [{LookAtCamera: {ignoreYAxis: true, eulerOffsetRotation: [0, 180, 0]}}]}])",
        [&](Container& container) { container.BindInstance(eye.RequireComponent<Camera>()); });
    runtime.StepFrames(2);
    // The camera is at (3, 4, 0) from the origin. Without the height the direction is (1, 0, 0),
    // and the half turn around y makes it (-1, 0, 0).
    EXPECT_LT(glm::distance(At(scene, "Upright").Forward(), Vector3(-1, 0, 0)), 1e-4f);

    At<LookAtCamera>(scene, "Free").Disable();
    eye.SetPosition({0, 0, -5});
    runtime.StepFrames(1);
    // Still the old direction, (3, 4, 0) / 5, although the camera has moved: a disabled billboard
    // keeps its last rotation.
    EXPECT_LT(glm::distance(At(scene, "Free").Forward(), Vector3(0.6f, 0.8f, 0)), 1e-4f);
}

TEST_F(ViewUtilities, AScaleTweenWaitsFollowsItsCurveAndAlwaysFinishes) {
    const ScaleAnimationCurves straight;
    ScaleAnimationHelper helper(Get<CoroutineDispatcher>(), straight);
    SceneObject& prop = At(runtime.LoadScene("children: [{name: Prop}]"), "Prop");
    helper.ScaleUp(prop, {.TargetScale = 3, .Time = 0});
    // With no time and no delay the target is reached within the call, before a frame is stepped.
    EXPECT_EQ(prop.LocalScale(), Vector3(3));

    helper.ScaleUp(prop, {.TargetScale = 2, .Time = 1, .Delay = 1});
    runtime.StepSeconds(0.9f);
    EXPECT_EQ(prop.LocalScale(), Vector3(3));
    runtime.StepSeconds(0.6f);
    // After 1.5 seconds the delay is over and half the tween is done. It grows from 0, so the
    // scale is 2 * 0.5 = 1; growing from the old 3 would give 2.5.
    EXPECT_NEAR(prop.LocalScale().x, 1, 0.05f);

    bool hasFinished = false;
    helper.ScaleDown(prop, {}, [&] { hasFinished = true; });
    // The callback must come even though its object is gone, or code waiting for the end of the
    // tween would hang.
    prop.Destroy();
    runtime.StepFrames(2);
    EXPECT_TRUE(hasFinished);
}

TEST_F(ViewUtilities, RaysFindTheirLayerWithinTheCamerasReach) {
    Scene& scene = runtime.LoadScene(R"(children: [
        {name: Eye, components: [Camera: {farPlane: 50}]},
        {name: Villager, position: [0, 0, 10], components: [BoxCollider]},
        {layer: Terrain, position: [0, 0, 20], components: [BoxCollider]},
        {layer: Sky, position: [0, 0, 60], components: [BoxCollider]}])");
    const RayCastUtils rays(At<Camera>(scene, "Eye"));
    // The ray passes through the Villager at 10, which is on another layer, and meets the near
    // face of the Terrain box: 20 - 0.5 = 19.5.
    EXPECT_NEAR(rays.RayCast({640, 360}, {"Terrain"}).value().Point.z, 19.5f, 0.05f);
    EXPECT_FALSE(rays.RayCast({640, 360}, {"Sky"}));
    // The Sky box at 60 is beyond the far plane of 50 as seen from the camera, but 29.5 away from
    // this start. The direction's length of 0.1 must not shorten the reach.
    EXPECT_NEAR(rays.RayCastFrom({0, 0, 30}, {0, 0, 0.1f}).value().Point.z, 59.5f, 0.05f);

    // The hand has not moved yet, so there is no pointer position to cast from.
    EXPECT_FALSE(rays.GetHoveredComponent<BoxCollider>());
    hand.MoveTo({640, 360});
    EXPECT_EQ(rays.GetHoveredComponent<BoxCollider>(), &At<BoxCollider>(scene, "Villager"));
}

TEST_F(ViewUtilities, ABackgroundIgnoresClicksOnWhatIsInFrontOfIt) {
    // The delimiter y is needed because the text itself contains a parenthesis followed by a
    // quote, which would end a plain raw string.
    Scene& scene = Show(R"y({prefab: ui/dialog, name: Dialog, children: [{prefab: ui/window}],
        components: [{ClickableBackground: {onClicked: ".:Object.SetActive(false)"}}]})y");
    hand.Click({640, 360});
    EXPECT_TRUE(At(scene, "Dialog").IsActive());
    hand.Click({20, 20});
    EXPECT_FALSE(At(scene, "Dialog").IsActive());
}

} // namespace
} // namespace Vornhal
