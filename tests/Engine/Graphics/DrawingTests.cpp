/*
 * Draws small scenes into an offscreen window and checks the colours of chosen pixels. The fixture
 * registers types and models, then loads a stage with a camera, a sun and a floor; each test adds
 * its objects, and ColorAt finds the pixel of a world point in a newly captured picture. Glowing
 * colours can be compared with fixed numbers, while shade is judged against a sunlit piece of
 * floor.
 */
#include "Engine/EngineTypes.h"
#include "Engine/Meshes/ModelLibrary.h"
#include "Engine/Platform/OffscreenWindow.h"
#include "Support/Engine/Hand.h"

namespace Vornhal {
namespace {

// The figure's arm is a box 3 long centred at x = 2.5, so it reaches from 1 to 4 and its inner end
// lies on the bone at [1, 3, 0], about which it turns.
constexpr auto MODELS = R"(
slots: { coat: 0xff0000 glow }
bones: { Arm: [1, 3, 0] }
parts:
  floor: quad 40 40 0xc0c0c0
  lid: box 2 .2 2 at 0 3 0
  post: box 2 4 2 at 0 -2 0 0x000000
  figure: [box 1 at 0 3 0 0x00ff00 glow, box 3 .5 1 at 2.5 3 0 $coat bone Arm]
)";

/// The camera looks straight down. The sun shines along x at 45 degrees, so that what is 3 m up
/// throws its shadow 3 m aside.
constexpr auto STAGE = R"(
children:
  - { name: Eye, position: [0, 40, 0], rotation: [90, 0, 0], components: [Camera, PostProcessVolume] }
  - { name: Sun, rotation: [45, 90, 0], components: [Light: { shadowRadius: 20 }] }
  - { name: Floor, components: [MeshRenderer: { model: test.floor }] }
)";

MATCHER_P3(IsAbout, r, g, b, "") {
    return glm::distance(arg, Vector3(r, g, b)) < 12;
}

class Drawing : public testing::Test {
protected:
    Drawing() {
        RegisterEngineTypes(Use<TypeRegistry>());
        Use<Assets>().Define("art/models/test", MODELS);
        Use<ModelLibrary>().File("test");
        runtime.ScreenSize.SetValue({320, 240});
        stage = &runtime.LoadScene(STAGE);
    }

    SceneObject& Add(const std::string& object) { return runtime.LoadScene(object).Root(); }

    Vector3 ColorAt(Vector3 point) {
        const Vector3 screen = Camera::Current()->WorldToScreenPoint(point);
        const Bitmap picture = window.Capture();
        // Screen points count upwards from the bottom, the rows of a picture downwards from the
        // top.
        const Bitmap::Pixel pixel = picture.At(screen.x, picture.Height - screen.y);
        return {pixel.r, pixel.g, pixel.b};
    }

    bool IsShaded(float x, float z) {
        // The floor at -9, -9 has to stay in the sun in any test that asks. Red alone will do, as
        // the floor is grey.
        return ColorAt({x, 0, z}).x < 0.85f * ColorAt({-9, 0, -9}).x;
    }

    void UseProfile(const std::string& name) {
        PostProcessVolume::Current()->SetProfile(
            Use<Assets>().Load<PostProcessProfile>("settings/post/" + name));
    }

    TestRuntime runtime;
    OffscreenWindow window{runtime};
    Scene* stage;
};

TEST_F(Drawing, RaysAndScreenPointsAgreeWithThePicture) {
    At(*stage, "Eye").SetRotation(Math::Euler({80, 30, 5}));
    const Vector3 spot(6, 4, 2);
    Add("{position: [6, 0, 2], components: [MeshRenderer: {model: test.figure}]}");
    EXPECT_THAT(ColorAt(spot), IsAbout(0, 255, 0));

    const Vector3 screen = Camera::Current()->WorldToScreenPoint(spot);
    const Ray ray = Camera::Current()->ScreenPointToRay(screen);
    // The z of the screen point carries the depth, without which there would be no way back to one
    // spot.
    EXPECT_LT(glm::distance(Camera::Current()->ScreenToWorldPoint(screen), spot), 0.01f);
    EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.Origin, spot)), spot), 0.01f);
}

