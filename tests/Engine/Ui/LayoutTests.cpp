/*
 * Loads small scenes from text into a canvas and compares where boxes and texts end up on the
 * screen. Most tests go through a fixture that owns the runtime, places objects under the canvas
 * and reads a box back as whole pixels. Positions are read again after edits to the tree, the
 * texts or the screen size, so the layout has to follow without being rebuilt by hand. The last
 * tests use the fault finder, which reports what a player could not read or press.
 */
#include "Engine/EngineTypes.h"
#include "Engine/Ui/LayoutFaults.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Ui.h"
#include "Support/Engine/Hand.h"

namespace Vornhal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Layout : public testing::Test {
protected:
    Layout() { RegisterEngineTypes(runtime.Use<TypeRegistry>()); }

    // The text goes inside a list of children, so it may hold several objects separated by commas.
    Scene& Show(const std::string& object) {
        return runtime.LoadScene(fmt::format("{{prefab: ui/canvas, children: [{}]}}", object));
    }

    /// Left, bottom, width and height.
    static std::array<int, 4> Pixels(Scene& scene, std::string_view path) {
        // Rounding lets the tests compare whole numbers: an edge at 162.5 is expected as 163.
        const Rect rect = At<Box>(scene, path).ScreenRect();
        const glm::ivec4 rounded = glm::round(Vector4(rect.Min, rect.Size()));
        return {rounded.x, rounded.y, rounded.z, rounded.w};
    }

    TestRuntime runtime;
};

// The parent is 400 by 200 with its corner at the origin, and y grows upwards. Padding [10, 20]
// takes 10 above and below and 20 at the sides, leaving 360 by 180. In the row with a gap of 10, a
// width of 90 leaves 400 - 90 - 10 = 300 for the growing child. When a limit stops one child at
// 40, the other receives the remaining 360.
TEST_F(Layout, PlacesTwoChildrenAsTheirFieldsSay) {
    // Columns fill from the top. With heights 30 and 50 and a gap of 20, the content is 100 high
    // and starts 50 below the top, so A lies from 120 to 150; B would be at 175, 50 and its
    // position moves it to 180, 57. An inactive child takes no room. Scale shrinks a box about its
    // centre after layout: 400 by 50 at height 150 becomes 200 by 25 at 100, 162.5.
    const struct {
        const char* Parent;
        const char* A;
        const char* B;
        std::array<int, 4> WhereA, WhereB;
    } cases[] = {
        {"padding: [10, 20]", "", "size: 50", {20, 10, 360, 180}, {175, 75, 50, 50}},
        {"",
         "size: 50, anchor: TopRight, margin: 10",
         "size: 50, anchor: Bottom, pivot: Top",
         {340, 140, 50, 50},
         {175, -50, 50, 50}},
        {"layout: Row, gap: 10", "width: 90", "grow: 1", {0, 0, 90, 200}, {100, 0, 300, 200}},
        {"layout: Row", "grow: 1", "grow: 3", {0, 0, 100, 200}, {100, 0, 300, 200}},
        {"layout: Row", "grow: 1, maxWidth: 40", "grow: 1", {0, 0, 40, 200}, {40, 0, 360, 200}},
        {"layout: Row", "grow: 1, minWidth: 300", "grow: 1", {0, 0, 300, 200}, {300, 0, 100, 200}},
        {"layout: Row", "aspect: 0.5", "width: 25%", {0, 0, 100, 200}, {100, 0, 100, 200}},
        {"layout: Row, justify: Spread, align: End",
         "size: 50",
         "size: 50, alignSelf: Start",
         {0, 0, 50, 50},
         {350, 150, 50, 50}},
        {"layout: Column, gap: 20, justify: Center",
         "height: 30",
         "size: 50, position: [5, 7, 0]",
         {0, 120, 400, 30},
         {180, 57, 50, 50}},
        {"layout: Column", "aspect: 1", "height: 50", {125, 50, 150, 150}, {0, 0, 400, 50}},
        {"layout: Column",
         "height: 50, active: false",
         "height: 50, scale: 0.5",
         {0, 0, 0, 0},
         {100, 163, 200, 25}},
    };
    for (const auto& [parent, a, b, whereA, whereB] : cases) {
        SCOPED_TRACE(fmt::format("{} / {} / {}", parent, a, b));
        // The parent's own fields come last. An empty entry leaves just a trailing comma in the
        // braces, which the scene text has to accept.
        Scene& scene = Show(fmt::format(
            "{{prefab: ui/box, name: P, anchor: BottomLeft, size: [400, 200], children: ["
            "{{prefab: ui/box, name: A, {}}}, {{prefab: ui/box, name: B, {}}}], {}}}",
            a, b, parent));
        EXPECT_EQ(Pixels(scene, "P/A"), whereA);
        EXPECT_EQ(Pixels(scene, "P/B"), whereB);
    }
}

