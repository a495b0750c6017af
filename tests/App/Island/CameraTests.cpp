/*
 * Feeds touches, mouse moves and wheel turns to a device and checks where its camera ends up. A
 * `Steering` bundles the same four gestures for one kind of input, so that one test can run with
 * fingers and with the mouse. Its steps build on one another: the camera is panned, zoomed and
 * turned, and then brought back to its start. A second test leaves a spectator alone and checks
 * that the camera tours until it is touched.
 */
#include "Engine/Graphics/Camera.h"
#include "Island/Camera/CameraControl.h"
#include "Support/App/QuietIsland.h"

namespace Vornhal::Playtest {
namespace {

using enum PointerAction;
using Cameras::CameraControl;

constexpr Vector2 MIDDLE{640, 330};
constexpr Vector2 ARM{100, 0};

/// Two fingers land on either side of the middle, and end on either side of `to`.
void MoveTwoFingers(Device& device, Vector2 to, Vector2 arm) {
    // The fingers mirror each other around the center. With (640, 330) and a reach of (100, 0)
    // they are at x 540 and 740.
    const auto put = [&](PointerAction action, Vector2 center, Vector2 reach) {
        device.Feed({TouchEvent{action, center - reach, 0}, TouchEvent{action, center + reach, 1}});
    };
    put(Down, MIDDLE, ARM);
    // Center and reach move together, so one helper can pan, zoom and turn: a shifted center pans,
    // a longer reach zooms and a slanted one turns.
    for (const float t : {0.5f, 1.f}) put(Move, Math::Lerp(MIDDLE, to, t), Math::Lerp(ARM, arm, t));
    put(Up, to, arm);
}

void DragMouse(Device& device, MouseButton button, Vector2 to) {
    device.Feed({MouseEvent{Down, MIDDLE, button}});
    for (const float t : {0.25f, 0.5f, 0.75f, 1.f}) {
        device.Feed({MouseEvent{Move, Math::Lerp(MIDDLE, to, t)}});
    }
    device.Feed({MouseEvent{Up, to, button}});
}

/// One way to steer the camera. `Pan` drags the ground 150 pixels to the right.
struct Steering {
    const char* Name;
    void (*Pan)(Device&), (*ZoomIn)(Device&), (*Turn)(Device&), (*Tap)(Device&);
};

const Steering TOUCH{
    "Touch",
    [](Device& device) { MoveTwoFingers(device, MIDDLE + Vector2(150, 0), ARM); },
    [](Device& device) { MoveTwoFingers(device, MIDDLE, ARM * 1.6f); },
    [](Device& device) {
        // (70, 70) is about 99 long, so the fingers turn by 45 degrees and hardly change their
        // distance, which would zoom.
        MoveTwoFingers(device, MIDDLE, {70, 70});
    },
    [](Device& device) { MoveTwoFingers(device, MIDDLE, ARM); },
};

// The tap is a drag that ends where it began.
const Steering MOUSE{
    "Mouse",
    [](Device& device) { DragMouse(device, MouseButton::Right, MIDDLE + Vector2(150, 0)); },
    [](Device& device) {
        device.Feed({WheelEvent{MIDDLE, 5}});
    },
    [](Device& device) { DragMouse(device, MouseButton::Middle, MIDDLE + Vector2(150, 0)); },
    [](Device& device) { DragMouse(device, MouseButton::Right, MIDDLE); },
};

class IslandCamera : public testing::TestWithParam<Steering> {};

TEST_P(IslandCamera, PansZoomsTurnsAndResets) {
    QuietIsland island;
    Device& device = island.Host();
    const Camera& camera = *device.Find<Camera>();
    const SceneObject& eye = camera.Owner();
    const Vector3 start = eye.Position();
    const Quaternion heading = eye.Rotation();
    // The point at which the camera looks at first. Its place on the screen tells how far the
    // ground has been dragged.
    const Vector3 ground = device.Find<CameraControl>()->LookAtPoint();
    const auto groundX = [&] {
        return device.Do([&] { return camera.WorldToScreenPoint(ground).x; });
    };
    const auto steer = [&](auto gesture) {
        gesture(device);
        island.FinishGesture(device);
    };

    const float before = groundX();
    steer(GetParam().Pan);
    EXPECT_NEAR(groundX() - before, 150, 45) << "the ground stays under the fingers";

    steer(GetParam().ZoomIn);
    // Both the spread fingers and the wheel have to bring the camera to about 55% of its height,
    // without turning it.
    EXPECT_NEAR(eye.Position().y, start.y * 0.55f, 6);
    EXPECT_NEAR(Math::Angle(eye.Rotation(), heading), 0, 0.1);

    steer(GetParam().Turn);
    EXPECT_NEAR(Math::Angle(eye.Rotation(), heading), 39, 2);

    // One tap changes nothing. The next two follow each other without `FinishGesture` in between,
    // which makes them a double tap and resets the camera.
    steer(GetParam().Tap);
    EXPECT_GT(glm::distance(eye.Position(), start), 10);
    GetParam().Tap(device);
    steer(GetParam().Tap);
    EXPECT_LT(glm::distance(eye.Position(), start), 0.01f);
    EXPECT_NEAR(Math::Angle(eye.Rotation(), heading), 0, 0.1);

    // An event's glide takes the camera out of the player's hands until it has arrived.
    steer(GetParam().ZoomIn);
    device.Do([&] { device.Find<CameraControl>()->ResetWithAnimation(); });
    // This pan falls into the glide and must be without effect: a second later the camera is
    // exactly at its start.
    steer(GetParam().Pan);
    island.StepSeconds(1);
    EXPECT_LT(glm::distance(eye.Position(), start), 0.01f);
    EXPECT_TRUE(device.Find<CameraControl>()->IsActive());
}

INSTANTIATE_TEST_SUITE_P(By, IslandCamera, testing::Values(TOUCH, MOUSE),
                         [](const auto& info) { return info.param.Name; });

TEST(SpectatorCamera, ToursTheIslandWheneverItIsLeftAlone) {
    QuietIsland island({.Spectators = 1});
    Device& spectator = island.At(1);
    // Measures a turn of more than one degree in two seconds. Each call thus lets time pass, which
    // adds to the waits around it.
    const auto turns = [&](Device& device) {
        const SceneObject& eye = device.Find<Camera>()->Owner();
        const Quaternion before = eye.Rotation();
        island.StepSeconds(2);
        return Math::Angle(before, eye.Rotation()) > 1;
    };
    island.StepSeconds(14);
    EXPECT_TRUE(turns(spectator));
    EXPECT_FALSE(turns(island.Host()));

    // A touch stops the tour. The two seconds measured next and the eleven after them are enough
    // to start it again.
    TOUCH.Pan(spectator);
    island.FinishGesture(spectator);
    EXPECT_FALSE(turns(spectator));
    island.StepSeconds(11);
    EXPECT_TRUE(turns(spectator));
}

} // namespace
} // namespace Vornhal::Playtest