TEST_F(Drawing, ShadowsFollowWhatMovesWhetherOrNotTheyWereKept) {
    SceneObject& lid = Add("components: [MeshRenderer: {model: test.lid}]");
    EXPECT_TRUE(IsShaded(3, 0));
    lid.SetPosition({0, 0, 5});
    EXPECT_FALSE(IsShaded(3, 0));
    EXPECT_TRUE(IsShaded(3, 5));

    // A heavy model is kept after a few frames, and shows again where the lid has passed over it.
    Use<Assets>().Define("art/models/heavy", "shapes: gem 1 .1 1 detail 5 at 0 3 5");
    Use<ModelLibrary>().File("heavy");
    SceneObject& heavy = Add("components: [MeshRenderer: {model: heavy}]");
    for (int frame = 0; frame < 15; ++frame) {
        lid.SetPosition({0, 0, 5 + 0.01f * frame});
        window.Draw();
    }
    lid.SetActive(false);
    EXPECT_TRUE(IsShaded(3, 5));

    // Throws the shadow the other way, to x = -3, so a kept shadow has to be drawn again.
    At(*stage, "Sun").SetRotation(Math::Euler({45, -90, 0}));
    EXPECT_TRUE(IsShaded(-3, 5));
    // The camera hangs 40 m up, so a distance of 20 leaves no shadow in reach.
    Use<RenderSettings>().ShadowDistance = 20;
    EXPECT_FALSE(IsShaded(-3, 5));
    Use<RenderSettings>() = {};
    heavy.SetActive(false);
    EXPECT_FALSE(IsShaded(-3, 5));
}

TEST_F(Drawing, HighQualityTradesBlobsForTrueShadowsAndSmoothsEdges) {
    // The turn slants the edges across the pixel grid, which gives smoothing something to blend,
    // and swings the arm away from the floor point at 3.5.
    Add("{rotation: [0, 20, 0], components: [MeshRenderer: {model: test.figure, blobShadow: 3}]}");
    const auto edgePixels = [&] {
        return std::ranges::count_if(window.Capture().Pixels, [](Bitmap::Pixel pixel) {
            // The green box has no red and the floor has as much red as green, so only a mixture
            // of the two is counted.
            return pixel.g > pixel.r + 40 && pixel.r > 25;
        });
    };
    UseProfile("basic");
    // The sun shines towards +x, so at -1.3 only a blob beneath the figure can darken the floor.
    // The true shadow of the green box, 3 m up, lies around x = 3.
    EXPECT_TRUE(IsShaded(-1.3f, 0));
    EXPECT_FALSE(IsShaded(3.5f, 0.3f));
    EXPECT_EQ(edgePixels(), 0);

    UseProfile("high");
    EXPECT_FALSE(IsShaded(-1.3f, 0));
    EXPECT_TRUE(IsShaded(3.5f, 0.3f));
    EXPECT_GT(edgePixels(), 5);
}

TEST_F(Drawing, LimbsFollowTheirBonesAndSlotsTheirRenderer) {
    SceneObject& figure =
        Add("components: [Skeleton: {model: test}, MeshRenderer: {model: test.figure}]");
    Add("{position: [0, 0, 6], components: [MeshRenderer: {model: test.figure}]}");
    EXPECT_THAT(ColorAt({3.5f, 3.5f, 0}), IsAbout(255, 0, 0));

    // A quarter turn about y takes the arm from +x to -z, where it covers z from 0 to -3 at x = 1.
    // The second figure uses the same model and has to keep its pose and colour.
    figure.Find("Arm")->SetLocalRotation(Math::Euler({0, 90, 0}));
    figure.RequireComponent<MeshRenderer>().SetMaterial(0, {Color::Hex(0x0000ff), 1});
    EXPECT_THAT(ColorAt({1, 3.5f, -2.5f}), IsAbout(0, 0, 255));
    EXPECT_THAT(ColorAt({0, 4, 0}), IsAbout(0, 255, 0));
    EXPECT_THAT(ColorAt({3.5f, 3.5f, 6}), IsAbout(255, 0, 0));

    figure.RequireComponent<MeshRenderer>().ResetMaterial(0);
    EXPECT_THAT(ColorAt({1, 3.5f, -2.5f}), IsAbout(255, 0, 0));
}