TEST_F(Layout, FollowsChangesToTheTreeAndTheScreen) {
    Scene& scene = Show(R"({prefab: ui/row, name: R, anchor: TopRight, gap: 10, children: [
        {prefab: ui/box, name: A, size: 100}, {prefab: ui/box, name: B, size: 50}]})");
    // The row is 100 + 10 + 50 = 160 wide and touches the top right corner of a 1280 by 720
    // screen.
    EXPECT_THAT(Pixels(scene, "R"), ElementsAre(1120, 620, 160, 100));

    // With B first and 70 wide the row measures 180, so it starts at 1100. B is 50 high in a row
    // of 100 and is centred: 620 + 25 = 645.
    At(scene, "R/B").SetSiblingIndex(0);
    At<Box>(scene, "R/B").SetWidth(70);
    EXPECT_THAT(Pixels(scene, "R/B"), ElementsAre(1100, 645, 70, 50));

    At(scene, "R/A").Destroy();
    // The position is read after a frame has passed since Destroy; the row then fits B alone, with
    // no gap left over.
    runtime.StepFrames(1);
    EXPECT_THAT(Pixels(scene, "R"), ElementsAre(1210, 670, 70, 50));

    runtime.ScreenSize.SetValue({640, 480});
    // The canvas scales by 640 / 1280 = 0.5 here, not by the height's 480 / 720, so the row of 70
    // by 50 covers 35 by 25 pixels.
    EXPECT_THAT(Pixels(scene, "R"), ElementsAre(605, 455, 35, 25));

    At<Box>(scene, "R/B").MoveTo({100, 200});
    // The target is in screen pixels, even though the canvas is scaled by half at this point.
    EXPECT_EQ(At<Box>(scene, "R/B").ScreenRect().Center(), Vector2(100, 200));
}

TEST_F(Layout, TextWrapsThenShrinksThenIsReported) {
    Scene& scene = Show(R"({prefab: ui/column, name: C, anchor: Center, width: 300, maxHeight: 100,
        children: [{name: T, components: [Box, {Text: {fontSize: 26, content: Short}}]}]})");
    Text& text = At<Text>(scene, "C/T");
    // Measured while the text is "Short", so this is the height of a single line and the yardstick
    // for the wrapped text.
    const float line = At<Box>(scene, "C").Size().y;

    text.SetText("Five clans share one small island.");
    // Two lines still fit below the maximum height of 100, so the column grows and the font keeps
    // its size.
    EXPECT_NEAR(At<Box>(scene, "C").Size().y, 2 * line, 2);
    EXPECT_EQ(text.FittedSize(), 26);

    text.SetText("Five clans share one small island, and none of them can do without the others.");
    // More lines would pass the maximum height, so the font shrinks instead, and a text that fits
    // after shrinking is no fault.
    EXPECT_LT(text.FittedSize(), 26);
    EXPECT_THAT(FindLayoutFaults(Use<Ui>()), ElementsAre());

    // Eighty letters without a space offer no place to wrap between words, and shrinking cannot
    // make them fit either.
    text.SetText(std::string(80, 'W'));
    EXPECT_THAT(FindLayoutFaults(Use<Ui>()), ElementsAre(HasSubstr("does not fit")));
}

TEST_F(Layout, OnlyRichTextIsReadAsMarkup) {
    Scene& scene = Show(R"({name: Plain, components: [Box, Text]},
                           {name: Rich, components: [Box, {Text: {rich: true}}]})");
    // Equal widths stand for equal visible text, which avoids looking at glyphs.
    const auto widthOf = [&](const char* name, const std::string& content) {
        At<Text>(scene, name).SetText(content);
        return At<Text>(scene, name).ContentWidth();
    };
    const std::string tagged = "<span size='200%'>x</span> & co";
    EXPECT_EQ(widthOf("Rich", EscapeMarkup(tagged)), widthOf("Plain", tagged));
    // The plain text shows all eight characters, the rich one a single bold x.
    EXPECT_LT(widthOf("Rich", "<b>x</b>"), widthOf("Plain", "<b>x</b>") / 3);
    // A lone "<" is not valid markup, so the rich text falls back to showing the content as it is.
    EXPECT_EQ(widthOf("Rich", "a < b"), widthOf("Plain", "a < b"));
    // These bytes are not valid UTF-8; the text must still show something in their place.
    EXPECT_GT(widthOf("Plain", "\xff\xfe"), 0);
}

// The text at the right edge has its pivot in the centre, so half of it lies off the screen. The
// matcher also fixes the order of the reports, which is that of the objects in the scene, and
// allows no further ones.
TEST_F(Layout, FaultsAreFound) {
    Show(
        R"({name: Edge, components: [{Box: {anchor: Right, pivot: Center}}, {Text: {content: Hello}}]},
            {name: Tiny, components: [{Box: {size: 30}}, Button]},
            {name: Small, components: [{Box: {anchor: Top}}, {Text: {content: Fine print, fontSize: 14}}]},
            {prefab: ui/row, name: Row, width: 50, children: [{prefab: ui/box, name: Wide, size: 80}]})");
    EXPECT_THAT(FindLayoutFaults(Use<Ui>()),
                ElementsAre("/Edge: \"Hello\" is cut off", "/Tiny: too small to press",
                            "/Small: \"Fine print\" is too small to read",
                            "/Row/Wide: sticks out of its parent"));
}

} // namespace
} // namespace Vornhal
