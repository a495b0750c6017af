/*
 * Renders small scenes into an offscreen window and checks single pixels of the captured picture.
 * The fixture puts every scene on a black panel, so a lit pixel comes from the object under test,
 * and it captures the picture as soon as the scene is loaded. Points are given with y upwards and
 * turned over when the picture is read. The last test looks at the draw list itself instead of
 * pixels.
 */
#include "Engine/EngineTypes.h"
#include "Engine/Platform/OffscreenWindow.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/Ui.h"
#include "Support/Engine/Hand.h"

namespace Vornhal {
namespace {

/// A line along the bottom and up the right, and a triangle at the top left.
class Scribble final : public Graphic {
    void Paint(Painter& painter, const Rect&) const override {
        // At a width of 6 the bottom stroke reaches from y 7 to 13, so the test finds 11 lit and
        // 14 dark. Halfway up, at y 50, the second stroke passes through x 80.
        painter.Line(std::array{Vector2(10, 10), Vector2(90, 10), Vector2(70, 90)}, 6, GetColor());
        painter.Mesh(std::array{Vector2(0, 50), Vector2(50, 100), Vector2(0, 100)},
                     std::array{0u, 1u, 2u}, GetColor());
    }
};

/// Paints on a black screen of 100 by 100 pixels, with one pixel to a unit.
class Painting : public testing::Test {
protected:
    Painting() {
        RegisterEngineTypes(Use<TypeRegistry>());
        // Scribble must be registered before a scene text can name it as a component.
        Use<TypeRegistry>().Add<Scribble>();
        runtime.ScreenSize.SetValue({100, 100});
    }

    Scene& Paint(const std::string& object) {
        Scene& scene =
            runtime.LoadScene(fmt::format("{{components: [Box, {{Canvas: {{referenceSize: 100}}}}, "
                                          "{{Panel: {{color: '#000000'}}}}],"
                                          " children: [{}]}}",
                                          object));
        picture = window.Capture();
        return scene;
    }

    // Rows of the bitmap count from the top, while the tests count y from the bottom.
    int RedAt(int x, int y) const { return picture.At(x, picture.Height - 1 - y).r; }

    TestRuntime runtime;
    // Declared after the runtime it is built on, so it is destroyed first.
    OffscreenWindow window{runtime};
    Bitmap picture;
};

TEST_F(Painting, ShapesCoverWhatTheyShould) {
    // A fill of 0.3 lights columns 0 to 29 and leaves 30 dark. From the top it lights the strip
    // above y 70, and the radius rounds that strip, not the whole panel: (1, 72) is dark although
    // the panel's own corner only begins at y 80. Clock starts at the top and turns clockwise, so
    // 0.65 ends at 234 degrees: (40, 10) at about 194 is lit, (10, 40) at about 256 is dark.
    const struct {
        const char* Components;
        std::vector<glm::ivec2> Lit, Dark;
    } cases[] = {
        {"{Panel: {radius: 30}}", {{50, 0}, {99, 50}, {12, 12}}, {{5, 5}, {94, 94}}},
        {"{Panel: {fill: 0.3}}", {{29, 50}, {1, 98}}, {{30, 50}}},
        {"{Panel: {fill: 0.3, fillFrom: Top, radius: 20}}", {{50, 71}}, {{50, 69}, {1, 72}}},
        {"{Panel: {fill: 0.65, fillFrom: Clock}}",
         {{95, 95}, {95, 5}, {40, 10}},
         {{10, 40}, {45, 90}}},
        {"{Panel: {fill: 0}}", {}, {{0, 50}}},
        {"{Panel: {color: '#00000000', outline: 5, outlineColor: '#ffffff'}}",
         {{0, 50}, {4, 50}},
         {{5, 50}}},
        {"{Image: {sprite: icons/up}}", {{50, 66}}, {{50, 33}}},
        {"{Image: {sprite: icons/plus, fill: 0.5}}", {{30, 50}}, {{70, 50}}},
        {"Scribble", {{50, 11}, {80, 50}, {10, 80}}, {{50, 14}, {70, 50}, {40, 60}}},
        {"Image", {}, {{50, 50}}},
    };
    for (const auto& [components, lit, dark] : cases) {
        Paint(fmt::format("{{components: [{}]}}", components));
        // The thresholds leave room for smoothed edges and colour rounding.
        for (const auto& point : lit)
            EXPECT_GT(RedAt(point.x, point.y), 245) << components << point.x;
        for (const auto& point : dark)
            EXPECT_LT(RedAt(point.x, point.y), 10) << components << point.x;
    }
}

TEST_F(Painting, MasksCutAndGroupsFade) {
    // The insets run top, right, bottom, left, which leaves columns 40 to 79 and rows 30 to 89.
    // The pixels checked lie just inside and just outside these borders. Opacity set on the parent
    // reaches the child panel: half of 255 is about 128.
    Paint(
        "{components: [{OpacityGroup: {opacity: 0.5}}, {Mask: {inset: [10, 20, 30, 40]}}],"
        " children: [{components: [Panel]}]}");
    EXPECT_NEAR(RedAt(40, 30), 128, 2);
    EXPECT_NEAR(RedAt(79, 89), 128, 2);
    // Red is not negative, so a sum of zero means that all four pixels are black.
    EXPECT_EQ(RedAt(39, 50) + RedAt(80, 50) + RedAt(50, 29) + RedAt(50, 90), 0);
}

TEST_F(Painting, AShadowFadesAwayAndFallsDownwards) {
    Paint(
        "{components: [{Box: {size: 40}}, {Panel: {color: '#000000', shadow: 20, shadowColor: "
        "'#ffffff'}}]}");
    EXPECT_EQ(RedAt(50, 50), 0);
    // The box covers 30 to 70, so both pixels lie equally far from it, one below and one above.
    // The lower one is brighter because the shadow is shifted downwards.
    EXPECT_GT(RedAt(50, 26), RedAt(50, 73));
    EXPECT_GT(RedAt(50, 26), RedAt(50, 16));
    EXPECT_GT(RedAt(50, 16), 0);
    EXPECT_EQ(RedAt(50, 1), 0);
}

TEST_F(Painting, TextIsDrawnInItsColourWhereItIsAligned) {
    Paint(
        "{components: [{Text: {content: L, fontSize: 40, bold: true, color: '#ff0000',"
        " textAlign: Right, verticalAlign: Start}}]}");
    int inked = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (RedAt(x, y) < 250) continue;
            ++inked;
            // The glyph must stay in the upper right part and be pure red. Pixels of a smoothed
            // edge were skipped above, as their red is weaker.
            EXPECT_TRUE(x > 70 && y > 50 && picture.At(x, 99 - y).g == 0) << x << ", " << y;
        }
    }
    // Without this count a picture with no text at all would pass.
    EXPECT_GT(inked, 100);
}

TEST_F(Painting, OnlyWhatCanBeSeenIsInTheDrawList) {
    Paint(
        "{components: [{Text: {content: Behind}}]}, {components: [Panel]},"
        "{position: [0, 400, 0], components: [{Text: {content: Away}}]}");
    const DrawList list = Use<Ui>().Draw();
    EXPECT_TRUE(list.CoversScreen);
    ASSERT_EQ(list.Batches.size(), 1);
    // Six indices make the two triangles of one panel. The text and the black panel beneath it are
    // hidden by this panel, and the text at 400 lies off the screen, so none of them is drawn.
    EXPECT_EQ(list.Batches[0].IndexCount, 6);
}

} // namespace
} // namespace Vornhal