TEST_F(Drawing, TheSeaIsShallowAtItsShoreAndDarkensWithTheSun) {
    At(*stage, "Floor").SetActive(false);
    Add(R"(
components: [Sea: { shores: Post, shallowsWidth: 6, shallow: "#00ff00", deep: "#0000ff" }]
children: [{ name: Post, position: [0, 0, 5], components: [MeshRenderer: { model: test.post }] }]
)");
    // The post ends at z = 4, so 3.2 is 0.8 m off the shore, well within the 6 m of shallows. At
    // -5, 9 m off, only the deep colour is left.
    const Vector3 shallow = ColorAt({0, 0, 3.2f});
    EXPECT_GT(shallow.y, shallow.z);
    EXPECT_THAT(ColorAt({0, 0, -5}), IsAbout(0, 0, 255));
    Light::Current()->SetIntensity(0);
    EXPECT_THAT(ColorAt({0, 0, -5}), IsAbout(0, 0, 158));
}

TEST_F(Drawing, ALineShowsItsVisibleDashesInTheirColours) {
    auto& line =
        Add("components: [LineRenderer: {points: [[-10, 1, 0], [10, 1, 0]], width: 1, dashes: 4}]")
            .RequireComponent<LineRenderer>();
    line.SetColors(
        {.ColorKeys = {{0.5f, Color::Hex(0xff0000)}, {1, Color::Hex(0x0000ff)}}, .IsFixed = true});
    // Four dashes over 20 m give 2.5 m of line and 2.5 m of gap in turn. x = -4 lies in a dash, -1
    // in a gap, and 1 in a dash at 0.55 of the way, just past the change to blue at 0.5. 6 would
    // lie in a dash too, but at 0.8 it is beyond the visible 0.75.
    line.SetVisibleTo(0.75f);
    const Vector3 floor = ColorAt({0, 0, 5});
    EXPECT_THAT(ColorAt({-4, 1, 0}), IsAbout(255, 0, 0));
    EXPECT_EQ(ColorAt({-1, 1, 0}), floor);
    EXPECT_THAT(ColorAt({1, 1, 0}), IsAbout(0, 0, 255));
    EXPECT_EQ(ColorAt({6, 1, 0}), floor);
}

TEST_F(Drawing, TheWorldHidesASpriteUnlessItIsOnTop) {
    for (const bool isOnTop : {false, true}) {
        // The sprite lies 1 m below the floor. Its colour is quoted because YAML takes a # after a
        // space for a comment.
        Add(
            fmt::format("{{position: [0, -1, 0], components: [SpriteRenderer: {{sprite: "
                        "emblems/tellis, color: '#0000ff', height: 8, onTop: {}}}]}}",
                        isOnTop));
        const auto blue =
            std::ranges::count(window.Capture().Pixels, Bitmap::Pixel{0, 0, 255, 255});
        EXPECT_EQ(blue > 500, isOnTop);
    }
}

TEST_F(Drawing, ParticlesFlyFadeAndDie) {
    auto& particles = Add(R"(
position: [0, 1, 0]
rotation: [90, 0, 0]
components:
  - ParticleSystem: { playOnEnable: false, burst: 1, speed: 5, lifetime: 2, size: 2, colorOverLifetime: ["#ff0000", "#0000ff"] }
)")
                          .RequireComponent<ParticleSystem>();
    particles.Play();
    // The turned emitter sends its particle along +z, so 1 s at speed 5 brings it to z = 5, at
    // half its life of 2 s and halfway from red to blue.
    runtime.StepSeconds(1);
    EXPECT_THAT(ColorAt({0, 1, 5}), IsAbout(128, 0, 128));

    // Acts on the particle already in flight: its spot then looks like the bare floor opposite.
    for (auto& key : particles.ColorOverLifetime().AlphaKeys) key.Value = 0;
    EXPECT_EQ(ColorAt({0, 1, 5}), ColorAt({0, 1, -5}));
    runtime.StepSeconds(1.1f);
    EXPECT_TRUE(particles.Particles().empty());
}

} // namespace
} // namespace Vornhal
